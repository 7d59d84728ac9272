#pragma once

// The program's command line, read by getopt_long: long options (a unique
// beginning of one is enough, and a value may follow as "--name=VALUE" or as
// the next argument), -h and -V (which may be bundled, as in -hV), and no
// operands. Started without arguments the
// program plays the built-in volume and reads no file.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixels/tint.h"
#include "platform/sound/speaker_settings.h"

enum class ProgramMode { kPlay, kCheck, kExport };

struct ProgramOptions {
  ProgramMode mode = ProgramMode::kPlay;
  bool help = false;
  bool version = false;
  // The volume to play (--questions; empty for the built-in one) or to
  // check (--check).
  std::string volumeFile;
  SpeakerSettings speaker;
  // --no-flash: the border, the title's logo colours and the closing
  // ordering screen's heading change at most 3 times a second, and nothing
  // blinks.
  bool noFlash = false;
  // --window: the screen in a window of its own, as a VGA card drew it;
  // --tint: the phosphor of its monochrome monitor.
  bool window = false;
  Tint tint = Tint::kWhite;
};

struct CommandLine {
  ProgramOptions options;
  // One line, empty when the command line is good; what it quotes of the
  // arguments is shown as ShownArgument shows it.
  std::string error;
};

// What the program finds where it starts: whether standard input and output
// are both a terminal, and whether there is a display to open a window on.
struct Surroundings {
  bool terminal = true;
  bool display = false;
};

Surroundings CurrentSurroundings();

// Whether the game plays in its window: when asked for, or when there is no
// terminal to play in but a display to open a window on (a start from the
// desktop).
bool PlaysInWindow(const ProgramOptions& options, const Surroundings& surroundings);

// The arguments after the program's name. The surroundings tell where a game
// would play, and so whether --tint has a window to tint.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const Surroundings& surroundings = {});

// The synopsis shown after a command-line error, with a pointer to --help.
std::string UsageText();
std::string HelpText();
std::string VersionText();

// Everything the command line asks for short of a game: help, version,
// check and export write their output and give the exit status. For a game
// from a file, the file is read and, when valid, selected as the volume the
// game loads; a file with problems lists them and gives exit status 1.
// Nothing (go on and play) otherwise.
std::optional<int> RunCommandLine(const ProgramOptions& options, std::ostream& out,
                                  std::ostream& err);

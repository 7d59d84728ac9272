#include "options.h"

#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string_view>

#include "console/shown_text.h"
#include "platform/environment.h"
#include "questions/question_bank.h"
#include "questions/volume_file.h"

namespace {

enum class OptionName {
  kQuestions,
  kCheck,
  kExport,
  kMute,
  kSoundLevel,
  kNoFlash,
  kWindow,
  kTint,
  kHelp,
  kVersion
};

struct KnownOption {
  const char* name;
  OptionName option;
  char shortName;         // 0 for an option with a long name only
  const char* value;      // what its value is, or nullptr for an option without one
  const char* valueName;  // the value's name in --help
  const char* help;       // its description in --help; "\n" starts a further line
};

// The options in the order --help lists them.
constexpr KnownOption kOptions[] = {
    {"questions", OptionName::kQuestions, 0, "a file name", "FILE",
     "play the volume in FILE instead of the built-in one"},
    {"check", OptionName::kCheck, 0, "a file name", "FILE",
     "check the volume in FILE and list every problem in it"},
    {"export", OptionName::kExport, 0, nullptr, nullptr,
     "write the built-in volume to standard output, in the\nvolume file format"},
    {"mute", OptionName::kMute, 0, nullptr, nullptr, "play without sound"},
    {"sound-level", OptionName::kSoundLevel, 0, "a number from 0 to 100", "N",
     "the sound's level, 0 (silent) to 100; 25 if not given"},
    {"no-flash", OptionName::kNoFlash, 0, nullptr, nullptr,
     "the border, the title's logo colours and the closing\nordering screen's heading change "
     "at most 3 times a\nsecond, and nothing blinks"},
    {"window", OptionName::kWindow, 0, nullptr, nullptr,
     "show the game in a window of its own, pixel for pixel\nas a PC's VGA card drew it"},
    {"tint", OptionName::kTint, 0, "white, green or amber", "COLOUR",
     "the glow of the window's monochrome monitor: white\n(the default), green or amber"},
    {"help", OptionName::kHelp, 'h', nullptr, nullptr, "show this help and exit"},
    {"version", OptionName::kVersion, 'V', nullptr, nullptr, "show the version and exit"},
};

// Options that say opposite things: no two of a group go together.
const std::vector<std::vector<OptionName>> kExclusiveGroups = {
    {OptionName::kQuestions, OptionName::kCheck, OptionName::kExport},
    {OptionName::kMute, OptionName::kSoundLevel},
};

// Arguments and option names as messages quote them.
std::string Quoted(std::string_view text) {
  return "'" + ShownArgument(text) + "'";
}

const KnownOption& KnownOptionOf(OptionName option) {
  return *std::find_if(std::begin(kOptions), std::end(kOptions),
                       [option](const KnownOption& known) { return known.option == option; });
}

std::string LongName(OptionName option) {
  return std::string("--") + KnownOptionOf(option).name;
}

// What getopt_long returns for an option: its short name, or a number past
// every character for one with a long name only.
int GetoptValue(const KnownOption& known) {
  return known.shortName != 0 ? known.shortName
                              : 256 + static_cast<int>(&known - std::begin(kOptions));
}

const KnownOption* FindByGetoptValue(int value) {
  for (const KnownOption& known : kOptions) {
    if (GetoptValue(known) == value) return &known;
  }
  return nullptr;
}

// A long option's name as typed: what stands between its "--" and any "=".
std::string_view LongNameTyped(std::string_view argument) {
  return argument.substr(2, argument.find('=') - 2);
}

// Why a long option was not taken: getopt_long tells only that it was not.
std::string UnknownLongOption(std::string_view argument) {
  const std::string_view name = LongNameTyped(argument);
  std::string candidates;
  int count = 0;
  for (const KnownOption& known : kOptions) {
    if (std::string_view(known.name).starts_with(name)) {
      candidates += " --" + std::string(known.name);
      ++count;
    }
  }
  // An option with no name before its '=' is quoted whole, so that the
  // message names what was typed.
  if (name.empty()) return "unknown option " + Quoted(argument);
  if (count < 2) return "unknown option " + Quoted("--" + std::string(name));
  return "option " + Quoted("--" + std::string(name)) + " is ambiguous; it could be" + candidates;
}

std::optional<int> SoundLevel(std::string_view text) {
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int level = std::stoi(std::string(text));
  if (level > 100) return std::nullopt;
  return level;
}

// Whether the text is one of the options, as in "--mute", "--mu" (a long
// name may be cut short), "--sound-level=5", "-h" or "-hV".
bool NamesAnOption(std::string_view text) {
  if (text.size() >= 2 && text[0] == '-' && text[1] != '-') {
    // getopt_long knows a short option by its letter.
    return std::all_of(text.begin() + 1, text.end(), [](char letter) {
      return FindByGetoptValue(static_cast<unsigned char>(letter)) != nullptr;
    });
  }
  if (!text.starts_with("--")) return false;
  const std::string_view name = LongNameTyped(text);
  return !name.empty() &&
         std::any_of(std::begin(kOptions), std::end(kOptions), [&](const KnownOption& known) {
           return std::string_view(known.name).starts_with(name);
         });
}

bool WasGiven(const std::vector<OptionName>& given, OptionName option) {
  return std::find(given.begin(), given.end(), option) != given.end();
}

// Takes one option and its value into the options; false with the error set.
bool Apply(const KnownOption& known, std::string_view value, ProgramOptions& options,
           std::vector<OptionName>& given, std::string& error) {
  const std::string shown = Quoted(LongName(known.option));
  if (known.value && WasGiven(given, known.option)) {
    error = "option " + shown + " is given twice";
    return false;
  }
  for (const std::vector<OptionName>& group : kExclusiveGroups) {
    if (std::find(group.begin(), group.end(), known.option) == group.end()) continue;
    const bool other = std::any_of(group.begin(), group.end(), [&](OptionName member) {
      return member != known.option && WasGiven(given, member);
    });
    if (!other) continue;
    for (std::size_t i = 0; i < group.size(); ++i) {
      error += (i == 0 ? "" : i + 1 == group.size() ? " and " : ", ") + LongName(group[i]);
    }
    error += " cannot be used together";
    return false;
  }
  given.push_back(known.option);
  switch (known.option) {
    case OptionName::kHelp:
      options.help = true;
      break;
    case OptionName::kVersion:
      options.version = true;
      break;
    case OptionName::kMute:
      options.speaker.muted = true;
      break;
    case OptionName::kSoundLevel: {
      const std::optional<int> level = SoundLevel(value);
      if (!level) {
        error = "option " + shown + " takes a whole number from 0 to 100, not " + Quoted(value);
        return false;
      }
      options.speaker.level = *level;
      break;
    }
    case OptionName::kNoFlash:
      options.noFlash = true;
      break;
    case OptionName::kWindow:
      options.window = true;
      break;
    case OptionName::kTint:
      if (value == "white") {
        options.tint = Tint::kWhite;
      } else if (value == "green") {
        options.tint = Tint::kGreen;
      } else if (value == "amber") {
        options.tint = Tint::kAmber;
      } else {
        error = "option " + shown + " takes white, green or amber, not " + Quoted(value);
        return false;
      }
      break;
    case OptionName::kQuestions:
    case OptionName::kCheck:
      if (value.empty()) {
        error = "option " + shown + " needs a file name";
        return false;
      }
      if (value == "-") {
        error = "option " + shown +
                " reads a file, not standard input ('-'); for a file named -, write ./-";
        return false;
      }
      options.volumeFile = value;
      options.mode = known.option == OptionName::kCheck ? ProgramMode::kCheck : ProgramMode::kPlay;
      break;
    case OptionName::kExport:
      options.mode = ProgramMode::kExport;
      break;
  }
  return true;
}

}  // namespace

Surroundings CurrentSurroundings() {
  return {.terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO),
          .display = EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY")};
}

bool PlaysInWindow(const ProgramOptions& options, const Surroundings& surroundings) {
  return options.window || (!surroundings.terminal && surroundings.display);
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const Surroundings& surroundings) {
  // getopt_long wants writable C strings after a program name.
  std::vector<std::string> words{"zarn-trivia"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  std::vector<option> longOptions;
  std::string shortOptions = ":";  // a missing value returns ':', not '?'
  for (const KnownOption& known : kOptions) {
    const int hasValue = known.value ? required_argument : no_argument;
    longOptions.push_back({known.name, hasValue, nullptr, GetoptValue(known)});
    if (known.shortName != 0) {
      shortOptions += known.shortName;
      if (known.value) shortOptions += ':';
    }
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  CommandLine result;
  std::vector<OptionName> given;
  optind = 0;  // glibc: start afresh, whatever an earlier parse left
  opterr = 0;  // the messages are ours, with what they quote made safe
  for (;;) {
    const int value =
        getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (value == -1) break;
    const std::string_view argument = argv[optind - 1];
    const KnownOption* known = FindByGetoptValue(value == '?' || value == ':' ? optopt : value);
    if (value == ':') {
      result.error = "option " + Quoted(LongName(known->option)) + " needs " + known->value;
      return result;
    }
    if (value == '?') {
      if (known && argument.starts_with("--")) {
        result.error = "option " + Quoted(LongName(known->option)) + " takes no value";
      } else if (optopt == 0) {
        result.error = UnknownLongOption(argument);
      } else {
        result.error = "unknown option " + Quoted(std::string("-") + static_cast<char>(optopt));
      }
      return result;
    }
    // getopt takes the argument after an option for its value, even when it
    // is another option; a value written after '=' is meant as it is.
    if (optarg != nullptr && optarg == argv[optind - 1] && NamesAnOption(optarg)) {
      const bool fileName =
          known->option == OptionName::kQuestions || known->option == OptionName::kCheck;
      result.error = "option " + Quoted(LongName(known->option)) + " needs " + known->value +
                     ", not the option " + Quoted(optarg) +
                     (fileName ? "; for a file of that name, put ./ before it" : "");
      return result;
    }
    if (!Apply(*known, optarg ? optarg : "", result.options, given, result.error)) return result;
  }
  if (optind < argc) {
    result.error = "unexpected argument " + Quoted(argv[optind]) +
                   "; to play the volume in a file, use --questions FILE";
    return result;
  }
  // A tint with no window to show it is refused only where a game would
  // play: help, version, check and export play none.
  const ProgramOptions& options = result.options;
  const bool playsAGame = options.mode == ProgramMode::kPlay && !options.help && !options.version;
  if (WasGiven(given, OptionName::kTint) && playsAGame && !PlaysInWindow(options, surroundings))
    result.error = "option " + Quoted(LongName(OptionName::kTint)) +
                   " applies to the window only; add --window";
  return result;
}

std::string UsageText() {
  return "Usage: zarn-trivia [--questions FILE] [--mute | --sound-level N] [--no-flash]\n"
         "                   [--window [--tint COLOUR]]\n"
         "       zarn-trivia --check FILE\n"
         "       zarn-trivia --export\n"
         "Try 'zarn-trivia --help' for more information.\n";
}

std::string HelpText() {
  constexpr std::size_t kDescriptionColumn = 24;
  std::string options;
  for (const KnownOption& known : kOptions) {
    std::string names = known.shortName != 0 ? std::string("  -") + known.shortName + ", --"
                                             : std::string("      --");
    names += known.name;
    if (known.valueName) names += std::string(" ") + known.valueName;
    names.resize(std::max(kDescriptionColumn, names.size() + 2), ' ');
    std::string_view help = known.help;
    for (std::size_t lineEnd; (lineEnd = help.find('\n')) != std::string_view::npos;) {
      options += names + std::string(help.substr(0, lineEnd)) + "\n";
      names.assign(kDescriptionColumn + 2, ' ');
      help.remove_prefix(lineEnd + 1);
    }
    options += names + std::string(help) + "\n";
  }
  return "Usage: zarn-trivia [OPTION]...\n"
         "Play Zarn Trivia, a quiz of 100 questions about the series \"Zarn\", in this\n"
         "terminal (80x25 or larger), or in a window of its own (--window, and\n"
         "whenever there is no terminal but a display).\n"
         "\n" +
         options +
         "\n"
         "Long options may be shortened to any unique beginning; a value follows as\n"
         "--name=VALUE or as the next argument.\n"
         "\n"
         "Keys: 1 to 4 answer; Q or Esc asks to quit, and Y confirms; Ctrl-C breaks off.\n"
         "In the window, F11 or Alt+Enter switches full screen on and off.\n"
         "The volume file format is described in zarn-trivia(6).\n"
         "\n"
         "Exit status: 0 when the game ends, when --check finds the volume valid, or\n"
         "when --export, --help or --version has done its work; 1 when a volume file\n"
         "has problems, the terminal (or window) cannot be used or the output cannot be\n"
         "written; 2 for a wrong command line; 70 for an internal error; 255 when\n"
         "broken off with Ctrl-C, or when the window is closed.\n";
}

std::string VersionText() {
  return "zarn-trivia " ZARN_VERSION
         "\n"
         "Zarn Trivia - Volume I\n";
}

namespace {
// The volume read from --questions: the game's entries point into it, so it
// lives as long as the program.
std::optional<VolumeText> volumeFromFile;

// Writes all of the text to standard output or says that it could not.
int WriteOut(std::string_view text, std::ostream& out, std::ostream& err) {
  out << text << std::flush;
  if (out) return 0;
  err << "zarn-trivia: standard output could not be written\n";
  return 1;
}
}  // namespace

std::optional<int> RunCommandLine(const ProgramOptions& options, std::ostream& out,
                                  std::ostream& err) {
  if (options.help) return WriteOut(HelpText(), out, err);
  if (options.version) return WriteOut(VersionText(), out, err);
  if (options.mode == ProgramMode::kExport) return WriteOut(WriteVolume(kVolumeOne), out, err);
  if (options.mode == ProgramMode::kPlay && options.volumeFile.empty()) return std::nullopt;

  VolumeReading reading = ReadVolumeFile(options.volumeFile);
  if (!reading.volume) {
    for (const std::string& line : DescribeProblems(options.volumeFile, reading))
      err << line << "\n";
    if (options.mode == ProgramMode::kPlay) {
      err << "zarn-trivia: " << ShownFileName(options.volumeFile)
          << " is not a volume the game can play; see zarn-trivia(6)\n";
    }
    return 1;
  }
  if (options.mode == ProgramMode::kCheck) {
    return WriteOut(ShownFileName(options.volumeFile) + ": a valid volume of 100 questions\n", out,
                    err);
  }
  volumeFromFile = std::move(reading.volume);
  SelectVolume(volumeFromFile->Volume());
  return std::nullopt;
}

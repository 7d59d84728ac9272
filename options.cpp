#include "options.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "questions/question_bank.h"
#include "questions/volume_file.h"

namespace {

enum class OptionName { kHelp, kVersion, kMute, kSoundLevel, kQuestions, kCheck, kExport };

struct OptionSpec {
  std::string_view name;
  OptionName option;
  const char* value;  // what its value is, or nullptr for an option without one
};

constexpr OptionSpec kOptions[] = {
    {"help", OptionName::kHelp, nullptr},
    {"version", OptionName::kVersion, nullptr},
    {"mute", OptionName::kMute, nullptr},
    {"sound-level", OptionName::kSoundLevel, "a number from 0 to 100"},
    {"questions", OptionName::kQuestions, "a file name"},
    {"check", OptionName::kCheck, "a file name"},
    {"export", OptionName::kExport, nullptr},
};

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// The option a long name stands for: the exact name or its only extension.
const OptionSpec* FindLongOption(std::string_view name, std::string& error) {
  std::vector<const OptionSpec*> matches;
  for (const OptionSpec& known : kOptions) {
    if (known.name == name) return &known;
    if (!name.empty() && known.name.starts_with(name)) matches.push_back(&known);
  }
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    error = "unknown option " + Quoted("--" + std::string(name));
  } else {
    error = "option " + Quoted("--" + std::string(name)) + " is ambiguous; it could be";
    for (const OptionSpec* match : matches) error += " --" + std::string(match->name);
  }
  return nullptr;
}

std::optional<int> SoundLevel(std::string_view text) {
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int level = std::stoi(std::string(text));
  if (level > 100) return std::nullopt;
  return level;
}

bool SetsMode(OptionName option) {
  return option == OptionName::kQuestions || option == OptionName::kCheck ||
         option == OptionName::kExport;
}

// Takes one option and its value into the options; false with the error set.
bool Apply(const OptionSpec& known, std::string_view value, ProgramOptions& options,
           std::vector<OptionName>& given, std::string& error) {
  const std::string shown = Quoted("--" + std::string(known.name));
  const bool repeated = std::find(given.begin(), given.end(), known.option) != given.end();
  if (known.value && repeated) {
    error = "option " + shown + " is given twice";
    return false;
  }
  if (SetsMode(known.option) && !repeated && std::any_of(given.begin(), given.end(), SetsMode)) {
    error = "--questions, --check and --export cannot be used together";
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
    case OptionName::kQuestions:
    case OptionName::kCheck:
      if (value.empty()) {
        error = "option " + shown + " needs a file name";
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

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  std::vector<OptionName> given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      result.error = "unexpected argument " + Quoted(argument) +
                     "; to play the volume in a file, use --questions FILE";
      return result;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* known = nullptr;
    std::optional<std::string_view> value;
    if (argument.starts_with("--")) {
      const std::string_view body = argument.substr(2);
      const std::size_t equals = body.find('=');
      known = FindLongOption(body.substr(0, equals), result.error);
      if (!known) return result;
      if (equals != std::string_view::npos) value = body.substr(equals + 1);
    } else if (argument == "-h") {
      known = &kOptions[0];
    } else if (argument == "-V") {
      known = &kOptions[1];
    } else {
      result.error = "unknown option " + Quoted(argument);
      return result;
    }
    const std::string shown = Quoted("--" + std::string(known->name));
    if (!known->value && value) {
      result.error = "option " + shown + " takes no value";
      return result;
    }
    if (known->value && !value) {
      if (i + 1 == arguments.size()) {
        result.error = "option " + shown + " needs " + known->value;
        return result;
      }
      value = arguments[++i];
    }
    if (!Apply(*known, value.value_or(""), result.options, given, result.error)) return result;
  }
  return result;
}

std::string UsageText() {
  return "Usage: zarn-trivia [--questions FILE] [--mute] [--sound-level N]\n"
         "       zarn-trivia --check FILE\n"
         "       zarn-trivia --export\n"
         "Try 'zarn-trivia --help' for more information.\n";
}

std::string HelpText() {
  return "Usage: zarn-trivia [OPTION]...\n"
         "Play Zarn Trivia, a quiz of 100 questions about the series \"Zarn\", in this\n"
         "terminal (80x25 or larger).\n"
         "\n"
         "      --questions FILE  play the volume in FILE instead of the built-in one\n"
         "      --check FILE      check the volume in FILE and list every problem in it\n"
         "      --export          write the built-in volume to standard output, in the\n"
         "                          volume file format\n"
         "      --mute            play without sound\n"
         "      --sound-level N   the sound's level, 0 (silent) to 100; 25 if not given\n"
         "  -h, --help            show this help and exit\n"
         "  -V, --version         show the version and exit\n"
         "\n"
         "Keys: 1 to 4 answer; Q or Esc asks to quit, and Y confirms; Ctrl-C breaks off.\n"
         "The volume file format is described in zarn-trivia(6).\n"
         "\n"
         "Exit status: 0 when the game ends, or when --check finds the volume valid;\n"
         "1 when a volume file has problems or the terminal cannot be used; 2 for a\n"
         "wrong command line; 255 when broken off with Ctrl-C.\n";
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
      err << "zarn-trivia: " << options.volumeFile
          << " is not a volume the game can play; see zarn-trivia(6)\n";
    }
    return 1;
  }
  if (options.mode == ProgramMode::kCheck) {
    return WriteOut(options.volumeFile + ": a valid volume of 100 questions\n", out, err);
  }
  volumeFromFile = std::move(reading.volume);
  SelectVolume(volumeFromFile->Volume());
  return std::nullopt;
}

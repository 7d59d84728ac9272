#include "options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/headless_run.h"
#include "questions/question_bank.h"
#include "questions/volume_file.h"

namespace {

TEST(CommandLine, NoArgumentsPlayTheBuiltInVolumeWithDefaultSound) {
  const CommandLine line = ParseCommandLine({});
  ASSERT_EQ(line.error, "");
  EXPECT_EQ(line.options.mode, ProgramMode::kPlay);
  EXPECT_EQ(line.options.volumeFile, "");
  EXPECT_FALSE(line.options.help || line.options.version);
  EXPECT_EQ(line.options.speaker.level, kDefaultSpeakerLevel);
  EXPECT_FALSE(line.options.speaker.muted);
}

TEST(CommandLine, GoodOptionsInTheirSpellings) {
  const struct {
    std::vector<std::string> arguments;
    ProgramMode mode;
    std::string file;
    int level;
    bool muted;
    bool noFlash;
    bool help;
    bool version;
  } cases[] = {
      {{"--questions", "v.txt"}, ProgramMode::kPlay, "v.txt", 25, false, false, false, false},
      {{"--questions=v.txt", "--mute"}, ProgramMode::kPlay, "v.txt", 25, true, false, false, false},
      {{"--qu", "v.txt", "--no-flash"}, ProgramMode::kPlay, "v.txt", 25, false, true, false, false},
      {{"--sound-level", "0"}, ProgramMode::kPlay, "", 0, false, false, false, false},
      {{"--sound-level=100", "--no"}, ProgramMode::kPlay, "", 100, false, true, false, false},
      {{"--sound=7"}, ProgramMode::kPlay, "", 7, false, false, false, false},
      {{"--check", "-weird-name.txt"},
       ProgramMode::kCheck,
       "-weird-name.txt",
       25,
       false,
       false,
       false,
       false},
      {{"--check=--mute"}, ProgramMode::kCheck, "--mute", 25, false, false, false, false},
      {{"--export"}, ProgramMode::kExport, "", 25, false, false, false, false},
      {{"--export", "--export"}, ProgramMode::kExport, "", 25, false, false, false, false},
      {{"-h"}, ProgramMode::kPlay, "", 25, false, false, true, false},
      {{"--he"}, ProgramMode::kPlay, "", 25, false, false, true, false},
      {{"-hV"}, ProgramMode::kPlay, "", 25, false, false, true, true},
      {{"-VhV"}, ProgramMode::kPlay, "", 25, false, false, true, true},
      {{"-V", "--mute"}, ProgramMode::kPlay, "", 25, true, false, false, true},
      {{"--mute", "--"}, ProgramMode::kPlay, "", 25, true, false, false, false},
      {{"--no-flash", "--no-flash", "--mute", "--mute"},
       ProgramMode::kPlay,
       "",
       25,
       true,
       true,
       false,
       false},
  };
  for (const auto& expected : cases) {
    const CommandLine line = ParseCommandLine(expected.arguments);
    SCOPED_TRACE(expected.arguments[0]);
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.mode, expected.mode);
    EXPECT_EQ(line.options.volumeFile, expected.file);
    EXPECT_EQ(line.options.speaker.level, expected.level);
    EXPECT_EQ(line.options.speaker.muted, expected.muted);
    EXPECT_EQ(line.options.noFlash, expected.noFlash);
    EXPECT_EQ(line.options.help, expected.help);
    EXPECT_EQ(line.options.version, expected.version);
  }
}

TEST(CommandLine, TheWindowAndItsMonitorsTint) {
  const Surroundings terminal{.terminal = true, .display = true};
  const Surroundings desktop{.terminal = false, .display = true};
  const Surroundings nowhere{.terminal = false, .display = false};
  const std::string tintOnlyInWindow = "option '--tint' applies to the window only; add --window";
  const struct {
    std::vector<std::string> arguments;
    Surroundings surroundings;
    bool inWindow;
    Tint tint;
    std::string error;
  } cases[] = {
      {{}, terminal, false, Tint::kWhite, ""},
      {{}, desktop, true, Tint::kWhite, ""},
      {{}, nowhere, false, Tint::kWhite, ""},
      {{"--window"}, terminal, true, Tint::kWhite, ""},
      {{"--win", "--tint", "green"}, terminal, true, Tint::kGreen, ""},
      {{"--window", "--tint=amber", "--no-flash"}, terminal, true, Tint::kAmber, ""},
      {{"--tint=amber", "--window"}, nowhere, true, Tint::kAmber, ""},
      // A desktop's launcher may leave --window out: the game opens its
      // window by itself there.
      {{"--tint", "amber"}, desktop, true, Tint::kAmber, ""},
      {{"--tint", "white"}, terminal, false, Tint::kWhite, tintOnlyInWindow},
      {{"--tint", "green", "--mute"}, nowhere, false, Tint::kWhite, tintOnlyInWindow},
      {{"--tint=amber", "--questions", "v.txt"}, terminal, false, Tint::kWhite, tintOnlyInWindow},
      // No game is played, so there is no monitor to be wrong about.
      {{"--tint", "amber", "--check", "v.txt"}, terminal, false, Tint::kAmber, ""},
      {{"--tint", "amber", "--help"}, terminal, false, Tint::kAmber, ""},
      // The errors of single options come first.
      {{"--tint", "Amber"},
       terminal,
       false,
       Tint::kWhite,
       "option '--tint' takes white, green or amber, not 'Amber'"},
      {{"--tint"}, terminal, false, Tint::kWhite, "option '--tint' needs white, green or amber"},
      {{"--tint=green", "--tint=amber"},
       terminal,
       false,
       Tint::kWhite,
       "option '--tint' is given twice"},
      {{"--tint=green", "v.txt"},
       terminal,
       false,
       Tint::kWhite,
       "unexpected argument 'v.txt'; to play the volume in a file, use --questions FILE"},
      {{"--window=yes"}, terminal, false, Tint::kWhite, "option '--window' takes no value"},
  };
  for (const auto& expected : cases) {
    const CommandLine line = ParseCommandLine(expected.arguments, expected.surroundings);
    SCOPED_TRACE(::testing::PrintToString(expected.arguments) +
                 (expected.surroundings.terminal  ? " in a terminal"
                  : expected.surroundings.display ? " on a desktop"
                                                  : " with neither"));
    EXPECT_EQ(line.error, expected.error);
    if (!expected.error.empty()) continue;
    EXPECT_EQ(PlaysInWindow(line.options, expected.surroundings), expected.inWindow);
    EXPECT_EQ(line.options.tint, expected.tint);
  }
}

TEST(CommandLine, BadOptionsGetOneLine) {
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--frob=3"}, "unknown option '--frob'"},
      {{"--=x"}, "unknown option '--=x'"},
      {{"--mutex"}, "unknown option '--mutex'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-hx"}, "unknown option '-x'"},
      {{"-help"}, "unknown option '-e'"},
      {{"volume.txt"},
       "unexpected argument 'volume.txt'; to play the volume in a file, use --questions FILE"},
      {{"--mute", "volume.txt"},
       "unexpected argument 'volume.txt'; to play the volume in a file, use --questions FILE"},
      {{"-"}, "unexpected argument '-'; to play the volume in a file, use --questions FILE"},
      {{"--", "--mute"},
       "unexpected argument '--mute'; to play the volume in a file, use --questions FILE"},
      {{"--sound-level"}, "option '--sound-level' needs a number from 0 to 100"},
      {{"--sound-level", "101"},
       "option '--sound-level' takes a whole number from 0 to 100, not '101'"},
      {{"--sound-level=-1"}, "option '--sound-level' takes a whole number from 0 to 100, not '-1'"},
      {{"--sound-level", "50%"},
       "option '--sound-level' takes a whole number from 0 to 100, not '50%'"},
      {{"--sound-level="}, "option '--sound-level' takes a whole number from 0 to 100, not ''"},
      {{"--sound-level", "0100"},
       "option '--sound-level' takes a whole number from 0 to 100, not '0100'"},
      {{"--sound-level", "1", "--sound-level", "2"}, "option '--sound-level' is given twice"},
      {{"--questions"}, "option '--questions' needs a file name"},
      {{"--questions="}, "option '--questions' needs a file name"},
      // The argument after an option is not its value when it is an option.
      {{"--questions", "--mute"},
       "option '--questions' needs a file name, not the option '--mute'; for a file of that "
       "name, put ./ before it"},
      {{"--check", "--sound-level=5"},
       "option '--check' needs a file name, not the option '--sound-level=5'; for a file of "
       "that name, put ./ before it"},
      {{"--sound-level", "--no-flash"},
       "option '--sound-level' needs a number from 0 to 100, not the option '--no-flash'"},
      {{"--questions", "--mu"},
       "option '--questions' needs a file name, not the option '--mu'; for a file of that name, "
       "put ./ before it"},
      {{"--questions", "-hV"},
       "option '--questions' needs a file name, not the option '-hV'; for a file of that name, "
       "put ./ before it"},
      {{"--check", "-h"},
       "option '--check' needs a file name, not the option '-h'; for a file of that name, put ./ "
       "before it"},
      {{"--questions", "-"},
       "option '--questions' reads a file, not standard input ('-'); for a file named -, write "
       "./-"},
      {{"--check", "a", "--check", "b"}, "option '--check' is given twice"},
      {{"--mute=yes"}, "option '--mute' takes no value"},
      {{"--no-f=1"}, "option '--no-flash' takes no value"},
      {{"--export=out.txt"}, "option '--export' takes no value"},
      {{"--help=me"}, "option '--help' takes no value"},
      {{"--check", "a", "--export"}, "--questions, --check and --export cannot be used together"},
      {{"--export", "--questions", "a"},
       "--questions, --check and --export cannot be used together"},
      {{"--questions", "a", "--check", "a"},
       "--questions, --check and --export cannot be used together"},
      {{"--mute", "--sound-level", "50"}, "--mute and --sound-level cannot be used together"},
      {{"--sound-level=0", "--mute"}, "--mute and --sound-level cannot be used together"},
      {{"--help", "--nope"}, "unknown option '--nope'"},
      // What an argument holds is quoted short, and shown, never sent raw.
      {{"--\x1b[2J\x1b]0;owned\x07"}, "unknown option '--?[2J?]0;owned?'"},
      {{"\u202Etxt.exe"},
       "unexpected argument '?txt.exe'; to play the volume in a file, use --questions FILE"},
      {{"--sound-level", "\x9B[m"},
       "option '--sound-level' takes a whole number from 0 to 100, not '?[m'"},
      {{"--" + std::string(100'000, 'z')}, "unknown option '--" + std::string(58, 'z') + "...'"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.arguments[0].substr(0, 40));
    const CommandLine line = ParseCommandLine(expected.arguments);
    EXPECT_EQ(line.error, expected.error);
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLine, UsageAndHelpNameEveryOption) {
  const std::string help = HelpText();
  for (const char* option : {"      --questions FILE  play", "      --check FILE      check",
                             "      --export          write", "      --mute            play",
                             "      --sound-level N   the", "      --no-flash        the border",
                             "      --window          show", "      --tint COLOUR     the glow",
                             "  -h, --help            show", "  -V, --version         show"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  for (std::size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos;
       start = end + 1)
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  EXPECT_TRUE(UsageText().starts_with("Usage: zarn-trivia"));
  EXPECT_NE(UsageText().find("--help"), std::string::npos);
  EXPECT_TRUE(VersionText().starts_with("zarn-trivia "));
}

struct CommandRun {
  std::optional<int> exitCode;
  std::string out;
  std::string err;
};

CommandRun RunWith(const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  EXPECT_EQ(line.error, "");
  std::ostringstream out;
  std::ostringstream err;
  CommandRun run;
  run.exitCode = RunCommandLine(line.options, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

class CommandLineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::path(::testing::TempDir()) /
                 ("zarn-options-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
    // The files are named as at a shell in their folder: a message cuts a
    // long name, and a temporary folder's path may be long.
    startDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    std::filesystem::current_path(startDirectory_);
    std::filesystem::remove_all(directory_);
    LoadQuestionBank(kVolumeOne);
  }
  // The name to give on the command line.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
    return name;
  }

  // A volume file run selects goes with the test.
  const GlobalsAtStart globals_;
  std::filesystem::path directory_;
  std::filesystem::path startDirectory_;
};

TEST_F(CommandLineRun, HelpAndVersionPrintAndEnd) {
  const CommandRun help = RunWith({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, HelpText());
  const CommandRun version = RunWith({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, VersionText());
}

TEST_F(CommandLineRun, OutputThatCannotBeWrittenFails) {
  std::ostringstream closed;
  closed.setstate(std::ios::badbit);
  std::ostringstream err;
  for (const char* option : {"--export", "--help", "--version"}) {
    EXPECT_EQ(RunCommandLine(ParseCommandLine({option}).options, closed, err), 1) << option;
  }
  EXPECT_NE(err.str().find("standard output could not be written"), std::string::npos);
}

TEST_F(CommandLineRun, ExportPassesCheck) {
  const CommandRun exported = RunWith({"--export"});
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_EQ(exported.err, "");
  const std::string path = Write("exported.txt", exported.out);
  const CommandRun check = RunWith({"--check", path});
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_EQ(check.out, path + ": a valid volume of 100 questions\n");
  EXPECT_EQ(check.err, "");
}

TEST_F(CommandLineRun, CheckListsEveryProblemAndFails) {
  std::string text = WriteVolume(kVolumeOne);
  const std::size_t question2 = text.find("\nquestion 2\n");
  text.insert(question2 + 1, "question 1\n");  // a second question 1 with no fields
  const std::string path = Write("broken.txt", text);
  const CommandRun check = RunWith({"--check", path});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "");
  EXPECT_NE(check.err.find(path + ":"), std::string::npos);
  EXPECT_NE(check.err.find("has no question line"), std::string::npos);
  EXPECT_NE(check.err.find("question 1 a second time (the first is on line 8)"), std::string::npos);
  EXPECT_NE(check.err.find("has no comment"), std::string::npos);
}

TEST_F(CommandLineRun, QuestionsFromAFileAreTheGamesVolume) {
  std::string text = WriteVolume(kVolumeOne);
  const std::size_t line = text.find("line: ", text.find("\nquestion 42\n"));
  const std::size_t end = text.find('\n', line);
  text.replace(line, end - line, "line: Which deck holds the galley on the Lantern");
  const CommandRun play = RunWith({"--questions", Write("own.txt", text)});
  EXPECT_EQ(play.exitCode, std::nullopt);
  EXPECT_EQ(play.err, "");
  LoadQuestionBank();
  EXPECT_EQ(QuestionLine(42, 1), "Which deck holds the galley on the Lantern");
}

TEST_F(CommandLineRun, AFileWithProblemsNeverStartsAGame) {
  LoadQuestionBank();
  const std::string before(QuestionLine(1, 1));
  const std::string path = Write("short.txt", "question 1\nline: Alone\n");
  const CommandRun play = RunWith({"--questions", path});
  EXPECT_EQ(play.exitCode, 1);
  EXPECT_NE(play.err.find(path + ":2: questions 2 to 100 are missing"), std::string::npos);
  EXPECT_NE(play.err.find("is not a volume the game can play"), std::string::npos);
  LoadQuestionBank();
  EXPECT_EQ(QuestionLine(1, 1), before);
}

TEST_F(CommandLineRun, AFileNameIsShownNeverSentRaw) {
  const std::string path = Write("a\x1b[2J\xE2\x80\xAE.txt", "question 1\n");
  const std::string shown = "a?[2J?.txt";
  const CommandRun play = RunWith({"--questions", path});
  EXPECT_EQ(play.exitCode, 1);
  EXPECT_NE(play.err.find(shown + ":1: question 1 has no question line"), std::string::npos);
  EXPECT_NE(play.err.find("zarn-trivia: " + shown + " is not a volume"), std::string::npos);
  EXPECT_EQ(play.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(play.err.find("\xE2\x80\xAE"), std::string::npos);
  const CommandRun check = RunWith({"--check", Write("b\x1b[2J.txt", WriteVolume(kVolumeOne))});
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_EQ(check.out, "b?[2J.txt: a valid volume of 100 questions\n");
}

// However long a file's name, every message shows it by its end.
TEST_F(CommandLineRun, ALongFileNameIsCutInEveryMessage) {
  const std::string tooLong(5000, 'x');
  const CommandRun unreadable = RunWith({"--check", tooLong});
  EXPECT_EQ(unreadable.exitCode, 1);
  EXPECT_EQ(unreadable.err,
            "..." + std::string(160, 'x') + ": cannot be read (File name too long)\n");

  const std::string name = std::string(200, 'v') + ".txt";
  const std::string shown = "..." + std::string(156, 'v') + ".txt";
  std::string strayHints;
  for (int i = 0; i < 60; ++i) strayHints += "hint: x\n";
  const CommandRun play = RunWith({"--questions", Write(name, strayHints)});
  EXPECT_EQ(play.exitCode, 1);
  std::vector<std::string> lines;
  std::istringstream err(play.err);
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  // The listed problems, the count of the rest and the refusal.
  ASSERT_EQ(lines.size(), kMaxListedProblems + 2);
  EXPECT_EQ(lines.back(),
            "zarn-trivia: " + shown + " is not a volume the game can play; see zarn-trivia(6)");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    EXPECT_TRUE(lines[i].starts_with(shown + ":")) << lines[i];
  const CommandRun check = RunWith({"--check", Write(name, WriteVolume(kVolumeOne))});
  EXPECT_EQ(check.out, shown + ": a valid volume of 100 questions\n");
}

TEST_F(CommandLineRun, PlayingTheBuiltInVolumeTouchesNoFile) {
  const CommandRun play = RunWith({"--mute", "--no-flash"});
  EXPECT_EQ(play.exitCode, std::nullopt);
  EXPECT_EQ(play.out + play.err, "");
}

}  // namespace

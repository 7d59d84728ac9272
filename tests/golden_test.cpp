// Whole-screen transcripts of fixed games, compared with the files under
// tests/golden/. With ZARN_UPDATE_GOLDEN=1 set, the test rewrites the files
// instead (make golden).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "tests/game_fixture.h"

namespace game_test {
namespace {

// The characters, then the foreground and the background of every cell as
// one hex digit each.
void AppendScreen(std::ostringstream& out, std::string_view heading, const Screen& screen) {
  out << '\n' << heading << ":\n";
  std::istringstream rows(screen.ToString());
  for (std::string row; std::getline(rows, row);) out << '|' << row << "|\n";
  constexpr std::string_view kHex = "0123456789abcdef";
  for (bool foreground : {true, false}) {
    out << (foreground ? "foreground" : "background") << ":\n";
    for (int row = 1; row <= kScreenRows; ++row) {
      out << '|';
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Attribute attribute = screen.At(column, row).attribute;
        out << kHex[foreground ? attribute.Foreground() : attribute.Background()];
      }
      out << "|\n";
    }
  }
}

std::string Transcript(const BoardGame& game, std::string_view name, bool colour,
                       std::uint32_t seed) {
  std::ostringstream out;
  out << "Golden transcript: " << name << '\n'
      << "display: " << (colour ? "colour" : "monochrome") << ", seed " << seed
      << ", the test volume of made-up questions, played from the board\n"
      << "exit code: " << game.run.exitCode << '\n';
  out << "\nkeys typed:\n";
  for (const std::string& key : game.keyLog) out << "  " << key << '\n';
  if (game.lastVerdictScreen) {
    AppendScreen(out, "board at the last continue prompt", *game.lastVerdictScreen);
  }
  if (game.endScreen) AppendScreen(out, "end screen", *game.endScreen);
  out << "\nsounds (start, tones, stop):\n";
  for (const Sound& sound : Sounds(game.run.tones())) {
    out << "  " << MillisText(sound.tones.front().at) << " ms: " << sound.tones.size()
        << (sound.tones.size() == 1 ? " tone " : " tones ") << sound.tones.front().hz;
    if (sound.tones.size() > 1) out << ".." << sound.tones.back().hz;
    out << " Hz, stopped at " << MillisText(sound.stoppedAt) << " ms\n";
  }
  return out.str();
}

// The ordering screen after the game is the publisher's: a "q" there ends
// the program, so the transcripts hold the game alone.
std::string EndAtOrdering(Prompt prompt) {
  return prompt == Prompt::kOther ? "q" : DefaultKeys(prompt);
}

struct GoldenGame {
  std::string_view name;
  bool colour;
  std::uint32_t seed;
  Player player;
};

void CompareWithGolden(const GoldenGame& golden) {
  BoardGame game(golden.colour, golden.seed, golden.player);
  game.volume = &ShapesVolume();
  game.Play();
  const std::string transcript = Transcript(game, golden.name, golden.colour, golden.seed);
  const std::string path =
      std::string(ZARN_SOURCE_DIR) + "/tests/golden/" + std::string(golden.name) + ".txt";
  const char* update = std::getenv("ZARN_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream(path, std::ios::binary) << transcript;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path << " is missing; make golden writes it";
  std::ostringstream stored;
  stored << file.rdbuf();
  EXPECT_EQ(stored.str(), transcript) << "differs from " << path;
}

TEST(GoldenTranscript, QuitAtTheFirstQuestion) {
  CompareWithGolden({"quit_at_first_question", true, 11, [](Prompt prompt) -> std::string {
                       if (prompt == Prompt::kAnswer) return "q";
                       if (prompt == Prompt::kQuitQuestion) return "y";
                       return EndAtOrdering(prompt);
                     }});
}

TEST(GoldenTranscript, ThreeWrongAnswersOnMonochrome) {
  CompareWithGolden({"lost_game_monochrome", false, 12, [](Prompt prompt) -> std::string {
                       if (prompt == Prompt::kAnswer) return WrongKey();
                       return EndAtOrdering(prompt);
                     }});
}

TEST(GoldenTranscript, TenRightForABonusThenARefusedKeyAndAQuit) {
  int answersAtEleventh = 0;
  CompareWithGolden({"bonus_refusal_quit", true, 13, [&](Prompt prompt) -> std::string {
                       if (prompt == Prompt::kAnswer) {
                         if (gameState.questionsAsked <= 10) return RightKey();
                         return ++answersAtEleventh == 1 ? "5" : "q";
                       }
                       if (prompt == Prompt::kQuitQuestion) return "y";
                       return EndAtOrdering(prompt);
                     }});
}

}  // namespace
}  // namespace game_test

/*
 * Runs the title screen on a scripted headless platform and checks what it draws, which colours it
 * uses, and when it sounds tones and reacts to keys. RunTitle plays the screen from a fixed seed,
 * with a responder that types one key to end the animation and another to leave the instructions.
 * It stores the captured screen, the key's time and the cycler's history in a TitleRun. Expected
 * colours are not written down: CycleColours reseeds with the same seed and replays the cycler, so
 * a test must ask for as many calls as the title made. The TEST_P cases run once for a colour
 * display and once for a monochrome one.
 */
#include "screens/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "console/colour_cycler.h"
#include "console/console.h"
#include "console/primitives.h"
#include "platform/headless/headless_run.h"
#include "screens/screen_texts.h"
#include "tests/screen_checks.h"

namespace {

// RunTitle and CycleColours must both seed with this value, or the replayed colours no longer
// match the drawn ones.
constexpr std::uint32_t kSeed = 20261222;
constexpr Millis kFramePauseMs = 90;

using Cut = std::function<bool(const Screen& screen, Millis nowMs)>;

// The cycler's results from its start state, in order.
std::vector<int> CycleColours(int count) {
  const GlobalsAtStart globals;
  SeedRandom(kSeed);
  std::vector<int> colours;
  for (int call = 0; call < count; ++call) colours.push_back(NextCycleColour());
  return colours;
}

struct TitleRun {
  HeadlessRun run;
  Screen animationEnd;                          // the title as the animation left it
  // Stays -1 until the key is typed, so a negative value also means that the animation is still
  // running.
  Millis cutMs = -1;                            // when the key that ended the animation was typed
  std::array<std::int16_t, 4> cyclerHistory{};  // as the title left it
};

// Runs the title on a display of the given kind from the cycler's start
// state. The animation's key is typed at its first key poll for which `cut`
// holds; the instructions' key a second after the animation has ended.
void RunTitle(TitleRun& title, bool colour, const Cut& cut) {
  colourDisplay = colour;
  SeedRandom(kSeed);
  // The first poll that satisfies `cut` types the key. The poll after it captures the screen,
  // which works because the title polls again before it draws the instructions. Later polls do
  // nothing.
  enum class Stage { kAnimating, kFlushing, kDone } stage = Stage::kAnimating;
  title.run.keys().RespondWith([&](ScriptedKeyboard& keys, Millis nowMs) {
    if (stage == Stage::kAnimating && cut(ConsoleScreen(), nowMs)) {
      keys.Type(nowMs, "x");
      title.cutMs = nowMs;
      stage = Stage::kFlushing;
    } else if (stage == Stage::kFlushing) {
      title.animationEnd = ConsoleScreen();
      // The delay keeps this key out of the flush that follows the animation, which would
      // otherwise swallow it and leave the instructions waiting.
      keys.Type(nowMs + 1000, "y");
      stage = Stage::kDone;
    }
  });
  title.run.Run([] { ShowTitle(); });
  // Copied as soon as the run is over, because a later CycleColours call runs the cycler again.
  title.cyclerHistory = recentColours;
}

// The n-th key poll of the animation made with the cursor on `row`: after
// block 1 the cursor stands on row 12, after block 2 on row 20, after the
// frame's pause on row 24 (on row 25 from the prompt frame on).
Cut AtPoll(int row, int n) {
  // The row test comes first, so polls on other rows are not counted. With one poll per frame on
  // row 12, AtPoll(12, 5) fires in frame 5. The count lives in the closure, so every run needs a
  // fresh Cut.
  return [row, n, seen = 0](const Screen& screen, Millis) mutable {
    return screen.cursorScreenRow == row && ++seen == n;
  };
}

Cut AtOrAfter(Millis ms) {
  return [ms](const Screen&, Millis nowMs) { return nowMs >= ms; };
}

// Rows and columns count from 1, and both ends are inclusive.
struct LogoBlock {
  int firstRow;
  int lastRow;
  int firstColumn;
  int lastColumn;
};
constexpr LogoBlock kLogoBlocks[] = {{4, 10, 17, 60}, {12, 18, 12, 68}, {20, 22, 19, 63}};

// Reads one corner cell for the whole block. That is enough because the layout test checks that a
// block's cells share one attribute.
int BlockForeground(const Screen& screen, const LogoBlock& block) {
  return screen.At(block.firstColumn, block.firstRow).attribute.Foreground();
}

bool RowsBlank(const Screen& screen, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    if (LastWrittenColumn(screen, row) != 0) return false;
  }
  return true;
}

class TitleTest : public ::testing::TestWithParam<bool> {
 protected:
  bool colour() const { return GetParam(); }
  // Picks the expected value for the display under test: first the colour one, then the monochrome
  // one.
  int OnDisplay(int colourValue, int monoValue) const { return colour() ? colourValue : monoValue; }
};

// The cut falls at the end of frame 2, after eight cycler calls. Frame 1 used colours[0] to
// colours[3], so here the border is colours[4] and the blocks are colours[5] to colours[7].
TEST_P(TitleTest, AFrameDrawsTheLogoBlocksInTheirRowsColumnsAndColours) {
  TitleRun title;
  RunTitle(title, colour(), AtPoll(24, 2));
  const std::vector<int> colours = CycleColours(8);
  const Screen& frame = title.animationEnd;

  EXPECT_EQ(frame.colourTextMode, colour());
  EXPECT_TRUE(frame.CursorHidden());
  EXPECT_EQ(frame.overscanColour, OnDisplay(colours[4], 0));
  EXPECT_TRUE(ShowsAt(frame, 26, 2, kPresentationLine, Colours(OnDisplay(14, 9), 0)));
  EXPECT_EQ(FirstWrittenColumn(frame, 2), 26);
  EXPECT_EQ(LastWrittenColumn(frame, 2), 53);
  for (int row : {1, 3, 11, 19, 23, 25}) EXPECT_TRUE(RowsBlank(frame, row, row)) << "row " << row;

  for (std::size_t index = 0; index < std::size(kLogoBlocks); ++index) {
    const LogoBlock& block = kLogoBlocks[index];
    SCOPED_TRACE("block " + std::to_string(index + 1));
    const bool halfBlocksAllowed = index == 2;
    // Starting from the opposite extremes lets the rows narrow `first` and widen `last` to the
    // block's true edges.
    int first = kScreenColumns, last = 0;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
      first = std::min(first, FirstWrittenColumn(frame, row));
      last = std::max(last, LastWrittenColumn(frame, row));
      // Starts at column 1, not at the block's edge, so the blanks to the left must carry the
      // block's attribute too.
      for (int column = 1; column <= LastWrittenColumn(frame, row); ++column) {
        const Cell& cell = frame.At(column, row);
        ASSERT_EQ(cell.attribute, Colours(OnDisplay(colours[5 + index], 7), 0))
            << "(" << column << ", " << row << ")";
        // The mark fills columns 66 to 68 of row 12, so it, and not the logo's solid cells, sets
        // block 2's last column there.
        const bool copyright = row == 12 && column >= 66;
        const bool allowed =
            cell.character == ' ' || cell.character == 219 ||
            (halfBlocksAllowed && (cell.character == 220 || cell.character == 223));
        EXPECT_TRUE(allowed || copyright) << "(" << column << ", " << row << ")";
      }
    }
    EXPECT_EQ(first, block.firstColumn);
    EXPECT_EQ(last, block.lastColumn);
  }
  EXPECT_EQ(Text(frame, 12, 64, 68), "  (C)");
  EXPECT_EQ(frame.At(63, 12).character, 219);

  // The credit line, one blank at each end, black on blue (on light grey).
  EXPECT_TRUE(ShowsAt(frame, 27, 24, kCreditLine, Colours(0, OnDisplay(1, 7))));
  EXPECT_EQ(frame.At(27, 24).character, ' ');
  EXPECT_EQ(frame.At(53, 24).character, ' ');
  // With the cells on either side back on background 0, the credit's band covers exactly columns
  // 27 to 53.
  EXPECT_EQ(frame.At(26, 24).attribute.Background(), 0);
  EXPECT_EQ(frame.At(54, 24).attribute.Background(), 0);
}

// Four cycler calls per full frame: the border, then blocks 1, 2 and 3. A
// key noticed after block 1 or 2 leaves the rest of that frame undrawn.
TEST_P(TitleTest, AKeyCutsTheFrameAtTheNextOfItsThreePolls) {
  struct Case {
    const char* name;
    // A factory rather than a Cut, because AtPoll's count must start from zero for each run.
    std::function<Cut()> cut;
    // Four full frames make 16 calls; in frame 5 the border is call 17 and block 1 is call 18,
    // hence 18 for a key seen after block 1.
    int cyclerCalls;  // in all, up to the key
  };
  const Case cases[] = {
      {"typed before the title, seen after block 1 of frame 1", [] { return AtOrAfter(0); }, 2},
      {"after block 1 of frame 5", [] { return AtPoll(12, 5); }, 18},
      {"after block 2 of frame 5", [] { return AtPoll(20, 5); }, 19},
      {"after the pause of frame 5", [] { return AtPoll(24, 5); }, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleRun title;
    RunTitle(title, colour(), c.cut());
    const std::vector<int> colours = CycleColours(c.cyclerCalls);
    // The history holds the newest colour first.
    EXPECT_EQ(title.cyclerHistory[0], colours[c.cyclerCalls - 1]);
    EXPECT_EQ(title.cyclerHistory[1], colours[c.cyclerCalls - 2]);

    const Screen& frame = title.animationEnd;
    // Index of the border call of the frame that was cut. For 18 calls, 17 / 4 * 4 = 16.
    // Subtracting one first keeps a complete frame in place: 20 calls also give 16, not 20.
    const int firstCallOfFrame = (c.cyclerCalls - 1) / 4 * 4;
    EXPECT_EQ(frame.overscanColour, OnDisplay(colours[firstCallOfFrame], 0));
    for (int block = 0; block < 3; ++block) {
      const int call = firstCallOfFrame + 1 + block;
      // Blocks whose call was made show the new colour. With 18 calls, block 1 is index 17 and was
      // drawn, while block 2 is index 18 and still shows colours[14] from frame 4.
      if (call < c.cyclerCalls) {
        EXPECT_EQ(BlockForeground(frame, kLogoBlocks[block]), OnDisplay(colours[call], 7));
      } else if (firstCallOfFrame == 0) {
        EXPECT_TRUE(RowsBlank(frame, kLogoBlocks[block].firstRow, kLogoBlocks[block].lastRow));
      } else {
        EXPECT_EQ(BlockForeground(frame, kLogoBlocks[block]), OnDisplay(colours[call - 4], 7))
            << "block " << block + 1 << " keeps the colour of the frame before";
      }
    }
    if (firstCallOfFrame == 0) {
      EXPECT_TRUE(RowsBlank(frame, 24, 24)) << "no credit line yet";
    }

    // The key clicks, and the instructions follow.
    ASSERT_FALSE(title.run.tones().empty());
    // The log is in microseconds and cutMs in milliseconds. The click must come at the very moment
    // of the poll that saw the key.
    EXPECT_EQ(title.run.tones().front(), (ToneChange{title.cutMs * 1000, 350}));
    EXPECT_TRUE(ShowsAt(title.run.screen(), 28, 3, " ZARN TRIVIA - VOLUME I ",
                        Colours(OnDisplay(14, 0), OnDisplay(4, 7))));
  }
}

TEST_P(TitleTest, FrameOneHundredAndTenSoundsTheToneAndShowsTheBlinkingPrompt) {
  struct Case {
    Millis keyMs;
    int promptTones;
  };
  // Frame 110 starts at 109 * 90 = 9810 ms, so a key at 9500 comes before the prompt. The key at
  // 30000 shows that the tone does not repeat in later frames.
  for (const Case& c : {Case{9500, 0}, Case{12000, 1}, Case{30000, 1}}) {
    SCOPED_TRACE("key at " + std::to_string(c.keyMs) + " ms");
    TitleRun title;
    RunTitle(title, colour(), AtOrAfter(c.keyMs));
    const auto& tones = title.run.tones();
    std::vector<std::size_t> promptTones;
    for (std::size_t index = 0; index < tones.size(); ++index) {
      // The pitch tells the prompt's tone from the key click, which is 350 Hz.
      if (tones[index].hz == 400) promptTones.push_back(index);
    }
    ASSERT_EQ(static_cast<int>(promptTones.size()), c.promptTones);
    if (c.promptTones == 0) {
      EXPECT_TRUE(RowsBlank(title.animationEnd, 25, 25));
      continue;
    }
    const ToneChange& start = tones[promptTones[0]];
    const ToneChange& stop = tones[promptTones[0] + 1];
    // Drawing takes no time on the virtual clock, so frame 110 begins after
    // the 90 ms pauses of the 109 frames before it: about ten seconds in.
    EXPECT_GE(start.at, 109 * kFramePauseMs * 1000);
    EXPECT_LT(start.at, 110 * kFramePauseMs * 1000);
    EXPECT_GT(start.at, 9'500'000);
    EXPECT_LT(start.at, 11'500'000);
    EXPECT_EQ(stop.hz, 0);
    // The 500 microseconds of tolerance leave room for the time the tone change itself takes.
    EXPECT_NEAR(static_cast<double>(stop.at - start.at), 99'000, 500);
    EXPECT_TRUE(ShowsAt(title.animationEnd, 32, 25, "< Press any key. >", Colours(15, 0, true)));
    EXPECT_EQ(LastWrittenColumn(title.animationEnd, 25), 49);
  }
}

TEST_P(TitleTest, TheInstructionsScreenStandsInItsRowsAndColours) {
  TitleRun title;
  RunTitle(title, colour(), AtOrAfter(0));
  const Screen& screen = title.run.screen();
  const int background = OnDisplay(1, 0);

  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      // The box is as wide as its 24-character title, from column 28 to column 51.
      const bool titleBox = row == 3 && column >= 28 && column <= 51;
      ASSERT_EQ(screen.At(column, row).attribute.Background(),
                titleBox ? OnDisplay(4, 7) : background)
          << "(" << column << ", " << row << ")";
    }
  }
  EXPECT_TRUE(ShowsAt(screen, 26, 1, kPresentationLine, Colours(OnDisplay(2, 7), background)));
  // The half blocks here and in row 4 use the box's background colour as their foreground, so the
  // box reaches half a row further up and down.
  EXPECT_TRUE(
      ShowsAt(screen, 28, 2, std::string(24, '\xDC'), Colours(OnDisplay(4, 7), background)));
  EXPECT_TRUE(ShowsAt(screen, 28, 3, " ZARN TRIVIA - VOLUME I ",
                      Colours(OnDisplay(14, 0), OnDisplay(4, 7))));
  EXPECT_TRUE(
      ShowsAt(screen, 28, 4, std::string(24, '\xDF'), Colours(OnDisplay(4, 7), background)));
  EXPECT_TRUE(ShowsAt(screen, 27, 5, kNoticeLine, Colours(OnDisplay(15, 9), background)));
  for (int row = 1; row <= 5; ++row) {
    // The title row ends in a blank: its last character is in column 50.
    EXPECT_EQ(LastWrittenColumn(screen, row), row == 1 ? 53 : row == 3 ? 50 : row == 5 ? 52 : 51);
  }

  // Each row's text runs from column 1 to its length; rows 9, 15 and 21 stay
  // blank. Lines of 80 reach the next row by the console's own wrap.
  const std::pair<int, int> lengths[] = {{6, 0},   {7, 80},  {8, 80},  {9, 0},   {10, 80},
                                         {11, 80}, {12, 77}, {13, 79}, {14, 66}, {15, 0},
                                         {16, 77}, {17, 78}, {18, 78}, {19, 80}, {20, 70},
                                         {21, 0},  {22, 76}, {23, 79}, {24, 34}};
  for (auto [row, length] : lengths) {
    EXPECT_EQ(LastWrittenColumn(screen, row), length) << "row " << row;
    if (length > 0) {
      // The text is read back from the same cells, so this checks the colours alone; the wording
      // is checked for selected rows below.
      EXPECT_TRUE(ShowsAt(screen, 1, row, Text(screen, row, 1, length),
                          Colours(OnDisplay(11, 7), background)));
    }
  }
  EXPECT_EQ(Text(screen, 7),
            "Welcome to Zarn Trivia!  This is your chance to test your knowledge in the world");
  EXPECT_EQ(Text(screen, 10),
            "There's 100 questions to test your knowledge, each with four possible answers to");
  EXPECT_EQ(Text(screen, 19),
            "answer a question correct, you'll be rewarded with an extra comment that expands");
  EXPECT_EQ(Text(screen, 24, 1, 34), "all of your credits.  Good luck...");

  EXPECT_TRUE(ShowsAt(screen, 32, 25, "< Press any key. >", Colours(OnDisplay(0, 7), background)));
  EXPECT_EQ(LastWrittenColumn(screen, 25), 49);
  EXPECT_EQ(screen.overscanColour, OnDisplay(1, 0));
  EXPECT_TRUE(screen.CursorHidden());
  EXPECT_EQ(screen.window.Width(), kScreenColumns);
  EXPECT_EQ(screen.window.Height(), kScreenRows);
}

// Each frame's border is shown together with that frame's logo colours,
// never a new border over the logo of the frame before.
TEST(Title, EveryFrameShownHasItsOwnBorderAndLogoColours) {
  TitleRun title;
  std::vector<Screen> shown;
  // Must be set before RunTitle starts the run. Collecting stops once the key is typed, which
  // keeps the instructions out of the list.
  title.run.scripted.display.onPresent = [&](const Screen& screen) {
    if (title.cutMs < 0) shown.push_back(screen);
  };
  RunTitle(title, true, AtOrAfter(3000));
  // Three seconds at 90 ms a frame is about 34 frames, so 40 frames of colours leave some to
  // spare.
  const std::vector<int> colours = CycleColours(4 * 40);
  ASSERT_GE(shown.size(), 25u);
  std::size_t nextFrame = 0;
  for (std::size_t index = 1; index < shown.size(); ++index) {
    const Screen& screen = shown[index];
    // The border and the three blocks must all come from the same frame's four calls.
    const auto matches = [&](std::size_t frame) {
      bool same = screen.overscanColour == colours[4 * frame];
      for (int block = 0; block < 3; ++block) {
        same =
            same && BlockForeground(screen, kLogoBlocks[block]) == colours[4 * frame + 1 + block];
      }
      return same;
    };
    while (4 * nextFrame + 3 < colours.size() && !matches(nextFrame)) ++nextFrame;
    // The search moves forward only, so frames may go unshown but not appear out of order. A
    // screen that fits no remaining frame drives nextFrame to 40, where 4 * 40 + 3 = 163 lies
    // beyond the 160 colours.
    ASSERT_LT(4 * nextFrame + 3, colours.size()) << "present " << index << " mixes two frames";
    ++nextFrame;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, TitleTest, ::testing::Bool(), DisplayName);

TEST(Title, TheKeyThatEndsTheAnimationDoesNotAlsoEndTheInstructions) {
  HeadlessRun run;
  // Both keys arrive together: the first ends the animation, and the second must be discarded, so
  // that the instructions stay until the key at 3000.
  run.keys().Type(1000, "ab");
  run.keys().Type(3000, "c");
  run.Run([] {
    ShowTitle();
    EXPECT_FALSE(KeyWaiting());
  });
  EXPECT_GE(run.nowMs(), 3000);
  std::vector<Millis> clicks;
  for (const ToneChange& tone : run.tones()) {
    if (tone.hz == 350) clicks.push_back(tone.at / 1000);
  }
  ASSERT_EQ(clicks.size(), 2u);
  // The animation notices a key at its next poll, up to one frame's pause after it was typed. The
  // instructions react at once, so the second click is exact.
  EXPECT_NEAR(static_cast<double>(clicks[0]), 1000, kFramePauseMs);
  EXPECT_EQ(clicks[1], 3000);
}

}  // namespace

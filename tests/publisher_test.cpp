#include "screens/publisher.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/colour_cycler.h"
#include "console/console.h"
#include "console/primitives.h"
#include "platform/headless/headless_run.h"
#include "platform/pc_keys.h"
#include "screens/screen_texts.h"
#include "tests/screen_checks.h"

namespace {

constexpr std::uint32_t kSeed = 424242;

// Checks texts at their places and then that every cell no text covers is a
// blank on black.
class Layout {
 public:
  explicit Layout(const Screen& screen) : screen_(screen) {}

  void Expect(int column, int row, std::string_view text, Attribute colours) {
    EXPECT_TRUE(ShowsAt(screen_, column, row, text, colours));
    for (std::size_t index = 0; index < text.size(); ++index) {
      covered_[(row - 1) * kScreenColumns + column - 1 + index] = true;
    }
  }

  void ExpectTheRestBlank() {
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (covered_[(row - 1) * kScreenColumns + column - 1]) continue;
        const Cell& cell = screen_.At(column, row);
        ASSERT_TRUE(cell.character == ' ' && cell.attribute.Background() == 0)
            << "(" << column << ", " << row << ") holds '" << static_cast<char>(cell.character)
            << "' " << Describe(cell.attribute);
      }
    }
  }

 private:
  const Screen& screen_;
  std::array<bool, kScreenColumns * kScreenRows> covered_{};
};

std::string Repeated(char character, int count) {
  return std::string(count, character);
}

struct OrderingCase {
  bool colour;
  bool atStart;
};

std::string Name(const ::testing::TestParamInfo<OrderingCase>& info) {
  return std::string(info.param.colour ? "Colour" : "Monochrome") +
         (info.param.atStart ? "Start" : "End");
}

class OrderingTest : public ::testing::TestWithParam<OrderingCase> {
 protected:
  void SetUp() override { SeedRandom(kSeed); }
  bool colour() const { return GetParam().colour; }
  bool atStart() const { return GetParam().atStart; }
  int OnDisplay(int colourValue, int monoValue) const {
    return GetParam().colour ? colourValue : monoValue;
  }
  void RunOrdering(HeadlessRun& run) {
    run.Run([this] { ShowOrdering(atStart()); });
  }
};

TEST_P(OrderingTest, TheFramedPageStandsCellForCell) {
  HeadlessRun run(colour());
  run.keys().Type(5000, "x");
  RunOrdering(run);
  ASSERT_EQ(run.exitCode, -1) << "returned after the key";
  const Screen& screen = run.screen();
  Layout layout(screen);

  const Attribute frame = Colours(OnDisplay(9, 0), OnDisplay(4, 7));
  layout.Expect(1, 1, "\xD5", frame);
  layout.Expect(2, 1, Repeated('\xCD', 26), frame);
  layout.Expect(28, 1, "\x10", frame);
  layout.Expect(29, 1, " ZARN TRIVIA - VOLUME I ", Colours(OnDisplay(15, 0), OnDisplay(4, 7)));
  layout.Expect(53, 1, "\x11", frame);
  layout.Expect(54, 1, Repeated('\xCD', 26), frame);
  layout.Expect(80, 1, "\xB8", frame);
  for (int row = 2; row <= 24; ++row) {
    layout.Expect(1, row, "\xB3", frame);
    layout.Expect(80, row, "\xB3", frame);
  }
  layout.Expect(1, 25, "\xD4", frame);
  layout.Expect(2, 25, Repeated('\xCD', 30), frame);
  const Attribute triangle = Colours(OnDisplay(9, 0), OnDisplay(4, 7), true);
  layout.Expect(32, 25, "\x10", triangle);
  layout.Expect(33, 25, " PRESS ANY KEY. ", Colours(0, OnDisplay(4, 7)));
  layout.Expect(49, 25, "\x11", triangle);
  layout.Expect(50, 25, Repeated('\xCD', 30), frame);
  layout.Expect(80, 25, "\xBE", frame);

  // The body, one column and one row in from the window's positions.
  auto body = [](int foreground, int background = 0) { return Colours(foreground, background); };
  const Attribute paragraph = body(OnDisplay(3, 7));
  layout.Expect(26, 2, kProductionLine, body(OnDisplay(2, 9)));
  layout.Expect(28, 3, kNoticeLine, body(OnDisplay(2, 7)));
  layout.Expect(18, 5, kStatementStart, body(OnDisplay(11, 7)));
  layout.Expect(46, 5, kStatementWord, body(OnDisplay(15, 9)));
  layout.Expect(55, 5, kStatementEnd, body(OnDisplay(11, 7)));
  const std::string appeal = std::string("If you ") + (atStart() ? "enjoy" : "liked");
  layout.Expect(2, 6, appeal, paragraph);
  layout.Expect(14, 6, kAppealFirstLineRest, paragraph);
  layout.Expect(2, 7, kAppealSecondLine, paragraph);
  // The heading is the end variant's last pass, in the cycler's latest colour.
  const int headingForeground = atStart() ? 15 : recentColours[0];
  layout.Expect(9, 8, " THERE ARE NINE MORE VOLUMES OF ZARN TRIVIA THAT YOU CAN ORDER! ",
                Colours(OnDisplay(headingForeground, 0), OnDisplay(1, 7)));
  for (int line = 0; line < 5; ++line)
    layout.Expect(2, 9 + line, kVolumesParagraph[line], paragraph);
  for (int line = 0; line < 3; ++line) {
    layout.Expect(2, 15 + line, kHowToOrderParagraph[line], paragraph);
  }
  layout.Expect(2, 19, "Special Offer: ", body(15));
  layout.Expect(17, 19, kOfferFirstLine, paragraph);
  layout.Expect(2, 20, kOfferSecondLine, paragraph);
  layout.Expect(46, 20, kOfferPhrase, body(OnDisplay(12, 9)));
  layout.Expect(78, 20, "!", paragraph);
  layout.Expect(2, 22, "Please make checks payable to:      ", paragraph);
  layout.Expect(38, 22, kPayeeName, body(OnDisplay(14, 15)));
  layout.Expect(38, 23, kPostalAddress[0], body(OnDisplay(14, 15)));
  layout.Expect(67, 23, "Thank you,", body(OnDisplay(2, 7)));
  layout.Expect(2, 24, "My Phone #: ", paragraph);
  layout.Expect(14, 24, kPhoneNumber, body(OnDisplay(14, 15)));
  layout.Expect(38, 24, kPostalAddress[1], body(OnDisplay(14, 15)));
  layout.Expect(67, 24, kSignature, body(OnDisplay(2, 7)));
  layout.ExpectTheRestBlank();

  EXPECT_EQ(screen.window.Width(), kScreenColumns);
  EXPECT_EQ(screen.window.Height(), kScreenRows);
}

TEST_P(OrderingTest, LowerCaseQEndsTheProgramAndEveryOtherKeyClicksAndReturns) {
  struct Case {
    const char* name;
    Key key;
    bool ends;
  };
  const Case cases[] = {
      {"q", {true, 'q'}, true},
      {"Q", {true, 'Q'}, false},
      {"Enter", {true, '\r'}, false},
      {"F1", {false, pckey::FunctionKey(1).plain}, false},
      {"cursor down, whose key code is no q", {false, pckey::kDown.plain}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRun run(colour());
    run.keys().Press(6000, c.key);
    bool keyLeftWaiting = true;
    run.Run([&] {
      SetCursorShape(kCursorHidden);
      ShowOrdering(atStart());
      keyLeftWaiting = KeyWaiting();
    });
    int clicks = 0;
    for (const ToneChange& tone : run.tones()) clicks += tone.hz == 350;
    const Screen& screen = run.screen();
    if (c.ends) {
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(clicks, 0);
      EXPECT_EQ(screen.cursorStartLine, OnDisplay(7, 12));
      EXPECT_EQ(screen.cursorEndLine, OnDisplay(7, 13));
      // The ordering screen is left on display.
      EXPECT_EQ(screen.At(1, 1).character, 0xD5);
      EXPECT_EQ(Text(screen, 25, 33, 48), " PRESS ANY KEY. ");
    } else {
      EXPECT_EQ(run.exitCode, -1);
      EXPECT_EQ(clicks, 1);
      EXPECT_FALSE(keyLeftWaiting) << "the key and any key code are flushed";
      EXPECT_TRUE(screen.CursorHidden());
    }
  }
}

TEST_P(OrderingTest, OnlyTheStartVariantPausesAndOnlyKeysAfterThePromptCount) {
  HeadlessRun run(colour());
  // Keys typed while the screen is drawn or during the pause are discarded;
  // were they read, the "q" would end the program.
  run.keys().Type(0, "q");
  run.keys().Type(atStart() ? 3990 : 0, "q");
  run.keys().Type(atStart() ? 4500 : 300, "x");
  RunOrdering(run);
  EXPECT_EQ(run.exitCode, -1);
  const std::vector<ToneChange>& tones = run.tones();
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones.front(), (ToneChange{(atStart() ? 4500 : 300) * 1000, 350}));
}

TEST_P(OrderingTest, TheEndVariantRewritesTheHeadingInCyclingColoursUntilAKey) {
  std::vector<std::int16_t> colours;
  {
    const GlobalsAtStart globals;
    for (int call = 0; call < 5000; ++call) colours.push_back(NextCycleColour());
  }
  SeedRandom(kSeed);
  HeadlessRun run(colour());
  run.keys().Type(atStart() ? 4500 : 2000, "x");
  RunOrdering(run);
  if (atStart()) {
    EXPECT_EQ(recentColours, kRecentColoursAtStart) << "the start variant only polls";
    return;
  }
  // The cycler advances once per pass: its history tells how many were made.
  int passes = 0;
  for (int call = 3; call < static_cast<int>(colours.size()) && passes == 0; ++call) {
    if (recentColours == std::array<std::int16_t, 4>{colours[call], colours[call - 1],
                                                     colours[call - 2], colours[call - 3]}) {
      passes = call + 1;
    }
  }
  // No pause between passes: the colour changes as often as the screen is
  // shown, far more than twenty times a second.
  EXPECT_GT(passes, 40);
  ASSERT_GT(passes, 0);
  const Screen& screen = run.screen();
  EXPECT_TRUE(ShowsAt(screen, 9, 8, kOrderingHeading,
                      Colours(OnDisplay(colours[passes - 1], 0), OnDisplay(1, 7))));
}

INSTANTIATE_TEST_SUITE_P(Variants, OrderingTest,
                         ::testing::Values(OrderingCase{true, true}, OrderingCase{true, false},
                                           OrderingCase{false, true}, OrderingCase{false, false}),
                         Name);

class CatalogueTest : public ::testing::TestWithParam<bool> {};

TEST_P(CatalogueTest, ListsTheProgramsAndEndsWithoutWaiting) {
  HeadlessRun run(GetParam());
  run.keys().Type(0, "abc");
  run.Run([] {
    SetOverscanColour(4);
    SetTextBackground(1);
    WriteText(std::string(300, '#'));
    ShowCatalogue();
  });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.nowMs(), 0) << "no key is waited for";
  for (const ToneChange& tone : run.tones()) EXPECT_EQ(tone.hz, 0) << "no click";
  const Screen& screen = run.screen();
  Layout layout(screen);
  const Attribute grey = Colours(7, 0);
  layout.Expect(29, 1, "ZARN TRIVIA - VOLUME I", grey);
  layout.Expect(26, 2, kProductionLine, grey);
  layout.Expect(1, 4, kCatalogueHeading, grey);
  const std::pair<int, int> entryRows[] = {{6, 7}, {9, 10}, {12, 13}, {15, 16}, {18, 0}, {20, 0}};
  for (std::size_t entry = 0; entry < kCatalogueEntries.size(); ++entry) {
    layout.Expect(1, entryRows[entry].first, kCatalogueEntries[entry].firstLine, grey);
    if (entryRows[entry].second != 0) {
      layout.Expect(1, entryRows[entry].second, kCatalogueEntries[entry].secondLine, grey);
    }
  }
  EXPECT_EQ(LastWrittenColumn(screen, 6), 80);
  layout.Expect(1, 22, "Have a nice day,", grey);
  layout.Expect(1, 23, kAuthorName, grey);
  layout.ExpectTheRestBlank();
  EXPECT_EQ(screen.cursorScreenColumn, 13);
  EXPECT_EQ(screen.cursorScreenRow, 23);
  EXPECT_EQ(screen.cursorStartLine, GetParam() ? 7 : 12);
  EXPECT_EQ(screen.cursorEndLine, GetParam() ? 7 : 13);
  EXPECT_EQ(screen.overscanColour, GetParam() ? 0 : 4) << "a monochrome border is left alone";
}

INSTANTIATE_TEST_SUITE_P(Displays, CatalogueTest, ::testing::Bool(), DisplayName);

TEST(Publisher, QOnTheOrderingScreenAfterTheInstructionsEndsTheProgramBeforeTheBoard) {
  HeadlessRun run;
  run.keys().Type(100, "c");
  run.keys().Type(1000, "x");
  run.keys().Type(2000, "y");
  run.keys().Type(8000, "q");
  EXPECT_EQ(RunWholeProgram(run), 0);
  const Screen& screen = run.screen();
  EXPECT_EQ(screen.At(1, 1).character, 0xD5);
  EXPECT_EQ(Text(screen, 6, 2, 13), "If you enjoy");
  EXPECT_EQ(Text(screen, 25, 33, 48), " PRESS ANY KEY. ");
  EXPECT_EQ(screen.cursorStartLine, 7);
}

}  // namespace

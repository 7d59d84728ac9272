// The web page's pure parts: what a keydown means as a PC key, the canvas
// frame that redraws only what changed, and the audio output's stream.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/web/canvas_frame.h"
#include "platform/web/page_audio.h"
#include "platform/web/web_keys.h"

namespace {

using Kind = WebInput::Kind;

struct KeyCase {
  const char* name;
  DomKeyEvent event;
  WebInput expected;
};

WebInput Character(std::uint8_t character) {
  return {Kind::kKey, {true, character}};
}
WebInput Code(std::uint8_t code) {
  return {Kind::kKey, {false, code}};
}
const WebInput kNone{};
const WebInput kBreak{Kind::kBreak, {}};

DomKeyEvent Plain(std::string_view key, std::string_view code) {
  return {key, code};
}
DomKeyEvent WithShift(std::string_view key, std::string_view code) {
  return {key, code, true};
}
DomKeyEvent WithCtrl(std::string_view key, std::string_view code) {
  return {key, code, false, true};
}
DomKeyEvent WithAlt(std::string_view key, std::string_view code) {
  return {key, code, false, false, true};
}

class WebKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(WebKeys, GiveThePcCode) {
  EXPECT_EQ(PcInputOf(GetParam().event), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keydowns, WebKeys,
    testing::Values(
        KeyCase{"Digit", Plain("1", "Digit1"), Character('1')},
        KeyCase{"CapitalLetter", WithShift("Q", "KeyQ"), Character('Q')},
        KeyCase{"Space", Plain(" ", "Space"), Character(' ')},
        KeyCase{"Escape", Plain("Escape", "Escape"), Character(27)},
        KeyCase{"Enter", Plain("Enter", "Enter"), Character(13)},
        KeyCase{"Backspace", Plain("Backspace", "Backspace"), Character(8)},
        KeyCase{"Tab", Plain("Tab", "Tab"), Character(9)},
        KeyCase{"ShiftTab", WithShift("Tab", "Tab"), Code(15)},
        KeyCase{"Cp437Letter", Plain("\xC3\xA9", "KeyE"), Character(0x82)},  // é
        KeyCase{"NoCp437Look", Plain("\xE2\x82\xAC", "KeyE"), kNone},        // €
        KeyCase{"ArrowUp", Plain("ArrowUp", "ArrowUp"), Code(pckey::kUp.plain)},
        KeyCase{"CtrlLeft", WithCtrl("ArrowLeft", "ArrowLeft"), Code(115)},
        KeyCase{"AltDown", WithAlt("ArrowDown", "ArrowDown"), Code(160)},
        KeyCase{"PageDown", Plain("PageDown", "PageDown"), Code(pckey::kPageDown.plain)},
        KeyCase{"F1", Plain("F1", "F1"), Code(pckey::FunctionKey(1).plain)},
        KeyCase{"ShiftF10", WithShift("F10", "F10"), Code(93)},
        KeyCase{"F12", Plain("F12", "F12"), Code(pckey::FunctionKey(12).plain)},
        KeyCase{"F11IsTheBrowsersFullScreen", Plain("F11", "F11"), kNone},
        KeyCase{"ShiftF11", WithShift("F11", "F11"), Code(pckey::FunctionKey(11).shift)},
        KeyCase{"CtrlMinusIsTheBrowsersZoom", WithCtrl("-", "Minus"), kNone},
        KeyCase{"CtrlMinusOnAnotherLayout", WithCtrl("-", "Digit6"), kNone},
        KeyCase{"AltQ", WithAlt("q", "KeyQ"), Code(16)},
        KeyCase{"AltQOnAnotherLayout", WithAlt("@", "KeyQ"), Code(16)},
        KeyCase{"AltDigit", WithAlt("1", "Digit1"), Code(120)},
        KeyCase{"CtrlA", WithCtrl("a", "KeyA"), Character(1)},
        KeyCase{"CtrlC", WithCtrl("c", "KeyC"), kBreak},
        KeyCase{"CtrlCOnAnotherLayout", WithCtrl("c", "KeyI"), kBreak},
        KeyCase{"CtrlBreak", WithCtrl("Cancel", "Pause"), kBreak},
        KeyCase{"AltGrCharacter", DomKeyEvent{"@", "KeyQ", false, true, true}, Character('@')},
        KeyCase{"CtrlShiftIsTheBrowsers", DomKeyEvent{"I", "KeyI", true, true}, kNone},
        KeyCase{"MetaIsTheSystems", DomKeyEvent{"r", "KeyR", false, false, false, true}, kNone},
        KeyCase{"LoneShift", WithShift("Shift", "ShiftLeft"), kNone},
        KeyCase{"UnknownName", Plain("AudioVolumeUp", "AudioVolumeUp"), kNone}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The rows of pixels a text row covers.
struct Band {
  int first;
  int last;
};
Band RowBand(int row) {
  const int top = (kImageHeight - kScreenRows * kCellHeight) / 2 + (row - 1) * kCellHeight;
  return {top, top + kCellHeight - 1};
}

bool Within(const CanvasFrame::Rect& rect, Band band) {
  return !rect.Empty() && rect.y >= band.first && rect.y + rect.height - 1 <= band.last;
}

// The pixels of a cell, as the canvas holds them.
CanvasFrame::Rect CellPixels(int column, int row) {
  return {(kImageWidth - kScreenColumns * kCellWidth) / 2 + (column - 1) * kCellWidth,
          RowBand(row).first, kCellWidth, kCellHeight};
}

Screen TextScreen() {
  Screen screen;
  screen.MoveCursor(1, 3);
  screen.WriteText("Zarn");
  screen.SetCursorLines(32, 0);  // hidden
  return screen;
}

TEST(WebCanvasFrame, DrawsAllAtFirstThenOnlyTheCellsOfAChange) {
  CanvasFrame frame;
  Screen screen = TextScreen();
  const CanvasFrame::Rect whole{0, 0, kImageWidth, kImageHeight};
  EXPECT_EQ(frame.Update(screen, 0, {}), whole);
  EXPECT_EQ(frame.Update(screen, 5'000'000, {}), CanvasFrame::Rect{});
  screen.MoveCursor(40, 12);
  screen.WriteText("!");
  EXPECT_EQ(frame.Update(screen, 5'000'000, {}), CellPixels(40, 12));
  // Two cells apart: the rectangle that holds both.
  screen.MoveCursor(3, 2);
  screen.WriteText("a");
  screen.MoveCursor(70, 5);
  screen.WriteText("b");
  const CanvasFrame::Rect first = CellPixels(3, 2);
  const CanvasFrame::Rect last = CellPixels(70, 5);
  EXPECT_EQ(frame.Update(screen, 5'000'000, {}),
            (CanvasFrame::Rect{first.x, first.y, last.x + last.width - first.x,
                               last.y + last.height - first.y}));
  // A cell written as it was, and a cursor moved while hidden, show nothing new.
  screen.MoveCursor(40, 12);
  screen.WriteText("!");
  screen.MoveCursor(1, 1);
  EXPECT_EQ(frame.Update(screen, 6'000'000, {}), CanvasFrame::Rect{});
  EXPECT_EQ(frame.NextChange(6'000'000), kForever);
  // The border band runs all round the image.
  screen.SetOverscanColour(4);
  EXPECT_EQ(frame.Update(screen, 6'000'000, {}), whole);
}

TEST(WebCanvasFrame, HoldsThePixelsTheRendererDraws) {
  Screen screen = TextScreen();
  CanvasFrame frame;
  frame.Update(screen, 0, {});
  // Changed bit by bit: cells, the border, the cursor and a blink phase.
  screen.MoveCursor(12, 7);
  screen.SetTextColour(16 + 14);
  screen.WriteText("Zarn");
  screen.SetOverscanColour(2);
  screen.SetCursorLines(6, 7);
  screen.MoveCursor(30, 9);
  frame.Update(screen, 0, {});
  const Micros later = frame.NextChange(0);
  ASSERT_LT(later, kForever);
  frame.Update(screen, later, {});
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(kImageWidth) * kImageHeight);
  Render(screen, later, {}, expected);
  const auto* bytes = frame.Bytes();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::uint32_t rgb = expected[i];
    ASSERT_EQ(bytes[4 * i], (rgb >> 16) & 0xFF) << "pixel " << i;
    ASSERT_EQ(bytes[4 * i + 1], (rgb >> 8) & 0xFF) << "pixel " << i;
    ASSERT_EQ(bytes[4 * i + 2], rgb & 0xFF) << "pixel " << i;
    ASSERT_EQ(bytes[4 * i + 3], 0xFF) << "pixel " << i;
  }
}

TEST(WebCanvasFrame, RedrawsTheCursorCellAsItsPhaseChanges) {
  CanvasFrame frame;
  Screen screen = TextScreen();
  screen.SetCursorLines(6, 7);
  screen.MoveCursor(10, 20);
  frame.Update(screen, 0, {});
  const Micros change = frame.NextChange(0);
  ASSERT_GT(change, 0);
  ASSERT_LT(change, kForever);
  EXPECT_EQ(PhasesAt(change - 1, {}).cursorShown, PhasesAt(0, {}).cursorShown);
  EXPECT_NE(PhasesAt(change, {}).cursorShown, PhasesAt(0, {}).cursorShown);
  EXPECT_TRUE(Within(frame.Update(screen, change, {}), RowBand(20)));
  // Steady without flashing.
  CanvasFrame steady;
  steady.Update(screen, 0, {.noFlash = true, .tint = Tint::kWhite});
  EXPECT_EQ(steady.NextChange(0), kForever);
  EXPECT_EQ(steady.Update(screen, change, {.noFlash = true, .tint = Tint::kWhite}),
            CanvasFrame::Rect{});
}

TEST(WebCanvasFrame, BlinkingTextChangesWithTheBlinkPhaseUnlessFlashingIsOff) {
  Screen screen = TextScreen();
  screen.MoveCursor(5, 8);
  screen.SetTextColour(16 + 14);
  screen.WriteText("Press a key");
  CanvasFrame frame;
  frame.Update(screen, 0, {});
  const Micros blinkChange = frame.NextChange(0);
  ASSERT_LT(blinkChange, kForever);
  ASSERT_NE(PhasesAt(blinkChange, {}).textShown, PhasesAt(0, {}).textShown);
  EXPECT_TRUE(Within(frame.Update(screen, blinkChange, {}), RowBand(8)));
  CanvasFrame steady;
  const RenderSettings noFlash{.noFlash = true, .tint = Tint::kWhite};
  steady.Update(screen, 0, noFlash);
  EXPECT_EQ(steady.Update(screen, blinkChange, noFlash), CanvasFrame::Rect{});
  // Turning flashing off draws the screen anew, steady.
  EXPECT_FALSE(frame.Update(screen, blinkChange, noFlash).Empty());
}

constexpr int kRate = 48'000;
constexpr int kBuffer = 512;
constexpr Micros kBufferTime = Micros{kBuffer} * 1'000'000 / kRate;

// The output pulling buffers from `from` until `until`: the samples, and
// whether it was told to pause.
struct Played {
  std::vector<float> samples;
  bool paused = false;
  Micros pausedAt = 0;
};
Played Play(PageAudio& audio, Micros from, Micros until) {
  Played played;
  std::vector<float> buffer(kBuffer);
  for (Micros now = from; now < until; now += kBufferTime) {
    if (!audio.Fill(now, buffer)) {
      played.paused = true;
      played.pausedAt = now;
      break;
    }
    played.samples.insert(played.samples.end(), buffer.begin(), buffer.end());
  }
  return played;
}

Micros SoundingTime(const std::vector<float>& samples) {
  const auto sounding = std::count_if(samples.begin(), samples.end(),
                                      [](float sample) { return std::fabs(sample) > 0.001f; });
  return sounding * 1'000'000 / kRate;
}

TEST(WebPageAudio, TheClickAfterTheOpeningKeyIsHeardWholeThoughTheOutputStartsLate) {
  PageAudio audio;
  audio.Open(kRate, 1'000'000);
  audio.ToneChange(1'000, 1'010'000);
  audio.ToneChange(0, 1'050'000);
  // The audio output (a worklet still loading) asks first 120 ms on.
  const Played played = Play(audio, 1'120'000, 1'500'000);
  EXPECT_NEAR(SoundingTime(played.samples), 40'000, 1'500);
}

TEST(WebPageAudio, PausesAfterHalfASilentSecondAndAToneResumesItWhole) {
  PageAudio audio;
  audio.Open(kRate, 0);
  audio.ToneChange(800, 100'000);
  audio.ToneChange(0, 140'000);
  Played played = Play(audio, 0, 5'000'000);
  ASSERT_TRUE(played.paused);
  EXPECT_GE(played.pausedAt, 140'000 + PageAudio::kIdleTime);
  EXPECT_LT(played.pausedAt, 140'000 + PageAudio::kIdleTime + 200'000);
  std::vector<float> buffer(kBuffer, 1.0f);
  EXPECT_FALSE(audio.Fill(played.pausedAt + 1'000'000, buffer));
  EXPECT_EQ(buffer, std::vector<float>(kBuffer, 0.0f));

  EXPECT_TRUE(audio.ToneChange(600, 9'000'000));
  EXPECT_FALSE(audio.ToneChange(0, 9'100'000));
  played = Play(audio, 9'030'000, 9'500'000);
  EXPECT_FALSE(played.paused);
  EXPECT_NEAR(SoundingTime(played.samples), 100'000, 1'500);
}

}  // namespace

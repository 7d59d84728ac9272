#include "screens/title.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "console/colour_cycler.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "screens/screen_texts.h"

namespace {

using namespace colour;
constexpr std::uint8_t kBlinkingWhite = Blinking(kWhite);

constexpr std::int16_t kPromptFrame = 110;
constexpr int kPromptToneHz = 400;
constexpr int kPromptToneMs = 99;
constexpr int kFramePauseMs = 90;

constexpr int kTitleBoxWidth = 24;

constexpr std::array<char, kTitleBoxWidth> Bar(char halfBlock) {
  std::array<char, kTitleBoxWidth> bar{};
  bar.fill(halfBlock);
  return bar;
}
constexpr std::array<char, kTitleBoxWidth> kLowerHalfBar = Bar(cp437::kLowerHalfBlock[0]);
constexpr std::array<char, kTitleBoxWidth> kUpperHalfBar = Bar(cp437::kUpperHalfBlock[0]);

template <typename Rows>
void WriteLogoBlock(const Rows& rows) {
  SetForeground(static_cast<std::uint8_t>(NextCycleColour()), kLightGrey);
  for (std::string_view row : rows) {
    WriteText(row);
    WriteLineBreak();
  }
  WriteLineBreak();
}

// Redraws the title frame after frame until a key waits; a key is noticed
// after block 1, after block 2 and after the frame's pause.
void AnimateTitle() {
  std::int16_t frame = 0;
  for (;;) {
    // Sixteen bits wide, the counter wraps and reaches the prompt frame again.
    frame = static_cast<std::int16_t>(frame + 1);
    SetBorder(static_cast<std::uint8_t>(NextCycleColour()));
    SetForeground(kYellow, kLightBlue);
    MoveCursor(26, 2);
    WriteText(kPresentationLine);
    WriteLineBreak();
    WriteLineBreak();
    WriteLogoBlock(kLogoProductWord);
    if (KeyWaiting()) return;
    WriteLogoBlock(kLogoTriviaWord);
    if (KeyWaiting()) return;
    WriteLogoBlock(kLogoVolumeWords);
    SetForeground(kBlack, kBlack);
    SetBackground(kBlue, kLightGrey);
    MoveCursor(27, 24);
    WriteText(kCreditLine);
    SetBackground(kBlack, kBlack);
    if (frame == kPromptFrame) {
      StartTone(kPromptToneHz);
      SetForeground(kBlinkingWhite, kBlinkingWhite);
      MoveCursor(kKeyPromptColumn, kScreenRows);
      WriteText(kTitleKeyPrompt);
      Pause(kPromptToneMs);
      StopTone();
    }
    Pause(kFramePauseMs);
    if (KeyWaiting()) return;
  }
}

void ShowInstructions() {
  SetBackground(kBlue, kBlack);
  ClearWindow();
  SetCursorShape(kCursorHidden);
  SetBorder(kBlue);
  SetBackground(kBlue, kBlack);
  SetForeground(kGreen, kLightGrey);
  MoveCursor(26, 1);
  WriteText(kPresentationLine);
  // Half-block bars above and below make a box of the title row.
  SetForeground(kRed, kLightGrey);
  MoveCursor(28, 2);
  WriteText({kLowerHalfBar.data(), kLowerHalfBar.size()});
  SetBackground(kRed, kLightGrey);
  SetForeground(kYellow, kBlack);
  MoveCursor(28, 3);
  WriteText(kFramedVolumeTitle);
  SetBackground(kBlue, kBlack);
  SetForeground(kRed, kLightGrey);
  MoveCursor(28, 4);
  WriteText({kUpperHalfBar.data(), kUpperHalfBar.size()});
  SetBackground(kBlue, kBlack);
  SetForeground(kWhite, kLightBlue);
  MoveCursor(27, 5);
  WriteText(kNoticeLine);
  SetForeground(kLightCyan, kLightGrey);
  MoveCursor(1, 7);
  for (const InstructionLine& line : kInstructionLines) {
    WriteText(line.text);
    if (line.endsWithLineBreak) WriteLineBreak();
  }
  SetForeground(kBlack, kLightGrey);
  MoveCursor(kKeyPromptColumn, kScreenRows);
  WriteText(kTitleKeyPrompt);
  do {
    RandomBelow(32767);
  } while (!KeyWaiting());
  Click();
  FlushKeyboard();
}

}  // namespace

void ShowTitle() {
  SelectTextMode(colourDisplay);
  SetBackground(kBlack, kBlack);
  ClearWindow();
  SetCursorShape(kCursorHidden);
  AnimateTitle();
  Click();
  FlushKeyboard();
  ShowInstructions();
}

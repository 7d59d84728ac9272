#include "screens/publisher.h"

#include <cstdint>
#include <string_view>

#include "console/colour_cycler.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "screens/frame.h"
#include "screens/screen_texts.h"

namespace {

using namespace colour;
constexpr std::uint8_t kBlinkingLightBlue = Blinking(kLightBlue);
constexpr std::uint8_t kBlinkingBlack = Blinking(kBlack);

// The frame's inside, where the body is written in a window of its own.
constexpr int kBodyLeft = 2;
constexpr int kBodyTop = 2;
constexpr int kBodyRight = 79;
constexpr int kBodyBottom = 24;
constexpr int kBodyWidth = kBodyRight - kBodyLeft + 1;
// The ordering heading's column in the body's window.
constexpr int kHeadingColumn = 8;

// A line as wide as the window reaches the next row by the console's wrap;
// any shorter one by a line end.
void WriteBodyLine(std::string_view text) {
  WriteText(text);
  if (static_cast<int>(text.size()) < kBodyWidth) WriteLineBreak();
}

void DrawFrame() {
  SetBackground(kBlack, kBlack);
  ClearWindow();
  DrawScreenFrame({kLightBlue, kBlack, kRed, kLightGrey}, {});
  WriteAt(28, 1, cp437::kRightTriangle);
  SetForeground(kWhite, kBlack);
  WriteText(kFramedVolumeTitle);
  SetForeground(kLightBlue, kBlack);
  WriteText(cp437::kLeftTriangle);
}

// Draws the body inside the frame; answers the heading's row on the screen.
int DrawBody(bool atStart) {
  SetWindow(kBodyLeft, kBodyTop, kBodyRight, kBodyBottom);
  SetBackground(kBlack, kBlack);
  SetForeground(kGreen, kLightBlue);
  WriteAt(25, 1, kProductionLine);
  SetForeground(kGreen, kLightGrey);
  WriteAt(27, 2, kNoticeLine);

  SetForeground(kLightCyan, kLightGrey);
  WriteAt(17, 4, kStatementStart);
  SetForeground(kWhite, kLightBlue);
  WriteText(kStatementWord);
  SetForeground(kLightCyan, kLightGrey);
  WriteText(kStatementEnd);
  WriteLineBreak();

  SetForeground(kCyan, kLightGrey);
  WriteText(kAppealOpening);
  WriteText(atStart ? kAppealWordAtStart : kAppealWordAtEnd);
  WriteText(kAppealFirstLineRest);
  WriteLineBreak();
  WriteBodyLine(kAppealSecondLine);

  SetBackground(kBlue, kLightGrey);
  SetForeground(kWhite, kBlack);
  MoveCursor(kHeadingColumn, CursorRow());
  const int headingRow = CursorRow() + kBodyTop - 1;
  WriteText(kOrderingHeading);
  WriteLineBreak();

  SetBackground(kBlack, kBlack);
  SetForeground(kCyan, kLightGrey);
  for (std::string_view line : kVolumesParagraph) WriteBodyLine(line);
  WriteLineBreak();
  for (std::string_view line : kHowToOrderParagraph) WriteBodyLine(line);
  WriteLineBreak();

  // The offer's first row fills the window; the second ends with a line end.
  SetForeground(kWhite, kWhite);
  WriteText(kOfferLabel);
  SetForeground(kCyan, kLightGrey);
  WriteText(kOfferFirstLine);
  WriteText(kOfferSecondLine);
  SetForeground(kLightRed, kLightBlue);
  WriteText(kOfferPhrase);
  SetForeground(kCyan, kLightGrey);
  WriteText(kOfferClose);
  WriteLineBreak();
  WriteLineBreak();

  WriteText(kPayableTo);
  SetForeground(kYellow, kWhite);
  WriteText(kPayeeName);
  WriteLineBreak();
  MoveCursor(37, CursorRow());
  WriteText(kPostalAddress[0]);
  WriteLineBreak();
  MoveCursor(37, CursorRow());
  WriteText(kPostalAddress[1]);
  MoveCursor(1, CursorRow());
  SetForeground(kCyan, kLightGrey);
  WriteText(kPhoneLabel);
  SetForeground(kYellow, kWhite);
  WriteText(kPhoneNumber);
  SetForeground(kGreen, kLightGrey);
  WriteAt(66, 22, kThankYou);
  WriteAt(66, 23, kSignature);
  return headingRow;
}

}  // namespace

void ShowOrdering(bool atStart) {
  DrawFrame();
  const int headingRow = DrawBody(atStart);

  SetWindow(1, 1, kScreenColumns, kScreenRows);
  SetBackground(kRed, kLightGrey);
  MoveCursor(32, 25);
  if (atStart) Pause(4000);
  // Keys pressed while the screen was drawn, or during the pause, are void.
  FlushKeyboard();
  SetForeground(kBlinkingLightBlue, kBlinkingBlack);
  WriteText(cp437::kRightTriangle);
  SetForeground(kBlack, kBlack);
  WriteText(kOrderingKeyPrompt);
  SetForeground(kBlinkingLightBlue, kBlinkingBlack);
  WriteText(cp437::kLeftTriangle);

  do {
    SetBackground(kBlue, kLightGrey);
    if (!atStart) {
      SetForeground(static_cast<std::uint8_t>(NextCycleColour()), kBlack);
      MoveCursor(kHeadingColumn + kBodyLeft - 1, headingRow);
      WriteText(kOrderingHeading);
    }
  } while (!KeyWaiting());
  const std::uint8_t key = ReadKeyChar();
  if (key == 'q') {
    SetCursorShape(kCursorNormal);
    Terminate(0);
  }
  Click();
  FlushKeyboard();
}

void ShowCatalogue() {
  SetForeground(kLightGrey, kLightGrey);
  SetBorder(kBlack);
  SetBackground(kBlack, kBlack);
  ClearWindow();
  WriteAt(29, 1, kVolumeTitle);
  WriteAt(26, 2, kProductionLine);
  MoveCursor(1, CursorRow() + 2);
  WriteText(kCatalogueHeading);
  WriteLineBreak();
  WriteLineBreak();
  for (const CatalogueEntry& entry : kCatalogueEntries) {
    WriteText(entry.firstLine);
    if (static_cast<int>(entry.firstLine.size()) < kScreenColumns) WriteLineBreak();
    if (!entry.secondLine.empty()) {
      WriteText(entry.secondLine);
      WriteLineBreak();
    }
    WriteLineBreak();
  }
  WriteText(kFarewell);
  WriteLineBreak();
  WriteText(kAuthorName);
  SetCursorShape(kCursorNormal);
  FlushKeyboard();
  Terminate(0);
}

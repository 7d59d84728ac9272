#include "screens/display_prompt.h"

#include <cstdint>

#include "console/console.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "screens/screen_texts.h"

using namespace colour;

void ChooseDisplay() {
  SeedRandomFromClock();
  colourDisplay = true;
  // Still a colour display here, so the border turns red on either kind.
  SetBorder(kRed);
  SetBackground(kBlack, kBlack);
  SetForeground(kLightBlue, kLightBlue);
  ClearWindow();
  MoveCursor(26, 12);
  WriteText(kDisplayPrompt);
  SetCursorShape(kCursorBlock);
  // The block cursor rests on the default answer, the final "C".
  MoveCursor(CursorColumn() - 1, CursorRow());
  FlushKeyboard();
  // The player's timing stirs the generator, and with it the question order.
  do {
    RandomBelow(32767);
  } while (!KeyWaiting());
  const std::uint8_t key = ReadKeyChar();
  Click();
  if (key == 'M' || key == 'm') colourDisplay = false;
  FlushKeyboard();
  SetBorder(kBlack);
  SetCursorShape(kCursorHidden);
}

#include "screens/display_prompt.h"

#include "console/console.h"
#include "console/primitives.h"

void ChooseDisplay() {
  SeedRandomFromClock();
  colourDisplay = true;
}

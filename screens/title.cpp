#include "screens/title.h"

#include "console/console.h"
#include "console/primitives.h"

void ShowTitle() { SelectTextMode(colourDisplay); }

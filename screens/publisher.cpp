#include "screens/publisher.h"

#include "console/console.h"

void ShowOrdering(bool) {}
void ShowCatalogue() { Terminate(0); }

#include "game/board.h"

#include "console/console.h"

void DrawBoard() { ClearWindow(); }
void ShowStatus() {}

#pragma once

// The ordering-information screen, before the game (atStart) and after it.
void ShowOrdering(bool atStart);
// The catalogue of the author's other programs; ends the program.
[[noreturn]] void ShowCatalogue();

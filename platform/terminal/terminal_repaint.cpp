#include "platform/terminal/terminal_ncurses.h"

// In a file of its own, so that a program can link its own answer instead.
bool PresenterRepaintsEverything() {
  return false;
}

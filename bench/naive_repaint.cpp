// Linked into the naive baseline only: every refresh repaints the whole
// terminal instead of sending the cells that changed. Defined here, it takes
// the place of the library's wrefresh (which is wnoutrefresh plus doupdate),
// so the presenter itself stays the same code as in the real program.

#include <curses.h>

extern "C" int wrefresh(WINDOW* window) {
  clearok(curscr, TRUE);
  if (wnoutrefresh(window) == ERR) return ERR;
  return doupdate();
}

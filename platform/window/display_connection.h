#pragma once

// The window's connection to its display, for a wait in the kernel that
// wakes when the display has something to say. Apart from the window's code,
// as the X headers define many plain words (Screen among them) as macros and
// types.

#include <SDL.h>

#include <ctime>

struct SdlLibrary;

class DisplayConnection {
 public:
  // The X connection the window was opened on; none (Usable() false) on
  // another kind of display.
  static DisplayConnection Of(const SdlLibrary& sdl, SDL_Window* window);

  bool Usable() const { return descriptor_ >= 0; }
  // Whether the display's library holds events it has read from the
  // connection (while sending or awaiting a reply), which a wait on the
  // connection would not see.
  bool EventsQueued() const;
  // Waits until the connection has input, a signal comes or the timeout
  // passes (none when null); true unless the timeout did.
  bool AwaitInput(const timespec* timeout) const;

 private:
  void* display_ = nullptr;
  int descriptor_ = -1;
};

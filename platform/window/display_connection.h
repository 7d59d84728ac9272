#pragma once

// The window's connection to its display, for a wait in the kernel that
// wakes when the display has something to say, and for sending a few
// changed pixels without waiting for the display to take them. Apart from
// the window's code, as the X headers define many plain words (Screen among
// them) as macros and types.

#include <SDL.h>

#include <ctime>

struct SdlLibrary;

class DisplayConnection {
 public:
  DisplayConnection() = default;
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;
  ~DisplayConnection();

  // Takes the X connection the window was opened on; on another kind of
  // display, Usable() stays false.
  void Open(const SdlLibrary& sdl, SDL_Window* window);
  // Lets go of what Open and FollowSurface made, before the display closes.
  void Close();

  bool Usable() const { return descriptor_ >= 0; }
  // Whether the display's library holds events it has read from the
  // connection (while sending or awaiting a reply), which a wait on the
  // connection would not see.
  bool EventsQueued() const;
  // Waits until the connection has input, a signal comes or the timeout
  // passes (none when null); true unless the timeout did.
  bool AwaitInput(const timespec* timeout) const;

  // Takes the window's surface, whose pixels Send sends; after a resize, its
  // new one.
  void FollowSurface(const SDL_Surface& surface);
  // Sends parts of the surface (rectangles in its pixels) to the window, the
  // pixels in the requests themselves: once it returns they are the
  // display's, without a wait for its reply. False, having sent nothing,
  // where the connection's image cannot take the surface's pixels as they
  // are.
  bool Send(const SDL_Rect* parts, int count);

 private:
  void FreeImage();

  void* display_ = nullptr;   // Display*
  unsigned long window_ = 0;  // Window
  void* visual_ = nullptr;    // Visual*
  int depth_ = 0;
  void* context_ = nullptr;  // GC
  void* image_ = nullptr;    // XImage*, over the surface's pixels
  int descriptor_ = -1;
};

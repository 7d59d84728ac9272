#pragma once

// The window's connection to its display, for a wait in the kernel that
// wakes when the display has something to say, and for sending a few
// changed pixels, or rectangles of one colour, without waiting for the
// display to take them. Apart from the window's code, as the X headers
// define many plain words (Screen among them) as macros and types.

#include <SDL.h>

#include <cstdint>
#include <ctime>

struct SdlLibrary;

class DisplayConnection {
 public:
  DisplayConnection() = default;
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;
  ~DisplayConnection();

  // Takes the X connection the window was opened on; on another kind of
  // display, Usable() stays false. From then on, the display's errors about
  // the window are taken as a word that it is gone (WindowGone), not as the
  // end of the program.
  void Open(const SdlLibrary& sdl, SDL_Window* window);
  // Lets go of what Open and FollowSurface made, before the display closes,
  // and gives the display's errors back to the handler they went to before
  // Open, once it has asked the display whether the window is still there.
  void Close();
  // Whether another client destroyed the window, as far as the display has
  // told.
  bool WindowGone() const;

  bool Usable() const { return descriptor_ >= 0; }
  // Whether the display's library holds events it has read from the
  // connection (while sending or awaiting a reply), which a wait on the
  // connection would not see.
  bool EventsQueued() const;
  // Waits until the connection has input, a signal comes or the timeout
  // passes (none when null); true unless the timeout did.
  bool AwaitInput(const timespec* timeout) const;

  // Takes the window's surface, whose pixels Put sends; after a resize, its
  // new one.
  void FollowSurface(const SDL_Surface& surface);
  // Whether Put can send the surface's pixels as they are, and Fill fill.
  bool CanSend() const { return image_ != nullptr; }
  // Sends a part of the surface (a rectangle in its pixels) to the window,
  // its pixels in the request itself: once the requests are flushed, they
  // are the display's, with no wait for its reply.
  void Put(const SDL_Rect& part);
  // Fills a rectangle of the window with one pixel value of the surface's
  // format, leaving the surface as it was.
  void Fill(const SDL_Rect& part, std::uint32_t pixel);
  // A store of pictures on the display's side, of the given size in pixels,
  // in place of the one before (none, when the display cannot make it);
  // whether there is one.
  bool MakeStore(int width, int height);
  // Sends a part of the surface to the store, at `at`.
  void Keep(const SDL_Rect& part, SDL_Point at);
  // Copies a part of the window's size from the store, at `from`, to the
  // window: the display draws it from what it keeps, with no pixels sent.
  void CopyKept(SDL_Point from, const SDL_Rect& part);
  // Writes the requests made to the connection, looking at its input as it
  // does: true when it read some, whose events then wait in the display's
  // libraries, unseen by EventsQueued and AwaitInput.
  bool Flush();
  // Waits until the display has carried out the requests sent.
  void AwaitDrawn();

 private:
  void FreeImage();
  void FreeStore();

  void* display_ = nullptr;   // Display*
  unsigned long window_ = 0;  // Window
  void* visual_ = nullptr;    // Visual*
  int depth_ = 0;
  void* context_ = nullptr;         // GC
  std::uint32_t contextPixel_ = 0;  // the foreground its fills take
  void* image_ = nullptr;           // XImage*, over the surface's pixels
  unsigned long store_ = 0;         // Pixmap, none when 0
  int descriptor_ = -1;
};

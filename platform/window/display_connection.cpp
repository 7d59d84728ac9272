#include "platform/window/display_connection.h"

#include <SDL_syswm.h>
#include <poll.h>

#include "platform/sdl/sdl_library.h"

DisplayConnection DisplayConnection::Of(const SdlLibrary& sdl, SDL_Window* window) {
  DisplayConnection connection;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdl.GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    connection.display_ = info.info.x11.display;
    connection.descriptor_ = ConnectionNumber(info.info.x11.display);
  }
#else
  (void)sdl;
  (void)window;
#endif
  return connection;
}

bool DisplayConnection::EventsQueued() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  // The length of the library's queue, read without a call to the server.
  return display_ != nullptr && QLength(static_cast<Display*>(display_)) > 0;
#else
  return false;
#endif
}

bool DisplayConnection::AwaitInput(const timespec* timeout) const {
  pollfd connection{descriptor_, POLLIN, 0};
  // A signal, or a failure of the connection, is for the events' reader to
  // find.
  return ppoll(&connection, 1, timeout, nullptr) != 0;
}

#include "platform/window/display_connection.h"

#include <SDL_syswm.h>
#include <X11/Xlibint.h>
#include <dlfcn.h>
#include <poll.h>
#include <xcb/xcb.h>

#include "platform/sdl/sdl_library.h"

namespace {

// The X library's calls that a send of pixels makes, from the copy SDL
// loaded (the program links none): none of them when it is not there.
struct XLibrary {
  decltype(&::XGetWindowAttributes) GetWindowAttributes = nullptr;
  decltype(&::XCreateGC) CreateGC = nullptr;
  decltype(&::XFreeGC) FreeGC = nullptr;
  decltype(&::XCreateImage) CreateImage = nullptr;
  decltype(&::XPutImage) PutImage = nullptr;
  decltype(&::XSetForeground) SetForeground = nullptr;
  decltype(&::XFillRectangle) FillRectangle = nullptr;
  decltype(&::XCreatePixmap) CreatePixmap = nullptr;
  decltype(&::XFreePixmap) FreePixmap = nullptr;
  decltype(&::XCopyArea) CopyArea = nullptr;
  decltype(&::XFlush) Flush = nullptr;
  decltype(&::XSync) Sync = nullptr;
  decltype(&::XSetErrorHandler) SetErrorHandler = nullptr;
  // For a send that only writes (XFlush reads the connection as well, two
  // calls to the kernel more): the library's own, for its extensions, and
  // how many bytes the connection has read, which tells whether the send
  // read some. None of them where a library lacks them.
  decltype(&::_XSend) Send = nullptr;
  xcb_connection_t* (*ConnectionOf)(Display*) = nullptr;  // XGetXCBConnection
  decltype(&::xcb_total_read) TotalRead = nullptr;
};

template <typename Function>
bool Load(void* handle, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

const XLibrary* X() {
  static XLibrary library;
  static const XLibrary* const loaded = []() -> const XLibrary* {
    void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    bool complete = true;
    const auto load = [&](auto& function, const char* name) {
      complete = Load(handle, function, name) && complete;
    };
    load(library.GetWindowAttributes, "XGetWindowAttributes");
    load(library.CreateGC, "XCreateGC");
    load(library.FreeGC, "XFreeGC");
    load(library.CreateImage, "XCreateImage");
    load(library.PutImage, "XPutImage");
    load(library.SetForeground, "XSetForeground");
    load(library.FillRectangle, "XFillRectangle");
    load(library.CreatePixmap, "XCreatePixmap");
    load(library.FreePixmap, "XFreePixmap");
    load(library.CopyArea, "XCopyArea");
    load(library.Flush, "XFlush");
    load(library.Sync, "XSync");
    load(library.SetErrorHandler, "XSetErrorHandler");
    // The connection's own library is loaded with the display's; the small
    // one that hands it out may not be.
    void* connections = dlopen("libX11-xcb.so.1", RTLD_LAZY);
    void* connection = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!Load(handle, library.Send, "_XSend") || connections == nullptr ||
        !Load(connections, library.ConnectionOf, "XGetXCBConnection") || connection == nullptr ||
        !Load(connection, library.TotalRead, "xcb_total_read")) {
      library.Send = nullptr;
    }
    return complete ? &library : nullptr;
  }();
  return loaded;
}

// The window whose errors tell that another client destroyed it, on its
// display; the handler the display's other errors go to; and whether such
// an error came.
struct WatchedWindow {
  Display* display = nullptr;
  Window window = 0;
  XErrorHandler previous = nullptr;
  bool gone = false;
};
WatchedWindow watched;

// The library's own handler prints the error and ends the program: an error
// about the window, once gone, is a word of its end instead.
int TakeError(Display* display, XErrorEvent* error) {
  if (display == watched.display && error->resourceid == watched.window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    watched.gone = true;
    return 0;
  }
  return watched.previous(display, error);
}

}  // namespace

DisplayConnection::~DisplayConnection() {
  Close();
}

void DisplayConnection::Open(const SdlLibrary& sdl, SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl.GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  display_ = display;
  descriptor_ = ConnectionNumber(display);
  const XLibrary* x = X();
  if (x == nullptr) return;
  // After SDL's video has put its own handler in place, which stays the one
  // for every other error.
  watched = {display, info.info.x11.window, x->SetErrorHandler(TakeError), false};
  XWindowAttributes attributes;
  if (x->GetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return;
  window_ = info.info.x11.window;
  visual_ = attributes.visual;
  depth_ = attributes.depth;
  // Its foreground starts as pixel 0. A copy from the store never finds a
  // part hidden, so it asks the display for no word of exposures.
  XGCValues values{};
  values.foreground = 0;
  values.graphics_exposures = False;
  contextPixel_ = 0;
  context_ = x->CreateGC(display, window_, GCForeground | GCGraphicsExposures, &values);
}

void DisplayConnection::Close() {
  auto* display = static_cast<Display*>(display_);
  if (display == nullptr) return;
  FreeImage();
  FreeStore();
  if (context_ != nullptr) X()->FreeGC(display, static_cast<GC>(context_));
  context_ = nullptr;
  if (watched.display == display) {
    // A question about the window, answered while the handler still takes
    // its errors: a window gone while nothing was asked of it is found gone
    // too.
    XWindowAttributes attributes;
    X()->GetWindowAttributes(display, watched.window, &attributes);
    X()->SetErrorHandler(watched.previous);
    watched.display = nullptr;
  }
  display_ = nullptr;
  descriptor_ = -1;
}

bool DisplayConnection::WindowGone() const {
  return watched.gone;
}

bool DisplayConnection::EventsQueued() const {
  // The length of the library's queue, read without a call to the server.
  return display_ != nullptr && QLength(static_cast<Display*>(display_)) > 0;
}

bool DisplayConnection::AwaitInput(const timespec* timeout) const {
  pollfd connection{descriptor_, POLLIN, 0};
  // A signal, or a failure of the connection, is for the events' reader to
  // find.
  return ppoll(&connection, 1, timeout, nullptr) != 0;
}

void DisplayConnection::FollowSurface(const SDL_Surface& surface) {
  FreeImage();
  if (context_ == nullptr) return;
  XImage* image = X()->CreateImage(
      static_cast<Display*>(display_), static_cast<Visual*>(visual_), static_cast<unsigned>(depth_),
      ZPixmap, 0, static_cast<char*>(surface.pixels), static_cast<unsigned>(surface.w),
      static_cast<unsigned>(surface.h), 32, surface.pitch);
  image_ = image;
  if (image == nullptr) return;
  // The pixels in the machine's own order, as SDL lays them: the library
  // turns them for the server.
  image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
  const SDL_PixelFormat& format = *surface.format;
  if (image->bits_per_pixel != format.BytesPerPixel * 8 || image->red_mask != format.Rmask ||
      image->green_mask != format.Gmask || image->blue_mask != format.Bmask) {
    FreeImage();
  }
}

void DisplayConnection::Put(const SDL_Rect& part) {
  X()->PutImage(static_cast<Display*>(display_), window_, static_cast<GC>(context_),
                static_cast<XImage*>(image_), part.x, part.y, part.x, part.y,
                static_cast<unsigned>(part.w), static_cast<unsigned>(part.h));
}

void DisplayConnection::Fill(const SDL_Rect& part, std::uint32_t pixel) {
  auto* display = static_cast<Display*>(display_);
  if (pixel != contextPixel_) {
    X()->SetForeground(display, static_cast<GC>(context_), pixel);
    contextPixel_ = pixel;
  }
  X()->FillRectangle(display, window_, static_cast<GC>(context_), part.x, part.y,
                     static_cast<unsigned>(part.w), static_cast<unsigned>(part.h));
}

bool DisplayConnection::MakeStore(int width, int height) {
  FreeStore();
  if (context_ == nullptr || width <= 0 || height <= 0) return false;
  store_ = X()->CreatePixmap(static_cast<Display*>(display_), window_, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), static_cast<unsigned>(depth_));
  return store_ != 0;
}

void DisplayConnection::Keep(const SDL_Rect& part, SDL_Point at) {
  X()->PutImage(static_cast<Display*>(display_), store_, static_cast<GC>(context_),
                static_cast<XImage*>(image_), part.x, part.y, at.x, at.y,
                static_cast<unsigned>(part.w), static_cast<unsigned>(part.h));
}

void DisplayConnection::CopyKept(SDL_Point from, const SDL_Rect& part) {
  X()->CopyArea(static_cast<Display*>(display_), store_, window_, static_cast<GC>(context_), from.x,
                from.y, static_cast<unsigned>(part.w), static_cast<unsigned>(part.h), part.x,
                part.y);
}

void DisplayConnection::FreeStore() {
  if (store_ != 0) X()->FreePixmap(static_cast<Display*>(display_), store_);
  store_ = 0;
}

bool DisplayConnection::Flush() {
  auto* display = static_cast<Display*>(display_);
  const XLibrary* x = X();
  // While the library awaits replies of its own (its async handlers), a
  // send makes it keep a record of each request, which only a read clears.
  if (x->Send == nullptr || display->async_handlers != nullptr) {
    x->Flush(display);
    return false;
  }
  xcb_connection_t* connection = x->ConnectionOf(display);
  const std::uint64_t readBefore = x->TotalRead(connection);
  LockDisplay(display);
  x->Send(display, nullptr, 0);
  UnlockDisplay(display);
  // The send reads what the display said meanwhile, if anything, into the
  // connection's queue, where a wait on the connection does not see it.
  return x->TotalRead(connection) != readBefore;
}

void DisplayConnection::AwaitDrawn() {
  if (context_ != nullptr) X()->Sync(static_cast<Display*>(display_), False);
}

void DisplayConnection::FreeImage() {
  auto* image = static_cast<XImage*>(image_);
  image_ = nullptr;
  if (image == nullptr) return;
  // The pixels are the surface's, SDL's to free.
  image->data = nullptr;
  image->f.destroy_image(image);
}

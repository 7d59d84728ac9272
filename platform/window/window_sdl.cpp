#include "platform/window/window_sdl.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/sdl/sdl_library.h"
#include "platform/terminal/terminal_codes.h"
#include "platform/window/window_keys.h"

namespace {

// The image's height on the monitor, in its own pixels' widths.
constexpr double kShownImageHeight = kImageHeight * kPixelAspect;

bool SameLook(const Screen& a, const Screen& b) {
  return a.cells == b.cells && a.cursorScreenColumn == b.cursorScreenColumn &&
         a.cursorScreenRow == b.cursorScreenRow && a.cursorStartLine == b.cursorStartLine &&
         a.cursorEndLine == b.cursorEndLine && a.colourTextMode == b.colourTextMode &&
         a.overscanColour == b.overscanColour;
}

}  // namespace

SDL_Rect SdlWindow::ImageArea(int areaWidth, int areaHeight) {
  const double aspect = kImageWidth / kShownImageHeight;
  int width = areaWidth;
  int height = static_cast<int>(std::lround(areaWidth / aspect));
  if (height > areaHeight) {
    height = areaHeight;
    width = static_cast<int>(std::lround(areaHeight * aspect));
  }
  return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

SDL_Point SdlWindow::FirstSize(int freeWidth, int freeHeight) {
  for (int scale = 8; scale > 1; --scale) {
    const int width = kImageWidth * scale;
    const int height = static_cast<int>(std::lround(kShownImageHeight * scale));
    if (width <= freeWidth && height <= freeHeight) return {width, height};
  }
  return {kImageWidth, static_cast<int>(std::lround(kShownImageHeight))};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
  const SdlLibrary* sdl = Sdl();
  if (sdl == nullptr) {
    error = std::string("zarn-trivia cannot open its window: SDL2 (") + kSdlLibraryName +
            ", Debian: libsdl2-2.0-0) is not installed";
    return nullptr;
  }
  if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("zarn-trivia cannot open its window: ") + sdl->GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow);
  window->sdl_ = sdl;
  window->settings_ = settings;
  window->pixels_.resize(static_cast<std::size_t>(kImageWidth) * kImageHeight);

  SDL_Rect free{0, 0, 1024, 768};
  sdl->GetDisplayUsableBounds(0, &free);
  const SDL_Point size = FirstSize(free.w, free.h);
  window->window_ = sdl->CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  // Crisp pixels, and a present that never waits for the display's frame.
  sdl->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  sdl->SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (window->window_ != nullptr) window->renderer_ = sdl->CreateRenderer(window->window_, -1, 0);
  if (window->renderer_ != nullptr) {
    window->texture_ = sdl->CreateTexture(window->renderer_, SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_STREAMING, kImageWidth, kImageHeight);
  }
  if (window->texture_ == nullptr) {
    error = std::string("zarn-trivia cannot open its window: ") + sdl->GetError();
    return nullptr;
  }
  sdl->SetWindowMinimumSize(window->window_, kImageWidth / 2,
                            static_cast<int>(kShownImageHeight / 2));
  if (!settings.icon.pixels.empty()) {
    std::vector<std::uint32_t> iconPixels = settings.icon.pixels;
    if (SDL_Surface* icon = sdl->CreateRGBSurfaceWithFormatFrom(
            iconPixels.data(), settings.icon.width, settings.icon.height, 32,
            settings.icon.width * 4, SDL_PIXELFORMAT_RGB888)) {
      sdl->SetWindowIcon(window->window_, icon);
      sdl->FreeSurface(icon);
    }
  }
  sdl->SetRenderDrawColor(window->renderer_, 0, 0, 0, 255);
  sdl->RenderClear(window->renderer_);
  sdl->RenderPresent(window->renderer_);
  sdl->ShowWindow(window->window_);
  sdl->StartTextInput();
  return window;
}

SdlWindow::~SdlWindow() {
  if (texture_ != nullptr) sdl_->DestroyTexture(texture_);
  if (renderer_ != nullptr) sdl_->DestroyRenderer(renderer_);
  if (window_ != nullptr) sdl_->DestroyWindow(window_);
  if (sdl_ != nullptr) sdl_->QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Present(const Screen& screen) {
  shown_ = screen;
  presented_ = true;
  SDL_Event event;
  while (sdl_->PollEvent(&event)) Handle(event);
  DrawIfChanged();
}

bool SdlWindow::WaitForKey(Micros deadline) {
  Wait(deadline, true);
  return !queued_.empty() || breakPressed_;
}

std::optional<Key> SdlWindow::TakeKey() {
  if (queued_.empty()) {
    SDL_Event event;
    while (sdl_->PollEvent(&event)) Handle(event);
  }
  if (queued_.empty()) return std::nullopt;
  const Key key = queued_.front();
  queued_.pop_front();
  return key;
}

bool SdlWindow::TakeBreak() {
  const bool pressed = breakPressed_;
  breakPressed_ = false;
  return pressed;
}

Micros SdlWindow::Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SdlWindow::SleepUntil(Micros deadline) {
  Wait(deadline, false);
}

std::int64_t SdlWindow::TimeOfDay() {
  using namespace std::chrono;
  const auto sinceEpoch =
      duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return sinceEpoch % (24LL * 3600 * 1'000'000);
}

void SdlWindow::HoldLastScreen() {
  SDL_Event event;
  while (sdl_->PollEvent(&event)) Handle(event);
  // Keys typed before the end belong to the screens that read them.
  queued_.clear();
  breakPressed_ = false;
  if (!closed_) Wait(kForever, true);
}

void SdlWindow::Wait(Micros deadline, bool wakeOnKey) {
  for (;;) {
    SDL_Event event;
    while (sdl_->PollEvent(&event)) Handle(event);
    DrawIfChanged();
    if (closed_ || (wakeOnKey && (!queued_.empty() || breakPressed_))) return;
    const Micros now = Now();
    if (now >= deadline) return;
    const Micros wait = std::min(deadline, phaseChange_) - now;
    if (wait <= 0) continue;
    // Whole milliseconds, rounded up, so the wait never ends early.
    const int timeout = wait >= INT_MAX * 1000LL ? INT_MAX : static_cast<int>((wait + 999) / 1000);
    if (sdl_->WaitEventTimeout(&event, timeout)) Handle(event);
  }
}

void SdlWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      breakPressed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redrawDue_ = true;
      }
      break;
    case SDL_KEYDOWN: {
      const WindowKey key =
          WindowKeyOf(event.key.keysym.sym, event.key.keysym.scancode, event.key.keysym.mod);
      switch (key.action) {
        case WindowKeyAction::kBreak:
          breakPressed_ = true;
          break;
        case WindowKeyAction::kToggleFullScreen: {
          const bool full = (sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
          sdl_->SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          redrawDue_ = true;
          break;
        }
        case WindowKeyAction::kTerminalBytes:
          QueueTerminalBytes(key.bytes);
          break;
        case WindowKeyAction::kNone:
          break;
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (TextIsKey(static_cast<Uint16>(sdl_->GetModState()))) QueueTerminalBytes(event.text.text);
      break;
    default:
      break;
  }
}

void SdlWindow::QueueTerminalBytes(const std::string& bytes) {
  std::vector<TerminalInput> inputs;
  DecodeTerminalInput(bytes, true, false, inputs);
  for (const TerminalInput& input : inputs) {
    if (input.kind == TerminalInput::Kind::kKey) queued_.push_back(input.key);
    if (input.kind == TerminalInput::Kind::kBreak) breakPressed_ = true;
  }
}

void SdlWindow::DrawIfChanged() {
  if (!presented_) return;
  if (redrawDue_ || Now() >= phaseChange_ || !SameLook(shown_, drawn_)) Draw();
}

void SdlWindow::Draw() {
  const Micros now = Now();
  Render(shown_, now, settings_.render, pixels_);
  sdl_->UpdateTexture(texture_, nullptr, pixels_.data(), kImageWidth * 4);
  int width = 0, height = 0;
  sdl_->GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect area = ImageArea(width, height);
  sdl_->SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  sdl_->RenderClear(renderer_);
  sdl_->RenderCopy(renderer_, texture_, nullptr, &area);
  sdl_->RenderPresent(renderer_);
  drawn_ = shown_;
  redrawDue_ = false;
  phaseChange_ = NextPhaseChange(shown_, now, settings_.render);
  if (!settings_.framePath.empty()) WriteFrame();
}

void SdlWindow::WriteFrame() {
  const std::string partial = settings_.framePath + ".part";
  if (WritePngFile(partial, Image{kImageWidth, kImageHeight, pixels_})) {
    std::rename(partial.c_str(), settings_.framePath.c_str());
  }
}

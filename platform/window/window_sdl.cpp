#include "platform/window/window_sdl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_library.h"
#include "platform/steady_clock.h"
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
  window->rendering_.resize(window->pixels_.size());

  SDL_Rect free{0, 0, 1024, 768};
  sdl->GetDisplayUsableBounds(0, &free);
  const SDL_Point size = FirstSize(free.w, free.h);
  window->window_ =
      sdl->CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                        size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  // The window's own surface, drawn by the program and shown as it is:
  // crisp, exact pixels, and a change of one cell sends that cell alone.
  sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (window->window_ == nullptr || !window->FollowSurface()) {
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
  sdl->ShowWindow(window->window_);
  sdl->StartTextInput();
  return window;
}

SdlWindow::~SdlWindow() {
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
  return SteadyNow();
}

void SdlWindow::SleepUntil(Micros deadline) {
  Wait(deadline, false);
}

std::int64_t SdlWindow::TimeOfDay() {
  return TimeOfDayNow();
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
    if (closed_ || breakPressed_ || (wakeOnKey && !queued_.empty())) return;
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
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) surface_ = nullptr;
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
  if (surface_ == nullptr && !FollowSurface()) return;
  if (!redrawDue_ && SameLook(shown_, drawn_)) {
    // Only the phases changed: the blinking cells and the cursor's.
    const BlinkPhases phases = PhasesAt(now, settings_.render);
    int left = kScreenColumns + 1, right = 0, top = kScreenRows + 1, bottom = 0;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const bool cursorCell =
            column == shown_.cursorScreenColumn && row == shown_.cursorScreenRow;
        if (!cursorCell && !shown_.At(column, row).attribute.Blink()) continue;
        RenderCell(shown_, column, row, phases, settings_.render, pixels_);
        left = std::min(left, column);
        right = std::max(right, column);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
    }
    if (left <= right) {
      Show(kBorderWidth + (left - 1) * kCellWidth, kBorderHeight + (top - 1) * kCellHeight,
           kBorderWidth + right * kCellWidth, kBorderHeight + bottom * kCellHeight);
    }
  } else if (redrawDue_) {
    Render(shown_, now, settings_.render, pixels_);
    sdl_->FillRect(surface_, nullptr, 0);
    Show(0, 0, kImageWidth, kImageHeight);
  } else {
    // Only the box of the pixels that changed.
    Render(shown_, now, settings_.render, rendering_);
    int left = kImageWidth, right = 0, top = kImageHeight, bottom = 0;
    for (int y = 0; y < kImageHeight; ++y) {
      const std::uint32_t* was = pixels_.data() + y * kImageWidth;
      const std::uint32_t* is = rendering_.data() + y * kImageWidth;
      if (std::equal(is, is + kImageWidth, was)) continue;
      top = std::min(top, y);
      bottom = y + 1;
      int x = 0;
      while (is[x] == was[x]) ++x;
      left = std::min(left, x);
      x = kImageWidth - 1;
      while (is[x] == was[x]) --x;
      right = std::max(right, x + 1);
    }
    pixels_.swap(rendering_);
    if (left < right) Show(left, top, right, bottom);
  }
  drawn_ = shown_;
  redrawDue_ = false;
  phaseChange_ = NextPhaseChange(shown_, now, settings_.render);
  if (!settings_.framePath.empty()) WriteFrame();
}

bool SdlWindow::FollowSurface() {
  surface_ = sdl_->GetWindowSurface(window_);
  if (surface_ == nullptr) return false;
  area_ = ImageArea(surface_->w, surface_->h);
  const auto map = [](int shown, int image, std::vector<int>& imageAt, std::vector<int>& firstOf) {
    imageAt.resize(std::max(shown, 0));
    firstOf.assign(image + 1, shown);
    for (int at = shown - 1; at >= 0; --at) {
      imageAt[at] = static_cast<int>(static_cast<std::int64_t>(at) * image / shown);
      firstOf[imageAt[at]] = at;
    }
    // An image pixel no surface pixel shows (a window smaller than the
    // image) starts where the next one does.
    for (int pixel = image - 1; pixel >= 0; --pixel) {
      firstOf[pixel] = std::min(firstOf[pixel], firstOf[pixel + 1]);
    }
  };
  map(area_.w, kImageWidth, imageColumnAt_, firstColumnOf_);
  map(area_.h, kImageHeight, imageRowAt_, firstRowOf_);
  return true;
}

void SdlWindow::Show(int left, int top, int right, int bottom) {
  if (sdl_->LockSurface(surface_) != 0) return;
  const SDL_PixelFormat* format = surface_->format;
  const bool sameFormat =
      format->format == SDL_PIXELFORMAT_RGB888 || format->format == SDL_PIXELFORMAT_ARGB8888;
  const int fromX = firstColumnOf_[left], toX = firstColumnOf_[right];
  const int fromY = firstRowOf_[top], toY = firstRowOf_[bottom];
  auto* base = static_cast<std::uint8_t*>(surface_->pixels);
  std::uint32_t lastPixel = ~0u, lastMapped = 0;
  for (int y = fromY; y < toY; ++y) {
    std::uint8_t* row = base + (area_.y + y) * surface_->pitch;
    if (y > fromY && imageRowAt_[y] == imageRowAt_[y - 1] && format->BytesPerPixel == 4) {
      const std::uint8_t* above = row - surface_->pitch;
      std::copy(above + (area_.x + fromX) * 4, above + (area_.x + toX) * 4,
                row + (area_.x + fromX) * 4);
      continue;
    }
    const std::uint32_t* source = pixels_.data() + imageRowAt_[y] * kImageWidth;
    for (int x = fromX; x < toX; ++x) {
      std::uint32_t pixel = source[imageColumnAt_[x]];
      if (!sameFormat) {
        if (pixel != lastPixel) {
          lastPixel = pixel;
          lastMapped = sdl_->MapRGB(format, pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
        }
        pixel = lastMapped;
      }
      std::uint8_t* at = row + (area_.x + x) * format->BytesPerPixel;
      if (format->BytesPerPixel == 4) {
        *reinterpret_cast<std::uint32_t*>(at) = pixel | (sameFormat ? 0xFF000000u : 0);
      } else {
        std::memcpy(at, &pixel, format->BytesPerPixel);
      }
    }
  }
  sdl_->UnlockSurface(surface_);
  const SDL_Rect changed{area_.x + fromX, area_.y + fromY, toX - fromX, toY - fromY};
  if (left == 0 && top == 0 && right == kImageWidth && bottom == kImageHeight) {
    sdl_->UpdateWindowSurface(window_);
  } else {
    sdl_->UpdateWindowSurfaceRects(window_, &changed, 1);
  }
}

void SdlWindow::WriteFrame() {
  const std::string partial = settings_.framePath + ".part";
  if (WritePngFile(partial, Image{kImageWidth, kImageHeight, pixels_})) {
    std::rename(partial.c_str(), settings_.framePath.c_str());
  }
}

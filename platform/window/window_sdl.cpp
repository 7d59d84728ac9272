#include "platform/window/window_sdl.h"

#include <signal.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "console/shown_text.h"
#include "platform/environment.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/stderr_muted.h"
#include "platform/steady_clock.h"
#include "platform/terminal/terminal_codes.h"
#include "platform/window/window_keys.h"

namespace {

// Sent in the requests to the display up to this many bytes, through SDL's
// shared memory beyond.
constexpr std::size_t kMostBytesSentInRequests = 256 * 1024;

// The image's height on the monitor, in its own pixels' widths.
constexpr double kShownImageHeight = kImageHeight * kPixelAspect;

// SDL's drivers that draw into memory alone, taken when no display answers,
// unless the user names one in SDL_VIDEODRIVER.
bool ShowsNothing(const char* driver) {
  if (EnvironmentSet("SDL_VIDEODRIVER")) return false;
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

std::string NoDisplayMessage() {
  const char* display = EnvironmentSet("DISPLAY")           ? std::getenv("DISPLAY")
                        : EnvironmentSet("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY")
                                                            : nullptr;
  if (display == nullptr)
    return "zarn-trivia cannot open its window: no display (DISPLAY is not set)";
  return "zarn-trivia cannot open its window: the display '" + ShownArgument(display) +
         "' does not answer";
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
  for (int scale = 8; scale >= 1; --scale) {
    const int width = kImageWidth * scale;
    const int height = static_cast<int>(std::lround(kShownImageHeight * scale));
    if (width <= freeWidth && height <= freeHeight) return {width, height};
  }
  // A display smaller than the image at its own size: as much as fits.
  const SDL_Rect fitting = ImageArea(std::max(freeWidth, 1), std::max(freeHeight, 1));
  return {fitting.w, fitting.h};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
  const SdlLibrary* sdl = Sdl();
  if (sdl == nullptr) {
    error = std::string("zarn-trivia cannot open its window: SDL2 (") + kSdlLibraryName +
            ", Debian: libsdl2-2.0-0) is not installed";
    return nullptr;
  }
  // SDL's video makes SIGTERM, as SIGINT, a quit event, which the game
  // takes for Ctrl-C: SIGTERM gets back the action it had, so a program told
  // to end ends by that signal, as in the terminal.
  struct sigaction terminate {};
  sigaction(SIGTERM, nullptr, &terminate);
  bool started = false;
  {
    const StderrMuted muted;
    started = sdl->InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  sigaction(SIGTERM, &terminate, nullptr);
  if (!started) {
    error = std::string("zarn-trivia cannot open its window: ") + sdl->GetError();
    return nullptr;
  }
  if (ShowsNothing(sdl->GetCurrentVideoDriver())) {
    // Where no display answers, SDL takes a driver that shows nothing, and
    // the game would wait for keys no one can press.
    sdl->QuitSubSystem(SDL_INIT_VIDEO);
    error = NoDisplayMessage();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow);
  window->sdl_ = sdl;
  window->settings_ = settings;
  window->pixels_.resize(static_cast<std::size_t>(kImageWidth) * kImageHeight);
  if (!settings.drawLogPath.empty())
    window->drawLog_ = std::fopen(settings.drawLogPath.c_str(), "a");

  SDL_Rect free{0, 0, 1024, 768};
  sdl->GetDisplayUsableBounds(0, &free);
  const SDL_Point size = FirstSize(free.w, free.h);
  window->window_ =
      sdl->CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                        size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  // The window's own surface, drawn by the program and shown as it is:
  // crisp, exact pixels, and a change of one cell sends that cell alone.
  sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (window->window_ != nullptr) window->connection_.Open(*sdl, window->window_);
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
  if (drawLog_ != nullptr) std::fclose(drawLog_);
  connection_.Close();
  // SDL's teardown of a window another client destroyed reads the window's
  // state from requests the display refuses, may take it for mapped, and
  // then waits for its unmapping forever: it is left to the end of the
  // process, SDL's video with it.
  if (connection_.WindowGone()) return;
  if (window_ != nullptr) sdl_->DestroyWindow(window_);
  if (sdl_ != nullptr) sdl_->QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Present(const Screen& screen) {
  // Row by row: a present of a few changed cells copies their rows alone.
  if (TakeImage(screen, shown_, rowsWritten_)) shownChanged_ = true;
  presented_ = true;
  DrawIfChanged();
}

bool SdlWindow::WaitForKey(Micros deadline) {
  Wait(deadline, true);
  return !queued_.empty() || breakPressed_;
}

std::optional<Key> SdlWindow::TakeKey() {
  if (queued_.empty()) TakeEvents();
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
  eventsMayWait_ = true;
  TakeEvents();
  // Keys typed before the end belong to the screens that read them.
  queued_.clear();
  breakPressed_ = false;
  if (!closed_) Wait(kForever, true);
}

void SdlWindow::Wait(Micros deadline, bool wakeOnKey) {
  for (;;) {
    TakeEvents();
    DrawIfChanged();
    // A window another client destroyed ends the game as a close does.
    if (!closed_ && connection_.WindowGone()) closed_ = breakPressed_ = true;
    if (closed_ || breakPressed_ || (wakeOnKey && !queued_.empty())) return;
    const Micros now = Now();
    if (now >= deadline) return;
    const Micros wakeAt = std::min(deadline, phaseChange_);
    AwaitEvents(wakeAt == kForever ? kForever : std::max<Micros>(wakeAt - now, 0));
  }
}

void SdlWindow::TakeEvents() {
  if (connection_.Usable() && !eventsMayWait_ && !connection_.EventsQueued()) {
    // As in the terminal, a look made a moment ago stands (a poll right
    // after a pause, or after a draw whose send read the connection dry).
    if (Now() - lastLookAt_ < kFreshLook) return;
    const timespec none{};
    const bool input = connection_.AwaitInput(&none);
    lastLookAt_ = Now();
    if (!input) return;
  }
  // SDL reads them through the display's library until its queue and the
  // connection have none left.
  eventsMayWait_ = false;
  SDL_Event event;
  while (sdl_->PollEvent(&event)) Handle(event);
  lastLookAt_ = Now();
}

void SdlWindow::AwaitEvents(Micros timeout) {
  if (connection_.Usable()) {
    // Events that a draw's reply brought along wait in the library's queue,
    // not on the connection. A signal's event is made when the events are
    // next taken.
    const timespec wait{static_cast<time_t>(timeout / 1'000'000),
                        static_cast<long>(timeout % 1'000'000) * 1000};
    if (eventsMayWait_ || connection_.EventsQueued() ||
        connection_.AwaitInput(timeout == kForever ? nullptr : &wait)) {
      eventsMayWait_ = true;
    } else {
      lastLookAt_ = Now();
    }
    return;
  }
  // Whole milliseconds, rounded up, so the wait never ends early.
  const int milliseconds = timeout >= INT_MAX * 1000LL ? INT_MAX
                           : timeout <= 0              ? 0
                                                       : static_cast<int>((timeout + 999) / 1000);
  SDL_Event event;
  if (sdl_->WaitEventTimeout(&event, milliseconds)) Handle(event);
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
      if (drawLog_ != nullptr) std::fprintf(drawLog_, "key %lld\n", static_cast<long long>(Now()));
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
          eventsMayWait_ = true;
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
  if (redrawDue_ || shownChanged_ || Now() >= phaseChange_) Draw();
}

void SdlWindow::Draw() {
  if (surface_ == nullptr && !FollowSurface()) return;
  const Micros now = Now();
  const BlinkPhases phases = PhasesAt(now, settings_.render);
  changed_.clear();
  const bool whole = redrawDue_ || shown_.colourTextMode != drawn_.colourTextMode;
  if (whole) {
    CollectWholeImage(now);
  } else {
    // Where the display fills the parts of one colour, their pixels are
    // neither rendered nor sent (the image's are drawn anew whole when it
    // is sent whole).
    const bool fills = connection_.CanSend();
    CollectBorder(fills);
    CollectChangedCells(phases, fills);
  }
  if (!changed_.empty()) Show(whole);
  FinishDraw(now, phases, whole);
}

void SdlWindow::CollectWholeImage(Micros now) {
  Render(shown_, now, settings_.render, pixels_);
  // Black around the image, where the window's shape is not the image's.
  if (area_.w != surface_->w || area_.h != surface_->h) sdl_->FillRect(surface_, nullptr, 0);
  for (int row = 1; row <= kScreenRows; ++row) {
    bool blinks = false;
    for (int column = 1; column <= kScreenColumns; ++column) {
      blinks = blinks || CellBlinks(shown_, column, row);
    }
    rowBlinks_[row - 1] = blinks;
  }
  changed_.push_back({{0, 0, kImageWidth, kImageHeight}, std::nullopt});
}

void SdlWindow::CollectBorder(bool fills) {
  if (BorderColourOf(shown_) == BorderColourOf(drawn_)) return;
  const CellBands border{BorderColourOf(shown_), BorderColourOf(shown_), kCellHeight};
  if (!fills) RenderBorder(shown_, pixels_);
  changed_.push_back({{0, 0, kImageWidth, kBorderHeight}, border});
  changed_.push_back({{0, kBorderHeight + kTextHeight, kImageWidth, kBorderHeight}, border});
  changed_.push_back({{0, kBorderHeight, kBorderWidth, kTextHeight}, border});
  changed_.push_back(
      {{kBorderWidth + kTextWidth, kBorderHeight, kBorderWidth, kTextHeight}, border});
}

// The cells whose look changed, a run of them in a row sent together (a run
// of one look in bands of one colour, as the title's logo of full and half
// blocks, apart): those written to look otherwise, the cursor's old and new
// cell when it moved or changed shape or phase, and the blinking ones on a
// change of their phase. Rows that none of these touch are passed over
// whole.
void SdlWindow::CollectChangedCells(BlinkPhases phases, bool fills) {
  const bool cursorChanged = shown_.cursorScreenColumn != drawn_.cursorScreenColumn ||
                             shown_.cursorScreenRow != drawn_.cursorScreenRow ||
                             shown_.cursorStartLine != drawn_.cursorStartLine ||
                             shown_.cursorEndLine != drawn_.cursorEndLine;
  const bool cursorPhaseChanged = phases.cursorShown != drawnPhases_.cursorShown;
  const bool textPhaseChanged = phases.textShown != drawnPhases_.textShown;
  const auto isCursorCell = [](const Screen& screen, int column, int row) {
    return column == screen.cursorScreenColumn && row == screen.cursorScreenRow;
  };
  for (int row = 1; row <= kScreenRows; ++row) {
    const bool written = rowsWritten_[row - 1];
    const bool cursorRow = row == shown_.cursorScreenRow || row == drawn_.cursorScreenRow;
    if (!written && !(textPhaseChanged && rowBlinks_[row - 1]) &&
        !(cursorRow && (cursorChanged || cursorPhaseChanged))) {
      continue;
    }
    bool blinks = false;
    int runStart = 0;
    std::optional<CellBands> runSolid;
    for (int column = 1; column <= kScreenColumns + 1; ++column) {
      bool redraw = false;
      std::optional<CellBands> solid;
      if (column <= kScreenColumns) {
        const Cell& cell = shown_.At(column, row);
        const Cell& before = drawn_.At(column, row);
        const bool cursorCell = isCursorCell(shown_, column, row);
        const bool cursorWasHere = isCursorCell(drawn_, column, row);
        const bool cellBlinks = CellBlinks(shown_, column, row);
        blinks = blinks || cellBlinks;
        // The cursor is drawn in the cell's foreground colour, which may
        // show on it even where the cell's own look is unchanged.
        redraw =
            (cursorCell || cursorWasHere ? !(cell == before) || cursorChanged || cursorPhaseChanged
                                         : !CellsLookAlike(cell, before, shown_.colourTextMode)) ||
            (textPhaseChanged && cellBlinks);
        if (redraw) solid = SolidBandsOf(shown_, column, row, phases, settings_.render);
      }
      if (runStart != 0 && (!redraw || solid != runSolid)) {
        AddRun(row, runStart, column, runSolid, phases, fills);
        runStart = 0;
      }
      if (redraw && runStart == 0) {
        runStart = column;
        runSolid = solid;
      }
    }
    if (written) rowBlinks_[row - 1] = blinks;
  }
}

void SdlWindow::FinishDraw(Micros now, BlinkPhases phases, bool whole) {
  if (whole) {
    drawn_ = shown_;
  } else {
    CopyImage(shown_, rowsWritten_, drawn_);
  }
  rowsWritten_.fill(false);
  shownChanged_ = false;
  drawnPhases_ = phases;
  redrawDue_ = false;
  const bool screenBlinks =
      std::find(rowBlinks_.begin(), rowBlinks_.end(), true) != rowBlinks_.end();
  phaseChange_ = NextPhaseChange(shown_, screenBlinks, now, settings_.render);
  if (!settings_.framePath.empty()) {
    // The frame is what the window shows once it is written: the display
    // has drawn it by then.
    connection_.AwaitDrawn();
    WriteFrame(now);
  }
  if (drawLog_ != nullptr) LogDraw(now, whole);
}

void SdlWindow::AddRun(int row, int first, int end, const std::optional<CellBands>& solid,
                       BlinkPhases phases, bool fills) {
  const SDL_Rect area{kBorderWidth + (first - 1) * kCellWidth,
                      kBorderHeight + (row - 1) * kCellHeight, (end - first) * kCellWidth,
                      kCellHeight};
  if (solid && fills) {
    changed_.push_back({area, solid});
    return;
  }
  if (storeMade_ && end - first == 1) {
    // A cell changed alone, as a blinking cursor's or a flashing prompt's:
    // copied from the store when its look has been drawn there.
    const PlacedLook look =
        PlacedLookOf(first, row, LinesOf(shown_, first, row, phases, settings_.render));
    if (const std::optional<int> slot = cellSlots_.Find(look)) {
      changed_.push_back({area, std::nullopt, slot});
      return;
    }
    RenderCell(shown_, first, row, phases, settings_.render, pixels_);
    changed_.push_back({area, std::nullopt, cellSlots_.Take(look), true});
    return;
  }
  for (int column = first; column < end; ++column) {
    RenderCell(shown_, column, row, phases, settings_.render, pixels_);
  }
  changed_.push_back({area, solid});
}

bool SdlWindow::FollowSurface() {
  surface_ = sdl_->GetWindowSurface(window_);
  eventsMayWait_ = true;
  if (surface_ == nullptr) return false;
  connection_.FollowSurface(*surface_);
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
  // Slots for the largest cell the scale draws; their pictures are of the
  // old scale's cells no more.
  slotSize_ = {0, 0};
  for (int column = 0; column < kScreenColumns; ++column) {
    const int x = kBorderWidth + column * kCellWidth;
    slotSize_.x = std::max(slotSize_.x, firstColumnOf_[x + kCellWidth] - firstColumnOf_[x]);
  }
  for (int row = 0; row < kScreenRows; ++row) {
    const int y = kBorderHeight + row * kCellHeight;
    slotSize_.y = std::max(slotSize_.y, firstRowOf_[y + kCellHeight] - firstRowOf_[y]);
  }
  cellSlots_.Clear();
  storeMade_ = connection_.CanSend() &&
               connection_.MakeStore(kCellSlotsAcross * slotSize_.x, kCellSlotsDown * slotSize_.y);
  // Whole pixels of 32 bits, whatever the surface's own width.
  scaledRow_.resize(static_cast<std::size_t>(area_.w) * 4);
  return true;
}

void SdlWindow::Show(bool whole) {
  if (sdl_->LockSurface(surface_) != 0) return;
  const int bytesPerPixel = surface_->format->BytesPerPixel;
  // At a scale of 1 across, a surface row is the image row as it is.
  const bool imageRows =
      surface_->format->format == SDL_PIXELFORMAT_RGB888 && area_.w == kImageWidth;
  // The display fills the parts of one colour itself: their pixels are
  // neither written to the surface nor sent (every send of pixels writes
  // its own first).
  const bool fills = !whole && connection_.CanSend();
  auto* base = static_cast<std::uint8_t*>(surface_->pixels);
  sent_.clear();
  filled_.clear();
  copied_.clear();
  for (const Part& part : changed_) {
    const SDL_Rect& area = part.area;
    const int fromX = firstColumnOf_[area.x], toX = firstColumnOf_[area.x + area.w];
    const int fromY = firstRowOf_[area.y], toY = firstRowOf_[area.y + area.h];
    if (fromX >= toX || fromY >= toY) continue;
    const SDL_Rect shown{area_.x + fromX, area_.y + fromY, toX - fromX, toY - fromY};
    if (fills && part.solid) {
      // The lower band of a part's cells starts where the image shows its
      // scan line; a part of one colour (the border's among them) has none.
      const int lowerY =
          part.solid->split == kCellHeight ? toY : firstRowOf_[area.y + part.solid->split];
      if (lowerY > fromY) {
        filled_.emplace_back(SDL_Rect{shown.x, shown.y, shown.w, lowerY - fromY},
                             SurfacePixel(part.solid->upper));
      }
      if (toY > lowerY) {
        filled_.emplace_back(SDL_Rect{shown.x, area_.y + lowerY, shown.w, toY - lowerY},
                             SurfacePixel(part.solid->lower));
      }
      continue;
    }
    if (part.slot) {
      const SDL_Point slot{*part.slot % kCellSlotsAcross * slotSize_.x,
                           *part.slot / kCellSlotsAcross * slotSize_.y};
      copied_.push_back({slot, shown, part.slotNew});
      if (!part.slotNew) continue;
    } else {
      sent_.push_back(shown);
    }
    const std::size_t bytes = static_cast<std::size_t>(toX - fromX) * bytesPerPixel;
    for (int y = fromY; y < toY; ++y) {
      std::uint8_t* first =
          base + (area_.y + y) * surface_->pitch + (area_.x + fromX) * bytesPerPixel;
      const std::uint32_t* image = pixels_.data() + imageRowAt_[y] * kImageWidth;
      if (imageRows) {
        std::memcpy(first, image + fromX, bytes);
        continue;
      }
      // Each image row is scaled once, apart, and copied whole to each
      // surface row that shows it: the surface, which the display reads,
      // takes its pixels in long runs (written one by one they cost twice
      // as much).
      if (y == fromY || imageRowAt_[y] != imageRowAt_[y - 1]) ScaleRow(image, fromX, toX);
      std::memcpy(first, scaledRow_.data(), bytes);
    }
  }
  sdl_->UnlockSurface(surface_);
  sendStarted_ = Now();
  if (whole) {
    sdl_->UpdateWindowSurface(window_);
    lastLookAt_ = Now();
    return;
  }
  for (const auto& [part, pixel] : filled_) connection_.Fill(part, pixel);
  for (const Copy& copy : copied_) {
    if (copy.keep) connection_.Keep(copy.shown, copy.slot);
    connection_.CopyKept(copy.slot, copy.shown);
  }
  // A few cells go in the requests themselves, with no wait for the
  // display's reply (a second wake-up); more go through SDL, whose shared
  // memory spares copying them, and which waits until the display has read
  // them (and the fills before them).
  std::size_t bytes = 0;
  for (const SDL_Rect& part : sent_) {
    bytes += static_cast<std::size_t>(part.w) * part.h * bytesPerPixel;
  }
  if (!sent_.empty() && (bytes > kMostBytesSentInRequests || !connection_.CanSend())) {
    sdl_->UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
  } else if (!sent_.empty() || !filled_.empty() || !copied_.empty()) {
    for (const SDL_Rect& part : sent_) connection_.Put(part);
    if (connection_.Flush()) eventsMayWait_ = true;
  } else {
    return;
  }
  // Either send looks at the connection's input: SDL's reads what the
  // display said meanwhile until it has no more, the connection's own
  // finds none or takes what there is.
  lastLookAt_ = Now();
}

std::uint32_t SdlWindow::SurfacePixel(std::uint32_t colour) const {
  const SDL_PixelFormat* format = surface_->format;
  if (format->format == SDL_PIXELFORMAT_RGB888) return colour;
  return sdl_->MapRGB(format, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
}

void SdlWindow::ScaleRow(const std::uint32_t* image, int fromX, int toX) {
  const SDL_PixelFormat* format = surface_->format;
  if (format->format == SDL_PIXELFORMAT_RGB888) {
    // The surface's own pixels are the image's: 32 bits each.
    auto* out = reinterpret_cast<std::uint32_t*>(scaledRow_.data());
    for (int x = fromX; x < toX; ++x) *out++ = image[imageColumnAt_[x]];
    return;
  }
  // Another format: each colour mapped once per run of it.
  std::uint8_t* out = scaledRow_.data();
  std::uint32_t lastPixel = ~0u, lastMapped = 0;
  for (int x = fromX; x < toX; ++x) {
    const std::uint32_t pixel = image[imageColumnAt_[x]];
    if (pixel != lastPixel) {
      lastPixel = pixel;
      lastMapped = SurfacePixel(pixel);
    }
    std::memcpy(out, &lastMapped, format->BytesPerPixel);
    out += format->BytesPerPixel;
  }
}

void SdlWindow::LogDraw(Micros began, bool whole) {
  std::string characters;
  for (const Cell& cell : shown_.cells) {
    characters +=
        cell.character < 32 || cell.character == 127 ? '?' : static_cast<char>(cell.character);
  }
  std::fprintf(drawLog_, "draw %lld %lld %lld %d %s\n", static_cast<long long>(began),
               static_cast<long long>(Now() - began), static_cast<long long>(sendStarted_ - began),
               whole ? 1 : 0, characters.c_str());
  std::fflush(drawLog_);
}

void SdlWindow::WriteFrame(Micros time) {
  // Rendered whole, afresh: the window, drawn a few cells at a time, must
  // show the same.
  Image frame{kImageWidth, kImageHeight, std::vector<std::uint32_t>(pixels_.size())};
  Render(shown_, time, settings_.render, frame.pixels);
  const std::string partial = settings_.framePath + ".part";
  if (WritePngFile(partial, frame)) {
    std::rename(partial.c_str(), settings_.framePath.c_str());
  }
}

#pragma once

// The window: the PC screen drawn by the VGA renderer in an SDL2 window of
// its own (SDL reached through the run-time table), keys read from it, time
// from the steady clock. It draws only when the screen, the blink phase or
// the cursor phase changes, and sleeps in the kernel in between, until the
// display has something to say or the next change is due.

#include <SDL.h>

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.h"
#include "platform/pixels/png_image.h"
#include "platform/pixels/vga_renderer.h"
#include "platform/platform.h"
#include "platform/window/cell_slots.h"
#include "platform/window/display_connection.h"

struct SdlLibrary;

struct WindowSettings {
  RenderSettings render;
  std::string title;
  Image icon;  // none when empty
  // When set, every frame drawn is also rendered whole and written there as
  // a PNG (for the end-to-end tests, which compare it with what the window
  // shows).
  std::string framePath;
  // When set, every draw appends a line there: "draw", when it began, how
  // long it took and how long before it sent the pixels to the display
  // (microseconds of the steady clock), 1 for a draw of the whole image or
  // 0, and the screen's 2000 characters; and every key press "key" and when
  // it arrived (for the benchmarks).
  std::string drawLogPath;
};

class SdlWindow : public Display, public Keyboard, public Clock {
 public:
  // Fails with a message when SDL2 cannot be loaded or no window can be
  // opened (no display).
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
  ~SdlWindow() override;

  void Present(const Screen& screen) override;

  bool WaitForKey(Micros deadline) override;
  std::optional<Key> TakeKey() override;
  // Ctrl-C, Ctrl-Break, and the window closed (or the program asked to
  // end by a signal).
  bool TakeBreak() override;

  Micros Now() override;
  void SleepUntil(Micros deadline) override;
  std::int64_t TimeOfDay() override;

  // The last screen stays until a key is pressed or the window is closed, as
  // the PC's last screen stayed; at once when it was closed already.
  void HoldLastScreen();

  // The rectangle the image fills in a drawing area of the given size: as
  // large as fits in the monitor's 4:3 shape, centred, black around it.
  static SDL_Rect ImageArea(int areaWidth, int areaHeight);
  // The window's first size: the largest whole multiple of the image (in
  // the 4:3 shape) that fits in the given free area of the display, or on a
  // display too small for even the image itself, as much as fits.
  static SDL_Point FirstSize(int freeWidth, int freeHeight);

 private:
  SdlWindow() = default;

  // Handles events until the deadline (or, when wakeOnKey, until a key or a
  // break waits), drawing whenever the look changes.
  void Wait(Micros deadline, bool wakeOnKey);
  // Handles the events waiting: on an X display only when there may be
  // some (its connection has input, or its library or SDL holds some).
  void TakeEvents();
  // Sleeps until the display has input, a signal comes or the timeout (in
  // microseconds, kForever for none) passes; at once when events wait.
  void AwaitEvents(Micros timeout);
  void Handle(const SDL_Event& event);
  void QueueTerminalBytes(const std::string& bytes);
  void DrawIfChanged();
  // A draw collects the parts of the image that changed in changed_ (the
  // whole image, the border, runs of cells), shows them, then notes what is
  // drawn.
  void Draw();
  void CollectWholeImage(Micros now);
  void CollectBorder(bool fills);
  void CollectChangedCells(BlinkPhases phases, bool fills);
  void FinishDraw(Micros now, BlinkPhases phases, bool whole);
  // Adds to changed_ a run of changed cells in a row, from column first up
  // to end, drawing in pixels_ those whose pixels are to be sent.
  void AddRun(int row, int first, int end, const std::optional<CellBands>& solid,
              BlinkPhases phases, bool fills);
  // Takes the window's surface anew after a resize, and maps its pixels to
  // the image's.
  bool FollowSurface();
  // Copies the parts of the image that changed_ holds, scaled, to the
  // surface and sends them to the display; those of bands of one colour,
  // where the display can fill them, go as fills alone, and single cells
  // whose look the store holds as copies from it.
  void Show(bool whole);
  // A colour, 0x00RRGGBB, as a pixel of the surface's format.
  std::uint32_t SurfacePixel(std::uint32_t colour) const;
  // A row of the image, scaled and in the surface's format, from surface
  // column fromX of the image's area up to toX, into scaledRow_.
  void ScaleRow(const std::uint32_t* image, int fromX, int toX);
  void WriteFrame(Micros time);
  void LogDraw(Micros began, bool whole);

  const SdlLibrary* sdl_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, valid until a resize
  SDL_Rect area_{};                 // where the image lies on it
  // For each surface column (row) of the area, the image column (row) it
  // shows; for each image column (row), the first surface column (row)
  // showing it, and one past the last at the end.
  std::vector<int> imageColumnAt_, imageRowAt_, firstColumnOf_, firstRowOf_;
  std::vector<std::uint8_t> scaledRow_;  // one row of the area, scaled
  WindowSettings settings_;

  Screen shown_;  // the latest screen presented
  Screen drawn_;  // the screen the window shows
  bool presented_ = false;
  // Whether shown_ may draw otherwise than drawn_ does, and the rows of
  // cells presents have written since the last draw: only those are looked
  // at again.
  bool shownChanged_ = false;
  RowFlags rowsWritten_{};
  bool redrawDue_ = true;
  Micros phaseChange_ = kForever;      // when the drawn look next changes by itself
  std::vector<std::uint32_t> pixels_;  // the image, where last sent as pixels
  BlinkPhases drawnPhases_;
  // For each row of the screen drawn, whether a cell of it blinks.
  std::array<bool, kScreenRows> rowBlinks_{};
  // A part of the image a draw changed (a rectangle in its pixels), and the
  // bands of one colour its cells show, if they do; or for a single cell,
  // the store's slot that shows it, and whether its picture is still to be
  // sent there.
  struct Part {
    SDL_Rect area;
    std::optional<CellBands> solid;
    std::optional<int> slot = std::nullopt;
    bool slotNew = false;
  };
  std::vector<Part> changed_;
  // The parts of the surface a draw sends as pixels, and as fills; and those
  // it copies from the store's slots (at `slot` there), in the order of the
  // parts, as a slot may be drawn anew after a copy from it.
  std::vector<SDL_Rect> sent_;
  std::vector<std::pair<SDL_Rect, std::uint32_t>> filled_;
  struct Copy {
    SDL_Point slot;
    SDL_Rect shown;
    bool keep;  // the picture is sent to the slot first
  };
  std::vector<Copy> copied_;
  // The display's store of pictures of single cells, slots of slotSize_
  // pixels, kCellSlotsAcross a row (none while storeMade_ is unset).
  static constexpr int kCellSlotsAcross = 16;
  static constexpr int kCellSlotsDown = 8;
  CellSlots cellSlots_{kCellSlotsAcross * kCellSlotsDown};
  SDL_Point slotSize_{};
  bool storeMade_ = false;

  std::FILE* drawLog_ = nullptr;
  Micros sendStarted_ = 0;

  // While eventsMayWait_ is set, SDL may hold events a wait on the display's
  // connection would not see: the connection had input, a send read some,
  // or a call to SDL since the events were last taken may have made some.
  DisplayConnection connection_;
  bool eventsMayWait_ = true;
  Micros lastLookAt_ = 0;  // when the connection last had no input left

  std::deque<Key> queued_;
  bool breakPressed_ = false;
  bool closed_ = false;
};

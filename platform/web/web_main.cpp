// The web page's program: the game, again and again. Each game ends as the
// program does, its last screen staying on the canvas; the page's "Play
// again" starts the next one.

#include <emscripten.h>

#include <string>

#include "console/console.h"
#include "game/program.h"
#include "platform/web/web_platform.h"

extern "C" {
void zarn_game_over(int exitCode);
void zarn_wait_for_play_again();
}

static_assert(sizeof(Cell) == 2, "the page reads the cells as pairs of bytes");

namespace {

WebPlatform webPlatform;
Platform platform = webPlatform.AsPlatform();

constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;
constexpr int kMetaBit = 8;

}  // namespace

int main() {
  for (;;) {
    webPlatform.StartGame();
    int exitCode = 0;
    try {
      OpenConsole(platform);
      RunProgram();
    } catch (const ProgramTerminated& terminated) {
      exitCode = terminated.exitCode;
    }
    CloseConsole();
    zarn_game_over(exitCode);
    zarn_wait_for_play_again();
  }
}

// Called by the page.
extern "C" {

// 0: not the game's key, 1: a key, 2: the break.
EMSCRIPTEN_KEEPALIVE int zarn_web_key(const char* key, const char* code, int modifiers) {
  switch (webPlatform.KeyDown({key, code, (modifiers & kShiftBit) != 0, (modifiers & kCtrlBit) != 0,
                               (modifiers & kAltBit) != 0, (modifiers & kMetaBit) != 0})) {
    case WebInput::Kind::kNone:
      return 0;
    case WebInput::Kind::kKey:
      return 1;
    case WebInput::Kind::kBreak:
      return 2;
  }
  return 0;
}

EMSCRIPTEN_KEEPALIVE void zarn_web_settings(int noFlash, int tint) {
  webPlatform.ApplySettings({noFlash != 0, static_cast<Tint>(tint)});
  SetNoFlash(noFlash != 0);
}

EMSCRIPTEN_KEEPALIVE void zarn_web_open_audio(int sampleRate, double openedAtMs) {
  webPlatform.OpenAudio(sampleRate, static_cast<Micros>(openedAtMs * 1000.0));
}

EMSCRIPTEN_KEEPALIVE const float* zarn_web_fill_audio(int frames) {
  return webPlatform.FillAudio(frames);
}

// The keys typed that the game has not read yet.
EMSCRIPTEN_KEEPALIVE int zarn_web_keys_queued() {
  return webPlatform.KeysQueued();
}

// The speaker's tone changes so far: starts and stops.
EMSCRIPTEN_KEEPALIVE int zarn_web_tone_changes() {
  return webPlatform.ToneChanges();
}

// The monitor's pixels are this many times as high as wide: the page shows
// the canvas so.
EMSCRIPTEN_KEEPALIVE double zarn_web_pixel_aspect() {
  return kPixelAspect;
}

// The screen last shown: 2000 cells of character and attribute bytes, row
// by row; its text as UTF-8, rows joined by newlines; the cursor and border.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zarn_web_cells() {
  return reinterpret_cast<const std::uint8_t*>(webPlatform.PresentedScreen().cells.data());
}

EMSCRIPTEN_KEEPALIVE const char* zarn_web_text() {
  static std::string text;
  text = webPlatform.PresentedScreen().ToString();
  return text.c_str();
}

// The cursor's screen column and row, its start and end lines, the
// overscan colour and the text mode (1 for colour).
EMSCRIPTEN_KEEPALIVE const int* zarn_web_screen_fields() {
  static int fields[6];
  const Screen& screen = webPlatform.PresentedScreen();
  fields[0] = screen.cursorScreenColumn;
  fields[1] = screen.cursorScreenRow;
  fields[2] = screen.cursorStartLine;
  fields[3] = screen.cursorEndLine;
  fields[4] = screen.overscanColour;
  fields[5] = screen.colourTextMode ? 1 : 0;
  return fields;
}
}

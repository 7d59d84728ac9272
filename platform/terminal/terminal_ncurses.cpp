#include "platform/terminal/terminal_ncurses.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/monitor.h"
#include "console/utf8.h"
#include "platform/terminal/terminal_codes.h"
#include "platform/terminal/terminal_signals.h"

namespace {

// A sequence's bytes arrive together; an Esc alone for this long is the Esc
// key (short enough that a player does not feel it).
constexpr Micros kEscapeWait = 25'000;
// The VGA blinks characters every 32 frames at 70 Hz: 16 frames shown, 16
// hidden.
constexpr Micros kBlinkHalfPeriod = 229'000;

// The PC palette in the xterm 256-colour cube, nearest values: brown stays
// brown, not dark yellow.
constexpr std::array<int, 16> kPalette256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                             240, 63, 83, 87, 203, 207, 227, 231};
// PC colour order (1 blue, 4 red) in ANSI order (1 red, 4 blue).
constexpr std::array<int, 16> kPaletteAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// --- Terminfo output into a string ----------------------------------------

std::string* outputTarget = nullptr;

int AppendOutput(int byte) {
  outputTarget->push_back(static_cast<char>(byte));
  return byte;
}

bool IsSet(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1) && *capability != '\0';
}

const char* Capability(const char* name) {
  const char* value = tigetstr(name);
  return IsSet(value) ? value : nullptr;
}

// Appends a terminfo string, padding resolved as the terminal needs it.
void Emit(std::string& out, const char* sequence) {
  if (!IsSet(sequence)) return;
  outputTarget = &out;
  tputs(sequence, 1, AppendOutput);
  outputTarget = nullptr;
}

// Writes a terminfo string straight to the terminal, past ncurses's own
// buffer: for what ncurses does not know of, once a refresh is out.
void WriteNow(const char* sequence) {
  std::string out;
  Emit(out, sequence);
  for (std::size_t written = 0; written < out.size();) {
    const ssize_t got = write(STDOUT_FILENO, out.data() + written, out.size() - written);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    written += static_cast<std::size_t>(got);
  }
}

// --- Characters ---------------------------------------------------------

wchar_t WideLookAlike(std::uint8_t character) {
  const std::string_view utf8 = Cp437ToUtf8(character);
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  wchar_t wide = lead & (0x7F >> length);
  for (std::size_t index = 1; index < length && index < utf8.size(); ++index) {
    wide = (wide << 6) | (static_cast<unsigned char>(utf8[index]) & 0x3F);
  }
  return wide;
}

bool LocaleEncodes(wchar_t wide) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, wide, &state) != static_cast<std::size_t>(-1);
}

std::uint8_t ScreenCharacter(const Cell& cell) {
  return cell.character == 0 ? ' ' : cell.character;
}

}  // namespace

namespace {

CursesTerminal* openTerminal = nullptr;

void CloseAtExit() {
  if (openTerminal != nullptr) openTerminal->Close();
}

bool RowIsBlank(const Screen& screen, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& cell = screen.At(column, row);
    const PcLook look = PcLookOf(cell.attribute, screen.colourTextMode);
    const std::uint8_t character = ScreenCharacter(cell);
    if ((character != ' ' && character != 255) || look.background != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::Open(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "zarn-trivia needs a terminal: run it with its input and output on a terminal";
    return nullptr;
  }
  const char* termName = std::getenv("TERM");
  if (termName == nullptr || *termName == '\0') {
    error = "zarn-trivia needs to know the terminal type: TERM is not set";
    return nullptr;
  }
  // Wide characters reach the terminal in its own encoding only once the
  // locale is taken from the environment.
  std::setlocale(LC_ALL, "");
  int setupError = 0;
  if (setupterm(termName, STDOUT_FILENO, &setupError) != OK) {
    error = "zarn-trivia needs a terminal type it knows, and TERM=" + ShownText(termName, 40) +
            " is not one";
    return nullptr;
  }
  const bool placesCursor = Capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!placesCursor) {
    error = "zarn-trivia needs a terminal that can place its cursor, and TERM=" +
            ShownText(termName, 40) + " cannot";
    return nullptr;
  }
  termios shellModes{};
  tcgetattr(STDOUT_FILENO, &shellModes);
  std::string signalError;
  if (!InstallSignalHandlers(signalError)) {
    error = "zarn-trivia " + signalError;
    return nullptr;
  }
  // Ours before ncurses starts: it installs its own only where none is set,
  // and its interrupt handler would end the program with the wrong code.
  use_tioctl(TRUE);
  if (newterm(termName, stdout, stdin) == nullptr) {
    RemoveSignalHandlers();
    error = "zarn-trivia could not set up the terminal";
    return nullptr;
  }
  std::unique_ptr<CursesTerminal> terminal(new CursesTerminal());
  terminal->shellModes_ = shellModes;
  terminal->Start();
  return terminal;
}

void CursesTerminal::Start() {
  open_ = true;
  openTerminal = this;
  static bool closesAtExit = false;
  if (!closesAtExit) closesAtExit = std::atexit(CloseAtExit) == 0;
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  // Keys are read from the file descriptor here, not by ncurses, and a
  // refresh must never stop halfway for typed-ahead input.
  typeahead(-1);
  curs_set(0);
  if (has_colors()) {
    start_color();
    if (COLORS >= 0x1000000) {
      colours_ = Colours::kDirect;
    } else if (COLORS >= 256) {
      colours_ = Colours::k256;
    } else if (COLORS >= 16) {
      colours_ = Colours::kSixteen;
    } else if (COLORS >= 8) {
      colours_ = Colours::kEight;
    }
  }
  pairs_.fill(-1);
  utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  terminalBlinks_ = Capability("blink") != nullptr;
  alternateScreen_ = Capability("smcup") != nullptr;
  cursorStyles_ = Capability("Ss") != nullptr;
  for (int character = 0; character < 256; ++character) {
    const auto byte = static_cast<std::uint8_t>(character);
    Glyph& glyph = glyphs_[character];
    glyph = {WideLookAlike(byte), 0};
    if (character == 0 || character == 255) glyph.character = L' ';
    if (utf8_ || LocaleEncodes(glyph.character)) continue;
    const Cp437Fallback fallback = Cp437FallbackFor(byte);
    const chtype lineDrawing = fallback.lineDrawing != '\0'
                                   ? acs_map[static_cast<unsigned char>(fallback.lineDrawing)]
                                   : 0;
    if (lineDrawing & A_ALTCHARSET) {
      glyph = {static_cast<wchar_t>(lineDrawing & A_CHARTEXT), A_ALTCHARSET};
    } else {
      glyph = {static_cast<wchar_t>(fallback.ascii), 0};
    }
  }

  std::string restore;
  Emit(restore, Capability("sgr0"));
  Emit(restore, Capability("op"));
  Emit(restore, Capability("cnorm"));
  Emit(restore, Capability("Se"));
  Emit(restore, Capability("rmcup"));
  if (!alternateScreen_) restore += "\r\n";
  TakeTerminal(STDOUT_FILENO, shellModes_, restore);
}

CursesTerminal::~CursesTerminal() {
  Close();
}

void CursesTerminal::LeaveScreen() {
  if (cursorStyleSent_ >= 0) {
    WriteNow(Capability("Se"));
    cursorStyleSent_ = -1;
  }
  curs_set(1);
  endwin();
}

void CursesTerminal::Close(int exitCode) {
  if (!open_) return;
  open_ = false;
  if (openTerminal == this) openTerminal = nullptr;
  // A terminal that has stopped reading does not hold the end up for long.
  EndWithinGrace(exitCode);
  LeaveScreen();
  ReleaseTerminal();
  if (alternateScreen_ || TooSmall()) {
    PrintLastScreen();
  } else {
    PlacePromptBelowScreen();
  }
  std::fflush(stdout);
  RemoveSignalHandlers();
}

Micros CursesTerminal::Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t CursesTerminal::TimeOfDay() {
  using namespace std::chrono;
  auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return sinceEpoch % (24LL * 3600 * 1'000'000);
}

// --- Input ----------------------------------------------------------------

void CursesTerminal::ReadInput(Micros deadline) {
  Micros wakeAt = deadline;
  if (!input_.empty()) wakeAt = std::min(wakeAt, inputArrived_ + kEscapeWait);
  if (SelfBlinking()) wakeAt = std::min(wakeAt, (Now() / kBlinkHalfPeriod + 1) * kBlinkHalfPeriod);
  timespec timeout{};
  timespec* timeoutOrNone = nullptr;
  if (wakeAt != kForever) {
    const Micros wait = std::max<Micros>(0, wakeAt - Now());
    timeout = {static_cast<time_t>(wait / 1'000'000), static_cast<long>(wait % 1'000'000) * 1000};
    timeoutOrNone = &timeout;
  }
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
  const int ready = ppoll(watched, 2, timeoutOrNone, nullptr);
  HandleSignals();
  if (ready > 0 && (watched[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) ReadBytes();
  DecodeInput();
  FollowBlink();
}

void CursesTerminal::ReadBytes() {
  char bytes[256];
  const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
  if (got > 0) {
    input_.append(bytes, static_cast<std::size_t>(got));
    inputArrived_ = Now();
    return;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // The end of input, or an error reading it: the terminal has gone.
  throw TerminalSignal{SIGHUP};
}

void CursesTerminal::DecodeInput() {
  if (input_.empty()) return;
  const bool restMayFollow = Now() < inputArrived_ + kEscapeWait;
  std::vector<TerminalInput> inputs;
  input_.erase(0, DecodeTerminalInput(input_, utf8_, restMayFollow, inputs));
  bool suspend = false;
  for (const TerminalInput& input : inputs) {
    switch (input.kind) {
      case TerminalInput::Kind::kBreak:
        breakPressed_ = true;
        break;
      case TerminalInput::Kind::kSuspend:
        suspend = true;
        break;
      case TerminalInput::Kind::kKey:
        // A key typed while the screen cannot be shown would answer a
        // screen the player has not seen: it is dropped.
        if (!TooSmall()) queued_.push_back(input.key);
        break;
    }
  }
  if (suspend) Suspend();
}

void CursesTerminal::HandleSignals() {
  const NotedSignals noted = TakeNotedSignals();
  if (noted.ending != 0) throw TerminalSignal{noted.ending};
  if (noted.breakSent) breakPressed_ = true;
  if (noted.stop) Suspend();
  if (noted.resume) Resume();
  if (noted.resize) FollowSize();
}

// Ctrl-Z: the terminal goes back to the shell as it was, the whole job stops
// as the terminal's own suspend key would stop it, and on its return the
// screen comes back as it was.
void CursesTerminal::Suspend() {
  LeaveScreen();
  std::fflush(stdout);
  struct sigaction stop {};
  struct sigaction ours {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  kill(0, SIGTSTP);
  // The SIGCONT that brought the job back brings the screen back.
  sigaction(SIGTSTP, &ours, nullptr);
}

void CursesTerminal::Resume() {
  // After a stop from outside the shell may have put its own modes back.
  if (!isendwin()) reset_prog_mode();
  cursorStyleSent_ = -1;
  FollowSize();
}

void CursesTerminal::FollowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  clearok(curscr, TRUE);
  onScreen_ = false;
  const Screen latest = shown_;
  Present(latest);
}

bool CursesTerminal::TooSmall() const {
  return LINES < kScreenRows || COLS < kScreenColumns;
}

bool CursesTerminal::WaitForKey(Micros deadline) {
  // A poll whose deadline has passed still looks once at what the terminal sent.
  for (bool looked = false;; looked = true) {
    if ((!queued_.empty() && !TooSmall()) || breakPressed_) return true;
    if (looked && Now() >= deadline) return false;
    ReadInput(deadline);
  }
}

std::optional<Key> CursesTerminal::TakeKey() {
  if (queued_.empty() || TooSmall()) ReadInput(0);
  if (queued_.empty() || TooSmall()) return std::nullopt;
  Key key = queued_.front();
  queued_.pop_front();
  return key;
}

bool CursesTerminal::TakeBreak() {
  bool pressed = breakPressed_;
  breakPressed_ = false;
  return pressed;
}

void CursesTerminal::SleepUntil(Micros deadline) {
  while (Now() < deadline) ReadInput(deadline);
}

// --- Output ---------------------------------------------------------------

int CursesTerminal::TerminalColour(int pcColour) const {
  switch (colours_) {
    case Colours::kDirect:
      return static_cast<int>(kPaletteRgb[pcColour]);
    case Colours::k256:
      return kPalette256[pcColour];
    default:
      return kPaletteAnsi[pcColour];
  }
}

// Colour pairs are made as cells need them, never pair 0, whose colours are
// the terminal's own defaults. Eight-colour terminals have 63 pairs for the
// 64 combinations; should a screen ever need the 64th, it gets one with the
// same background.
int CursesTerminal::PairFor(int foreground, int background) {
  int& pair = pairs_[foreground * 16 + background];
  if (pair >= 0) return pair;
  if (nextPair_ < COLOR_PAIRS) {
    pair = nextPair_++;
    init_extended_pair(pair, TerminalColour(foreground), TerminalColour(background));
    return pair;
  }
  for (int other = 0; other < 16; ++other) {
    if (pairs_[other * 16 + background] >= 0) return pairs_[other * 16 + background];
  }
  return 1;
}

CursesTerminal::CellLook CursesTerminal::LookAt(int column, int row) {
  const Cell& cell = shown_.At(column, row);
  PcLook pc = PcLookOf(cell.attribute, shown_.colourTextMode);
  CellLook look;
  look.glyph = glyphs_[ScreenCharacter(cell)];
  bool hidden = false;
  if (colours_ == Colours::kNone) {
    // Without colour a lit background is reverse video and a bright
    // foreground bold, whatever their hues.
    if (pc.background != 0) {
      look.attributes |= A_REVERSE;
      hidden = pc.foreground == pc.background;
    } else {
      if (pc.foreground >= 8) look.attributes |= A_BOLD;
      hidden = pc.foreground == 0;
    }
  } else {
    if (colours_ == Colours::kEight && pc.foreground >= 8) {
      look.attributes |= A_BOLD;
      pc.foreground -= 8;
    }
    look.pair = PairFor(pc.foreground, pc.background);
    look.foreground = TerminalColour(pc.foreground);
    look.background = TerminalColour(pc.background);
  }
  if (pc.blink) {
    if (terminalBlinks_) {
      look.attributes |= A_BLINK;
    } else if (!blinkVisible_) {
      hidden = true;
    }
  }
  if (hidden) look.glyph = Glyph{};
  if (pc.underline && (look.glyph.character != L' ' || InUnderlinedRun(column, row))) {
    look.attributes |= A_UNDERLINE;
  }
  return look;
}

// The monochrome monitor underlined blank cells too; here only the blanks
// inside a run of underlined text are, or every screen cleared in blue
// would be ruled.
bool CursesTerminal::InUnderlinedRun(int column, int row) const {
  const Attribute attribute = shown_.At(column, row).attribute;
  auto textAt = [&](int step) {
    for (int other = column + step; other >= 1 && other <= kScreenColumns; other += step) {
      const Cell& cell = shown_.At(other, row);
      if (!(cell.attribute == attribute)) return false;
      if (glyphs_[ScreenCharacter(cell)].character != L' ') return true;
    }
    return false;
  };
  return textAt(-1) && textAt(1);
}

void CursesTerminal::DrawLook(int terminalRow, int terminalColumn, const CellLook& look) {
  const wchar_t text[2] = {look.glyph.character, L'\0'};
  cchar_t wide;
  setcchar(&wide, text, look.attributes | look.glyph.extraAttributes, static_cast<short>(look.pair),
           nullptr);
  mvadd_wch(terminalRow, terminalColumn, &wide);
}

// Draws the cells whose look differs from what the terminal shows. A row
// whose cells are as they were last time, none of them blinking, keeps its
// looks: working out every cell's look at every present would cost more
// than all the rest of a present.
void CursesTerminal::DrawScreen(bool everything) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const auto cells = shown_.cells.begin() + (row - 1) * kScreenColumns;
    if (!everything &&
        std::equal(cells, cells + kScreenColumns,
                   lookedAt_.cells.begin() + (row - 1) * kScreenColumns) &&
        std::none_of(cells, cells + kScreenColumns,
                     [](const Cell& cell) { return cell.attribute.Blink(); })) {
      continue;
    }
    for (int column = 1; column <= kScreenColumns; ++column) {
      const CellLook look = LookAt(column, row);
      CellLook& drawn = drawn_[(row - 1) * kScreenColumns + (column - 1)];
      if (everything || !(look == drawn)) {
        DrawLook(originRow_ + row - 1, originColumn_ + column - 1, look);
        drawn = look;
      }
    }
  }
  lookedAt_ = shown_;
}

// The margin around the screen shows the border colour, as a monitor's
// overscan did; a monochrome monitor's stays black.
void CursesTerminal::DrawMargin() {
  int background = shown_.colourTextMode ? shown_.overscanColour : 0;
  if (colours_ == Colours::kEight) background &= 7;
  CellLook blank;
  if (colours_ != Colours::kNone) blank.pair = PairFor(0, background);
  for (int row = 0; row < LINES; ++row) {
    const bool screenRow = row >= originRow_ && row < originRow_ + kScreenRows;
    for (int column = 0; column < COLS; ++column) {
      if (screenRow && column == originColumn_) column += kScreenColumns;
      if (column < COLS) DrawLook(row, column, blank);
    }
  }
}

void CursesTerminal::DrawSizeNote() {
  erase();
  const std::string needs = "Zarn Trivia needs a window of at least " +
                            std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows) +
                            ".";
  const std::string has =
      "This one is " + std::to_string(COLS) + "x" + std::to_string(LINES) + ": please enlarge it.";
  const int top = std::max(0, LINES / 2 - 1);
  int row = top;
  for (const std::string& line : {needs, has}) {
    if (row >= LINES) break;
    const int width = static_cast<int>(line.size());
    mvaddnstr(row++, std::max(0, (COLS - width) / 2), line.c_str(), COLS);
  }
  curs_set(0);
  refresh();
}

void CursesTerminal::PlaceCursor() {
  if (shown_.CursorHidden()) {
    curs_set(0);
    return;
  }
  move(originRow_ + shown_.cursorScreenRow - 1, originColumn_ + shown_.cursorScreenColumn - 1);
  // A start line of 0 fills the cell: a block; otherwise an underline.
  const bool block = shown_.cursorStartLine == 0;
  if (!cursorStyles_) {
    // Without DECSCUSR the "very visible" cursor is the nearest to a block.
    curs_set(block ? 2 : 1);
    return;
  }
  curs_set(1);
}

// After the refresh, so the shape reaches the terminal with the screen.
void CursesTerminal::SendCursorStyle() {
  if (!cursorStyles_ || shown_.CursorHidden() || TooSmall()) return;
  const int style = shown_.cursorStartLine == 0 ? 1 : 3;  // blinking, as the PC's cursor
  if (style == cursorStyleSent_) return;
  WriteNow(tiparm(Capability("Ss"), style));
  cursorStyleSent_ = style;
}

void CursesTerminal::Present(const Screen& screen) {
  const bool everything = !onScreen_ || screen.colourTextMode != shown_.colourTextMode;
  // A new border colour changes only the margin around the screen.
  const bool marginChanged = everything || screen.overscanColour != shown_.overscanColour;
  shown_ = screen;
  hasBlinkingCells_ = std::any_of(screen.cells.begin(), screen.cells.end(),
                                  [](const Cell& cell) { return cell.attribute.Blink(); });
  if (TooSmall()) {
    if (!everything) return;
    onScreen_ = true;
    DrawSizeNote();
    return;
  }
  if (!onScreen_) erase();
  originColumn_ = (COLS - kScreenColumns) / 2;
  originRow_ = (LINES - kScreenRows) / 2;
  DrawScreen(everything);
  if (marginChanged) DrawMargin();
  onScreen_ = true;
  PlaceCursor();
  refresh();
  SendCursorStyle();
}

bool CursesTerminal::SelfBlinking() const {
  return !terminalBlinks_ && hasBlinkingCells_ && onScreen_ && !TooSmall();
}

void CursesTerminal::FollowBlink() {
  if (!SelfBlinking()) return;
  const bool visible = (Now() / kBlinkHalfPeriod) % 2 == 0;
  if (visible == blinkVisible_) return;
  blinkVisible_ = visible;
  DrawScreen(false);
  PlaceCursor();
  refresh();
  SendCursorStyle();
}

// --- The end ----------------------------------------------------------------

// The rows that stay above the prompt: down to the last one written, and at
// least to the cursor, as the prompt would follow the cursor on the PC.
int CursesTerminal::RowsToKeep() const {
  int rows = shown_.cursorScreenColumn > 1 ? shown_.cursorScreenRow : shown_.cursorScreenRow - 1;
  for (int row = kScreenRows; row > rows; --row) {
    if (!RowIsBlank(shown_, row)) return row;
  }
  return std::max(rows, 0);
}

// Terminals with an alternate screen take the picture away at the end: it
// is printed again on the shell's screen, so the last screen stays above the
// shell prompt as it did on the PC.
void CursesTerminal::PrintLastScreen() {
  blinkVisible_ = true;
  std::string out;
  const int width = std::min(COLS, kScreenColumns);
  const char* reset = Capability("sgr0");
  const char* defaultColours = Capability("op");
  const char* foregroundColour = Capability("setaf");
  const char* backgroundColour = Capability("setab");
  for (int row = 1; row <= RowsToKeep(); ++row) {
    CellLook current;
    bool started = false;
    for (int column = 1; column <= width; ++column) {
      const CellLook look = LookAt(column, row);
      const attr_t attributes = look.attributes | look.glyph.extraAttributes;
      if (!started || attributes != (current.attributes | current.glyph.extraAttributes) ||
          look.pair != current.pair) {
        started = true;
        current = look;
        Emit(out, reset);
        if (look.foreground >= 0 && foregroundColour && backgroundColour) {
          Emit(out, tiparm(foregroundColour, look.foreground));
          Emit(out, tiparm(backgroundColour, look.background));
        }
        if (attributes & A_BOLD) Emit(out, Capability("bold"));
        if (attributes & A_REVERSE) Emit(out, Capability("rev"));
        if (attributes & A_UNDERLINE) Emit(out, Capability("smul"));
        if (attributes & A_BLINK) Emit(out, Capability("blink"));
        if (attributes & A_ALTCHARSET) Emit(out, Capability("smacs"));
      }
      if (look.glyph.extraAttributes & A_ALTCHARSET) {
        out.push_back(static_cast<char>(look.glyph.character));
      } else {
        char bytes[MB_LEN_MAX];
        std::mbstate_t state{};
        const std::size_t length = std::wcrtomb(bytes, look.glyph.character, &state);
        out.append(length == static_cast<std::size_t>(-1) ? "?" : std::string(bytes, length));
      }
    }
    if (current.glyph.extraAttributes & A_ALTCHARSET) Emit(out, Capability("rmacs"));
    Emit(out, reset);
    Emit(out, defaultColours);
    out += "\r\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

// Terminals without an alternate screen keep the picture: the prompt goes
// on the row below the rows that stay, on a cleared rest of the screen.
void CursesTerminal::PlacePromptBelowScreen() {
  std::string out;
  const int row = originRow_ + RowsToKeep();
  Emit(out, Capability("sgr0"));
  Emit(out, Capability("op"));
  if (row < LINES) {
    Emit(out, tiparm(Capability("cup"), row, 0));
    Emit(out, Capability("ed"));
  } else {
    Emit(out, tiparm(Capability("cup"), LINES - 1, 0));
    out += "\r\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

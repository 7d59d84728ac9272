#include "console/terminal_ncurses.h"

#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <term.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "console/console.h"

namespace {

volatile sig_atomic_t pendingSignal = 0;

void NoteSignal(int signalNumber) {
  pendingSignal = signalNumber;
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a signal must wake the input wait
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    sigaction(signalNumber, &action, nullptr);
  }
}

// The PC palette in the xterm 256-colour cube, nearest values: brown stays
// brown, not dark yellow.
constexpr std::array<short, 16> kPalette256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                               240, 63, 83, 87, 203, 207, 227, 231};
// PC colour order (1 blue, 4 red) in ANSI order (1 red, 4 blue).
constexpr std::array<short, 16> kPaletteAnsi = {0, 4,  2,  6,  1, 5,  3,  7,
                                                8, 12, 10, 14, 9, 13, 11, 15};

struct Look {
  int foreground;
  int background;
  bool blink;
  bool underline;
};

// A monochrome monitor shows black, light grey and bright white only; the
// blue foregrounds are underlined.
Look LookOf(Attribute attribute, bool colourMode) {
  Look look{attribute.Foreground(), attribute.Background(), attribute.Blink(), false};
  if (colourMode) return look;
  const int foreground = attribute.Foreground();
  look.underline = (foreground & 7) == 1;
  look.background = attribute.Background() == 7 ? 7 : 0;
  look.foreground = foreground == 0 ? 0 : (foreground >= 9 ? 15 : 7);
  return look;
}

wchar_t WideOf(std::uint8_t character) {
  std::string_view utf8 = Cp437ToUtf8(character);
  wchar_t wide = L' ';
  std::mbstate_t state{};
  if (std::mbrtowc(&wide, utf8.data(), utf8.size(), &state) > utf8.size()) return L'?';
  return wide;
}

std::uint8_t PcKeyCode(int cursesKey) {
  if (cursesKey >= KEY_F(1) && cursesKey <= KEY_F(10)) {
    return static_cast<std::uint8_t>(keycode::kF1 + (cursesKey - KEY_F(1)));
  }
  switch (cursesKey) {
    case KEY_F(11):
      return keycode::kF11;
    case KEY_F(12):
      return keycode::kF12;
    case KEY_HOME:
      return keycode::kHome;
    case KEY_UP:
      return keycode::kUp;
    case KEY_PPAGE:
      return keycode::kPageUp;
    case KEY_LEFT:
      return keycode::kLeft;
    case KEY_RIGHT:
      return keycode::kRight;
    case KEY_END:
      return keycode::kEnd;
    case KEY_DOWN:
      return keycode::kDown;
    case KEY_NPAGE:
      return keycode::kPageDown;
    case KEY_IC:
      return keycode::kInsert;
    case KEY_DC:
      return keycode::kDelete;
    default:
      return 0;
  }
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
    error = std::string("zarn-trivia does not know the terminal type \"") + termName +
            "\": set TERM to one the system knows (for example xterm-256color)";
    return nullptr;
  }
  del_curterm(cur_term);

  std::unique_ptr<CursesTerminal> terminal(new CursesTerminal());
  if (newterm(termName, stdout, stdin) == nullptr) {
    error = "zarn-trivia could not set up the terminal";
    return nullptr;
  }
  terminal->open_ = true;
  InstallSignalHandlers();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  if (has_colors()) {
    start_color();
    terminal->colourCount_ = COLORS;
  }
  return terminal;
}

CursesTerminal::~CursesTerminal() {
  Close();
}

void CursesTerminal::Close() {
  if (!open_) return;
  open_ = false;
  if (const char* reset = tigetstr("Se"); reset != nullptr && reset != (char*)-1) putp(reset);
  curs_set(1);
  endwin();
  PrintLastScreen();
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

void CursesTerminal::ReadInput(Micros deadline) {
  Micros wait = deadline - Now();
  if (wait < 0) wait = 0;
  timespec timeout{static_cast<time_t>(wait / 1'000'000),
                   static_cast<long>(wait % 1'000'000) * 1000};
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = ppoll(&input, 1, deadline == kForever ? nullptr : &timeout, nullptr);
  if (pendingSignal != 0) {
    int signalNumber = pendingSignal;
    pendingSignal = 0;
    if (signalNumber == SIGINT) {
      breakPressed_ = true;
    } else {
      throw ProgramTerminated{128 + signalNumber};
    }
  }
  if (ready <= 0) return;
  if (input.revents & (POLLHUP | POLLERR)) throw ProgramTerminated{128 + SIGHUP};
  for (int code = getch(); code != ERR; code = getch()) HandleCursesKey(code);
}

void CursesTerminal::HandleCursesKey(int code) {
  if (code == KEY_RESIZE) {
    Redraw();
    return;
  }
  if (code == 3) {
    breakPressed_ = true;
    return;
  }
  if (code == '\n' || code == KEY_ENTER) code = '\r';
  if (code == KEY_BACKSPACE) code = 8;
  if (code >= 0 && code <= 255) {
    queued_.push_back({true, static_cast<std::uint8_t>(code)});
    return;
  }
  if (std::uint8_t pcCode = PcKeyCode(code); pcCode != 0) queued_.push_back({false, pcCode});
}

bool CursesTerminal::WaitForKey(Micros deadline) {
  for (;;) {
    if (!queued_.empty() || breakPressed_) return true;
    if (Now() >= deadline) return false;
    ReadInput(deadline);
  }
}

std::optional<Key> CursesTerminal::TakeKey() {
  if (queued_.empty()) ReadInput(0);
  if (queued_.empty()) return std::nullopt;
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

void CursesTerminal::DrawCell(int column, int row, const Cell& cell) {
  Look look = LookOf(cell.attribute, shown_.colourMode);
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (colourCount_ >= 8) {
    int foreground = look.foreground;
    if (colourCount_ < 16 && foreground >= 8) {
      attributes |= A_BOLD;
      foreground -= 8;
    }
    const auto& palette = colourCount_ >= 256 ? kPalette256 : kPaletteAnsi;
    pair = static_cast<short>(1 + foreground * 16 + look.background);
    if (!pairReady_[pair]) {
      init_pair(pair, palette[foreground], palette[look.background]);
      pairReady_[pair] = true;
    }
  } else {
    if (look.background != 0) attributes |= A_REVERSE;
    if (look.foreground >= 8) attributes |= A_BOLD;
  }
  if (look.blink) attributes |= A_BLINK;
  if (look.underline) attributes |= A_UNDERLINE;
  wchar_t text[2] = {WideOf(cell.character), L'\0'};
  cchar_t wide;
  setcchar(&wide, text, attributes, pair, nullptr);
  mvadd_wch(originRow_ + row - 1, originColumn_ + column - 1, &wide);
}

void CursesTerminal::DrawMargin() {
  Cell blank{' ', Attribute::Of(0, shown_.border, false)};
  for (int row = 0; row < LINES; ++row) {
    for (int column = 0; column < COLS; ++column) {
      bool inside = row >= originRow_ && row < originRow_ + kScreenRows &&
                    column >= originColumn_ && column < originColumn_ + kScreenColumns;
      if (!inside) DrawCell(column - originColumn_ + 1, row - originRow_ + 1, blank);
    }
  }
}

void CursesTerminal::PlaceCursor() {
  if (shown_.CursorHidden()) {
    curs_set(0);
    return;
  }
  move(originRow_ + shown_.cursorRow - 1, originColumn_ + shown_.cursorColumn - 1);
  curs_set(1);
  // A start line of 0 fills the cell: a block; otherwise an underline.
  int style = shown_.cursorStartLine == 0 ? 1 : 3;
  if (style != lastCursorStyle_) {
    if (const char* set = tigetstr("Ss"); set != nullptr && set != (char*)-1) {
      putp(tiparm(set, style));
    }
    lastCursorStyle_ = style;
  }
}

void CursesTerminal::Redraw() {
  shownValid_ = false;
  Screen screen = shown_;
  Present(screen);
}

void CursesTerminal::Present(const Screen& screen) {
  const bool fullRedraw =
      !shownValid_ || screen.colourMode != shown_.colourMode || screen.border != shown_.border;
  if (LINES < kScreenRows || COLS < kScreenColumns) {
    shown_ = screen;
    shownValid_ = false;
    bkgdset(' ' | A_NORMAL);
    erase();
    std::string message = "Zarn Trivia needs a terminal of at least 80x25; this one is " +
                          std::to_string(COLS) + "x" + std::to_string(LINES) + ".";
    mvaddnstr(LINES / 2, std::max(0, (COLS - static_cast<int>(message.size())) / 2),
              message.c_str(), COLS);
    curs_set(0);
    refresh();
    return;
  }
  if (!shownValid_) erase();
  originColumn_ = (COLS - kScreenColumns) / 2;
  originRow_ = (LINES - kScreenRows) / 2;
  const Screen previous = shown_;
  shown_ = screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      if (fullRedraw || !(cell == previous.At(column, row))) DrawCell(column, row, cell);
    }
  }
  if (fullRedraw) DrawMargin();
  shownValid_ = true;
  PlaceCursor();
  refresh();
}

void CursesTerminal::PrintLastScreen() {
  // Terminals with an alternate screen take the picture away at the end;
  // print it again, so the last screen stays above the shell prompt as it did
  // on the PC.
  const char* alternate = tigetstr("smcup");
  if (alternate == nullptr || alternate == (char*)-1 || *alternate == '\0') {
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
    return;
  }
  const auto& palette = colourCount_ >= 256 ? kPalette256 : kPaletteAnsi;
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    Attribute current{0xFF};
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = shown_.At(column, row);
      if (!(cell.attribute == current) || column == 1) {
        current = cell.attribute;
        Look look = LookOf(current, shown_.colourMode);
        out += "\x1b[0";
        if (colourCount_ >= 8) {
          out += ";38;5;" + std::to_string(palette[look.foreground]);
          out += ";48;5;" + std::to_string(palette[look.background]);
        } else if (look.background != 0) {
          out += ";7";
        }
        if (look.blink) out += ";5";
        if (look.underline) out += ";4";
        out += "m";
      }
      out += Cp437ToUtf8(cell.character);
    }
    out += "\x1b[0m\r\n";
  }
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
}

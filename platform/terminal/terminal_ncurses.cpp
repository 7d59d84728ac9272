#include "platform/terminal/terminal_ncurses.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/refresh.h"
#include "console/shown_text.h"
#include "platform/steady_clock.h"
#include "platform/terminal/terminal_codes.h"

namespace {

// A sequence's bytes arrive together; an Esc alone for this long is the Esc
// key (short enough that a player does not feel it).
constexpr Micros kEscapeWait = 25'000;
// The most cells between changed ones that are written again rather than
// moved past: a move costs four bytes or more.
constexpr int kLongestGapWritten = 4;

// --- Terminfo -------------------------------------------------------------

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

// A terminfo string with its padding resolved as the terminal needs it.
std::string Expanded(const char* sequence) {
  std::string out;
  if (!IsSet(sequence)) return out;
  outputTarget = &out;
  tputs(sequence, 1, AppendOutput);
  outputTarget = nullptr;
  return out;
}

std::string CapabilityText(const char* name) {
  return Expanded(Capability(name));
}

// A string made from a number, made once per number: tiparm and tputs work a
// capability out afresh at every call, and frames ask for the same few moves,
// colours and glyphs again and again. The screen's moves at one terminal size
// number some 2,200; resizing a window by dragging its edge brings new ones at
// every size, so the strings kept are forgotten once they grow this many.
constexpr std::size_t kMostStringsRemembered = 4096;

template <typename Number>
std::function<std::string(Number)> Remembered(std::function<std::string(Number)> make) {
  return [make = std::move(make),
          known = std::make_shared<std::unordered_map<Number, std::string>>()](Number number) {
    auto found = known->find(number);
    if (found != known->end()) return found->second;
    if (known->size() >= kMostStringsRemembered) known->clear();
    return known->emplace(number, make(number)).first->second;
  };
}

std::function<std::string(int)> RememberedCapability(const char* capability) {
  return Remembered<int>([capability](int number) { return Expanded(tiparm(capability, number)); });
}

bool Flag(const char* name) {
  return tigetflag(name) > 0;
}

// The terminal's letter for a VT100 line-drawing letter, from its "acsc"
// pairs.
std::optional<char> LineDrawingLetter(const char* pairs, char vt100) {
  if (pairs == nullptr) return std::nullopt;
  for (const char* pair = pairs; pair[0] != '\0' && pair[1] != '\0'; pair += 2) {
    if (pair[0] == vt100) return pair[1];
  }
  return std::nullopt;
}

bool LocaleEncodes(char32_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(character), &state) !=
         static_cast<std::size_t>(-1);
}

std::string LocaleBytes(char32_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(character), &state);
  return length == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, length);
}

// Sends all of the bytes. Signals that come meanwhile are noted and the
// write goes on; one that ends or stops the program does so within its
// grace even if the terminal never takes the rest, and a stop made so drops
// the rest.
void WriteAll(std::string_view bytes) {
  while (!bytes.empty() && !TerminalGivenBack()) {
    const ssize_t got = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (got > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EAGAIN) {
      pollfd writable{STDOUT_FILENO, POLLOUT, 0};
      poll(&writable, 1, -1);
    } else if (!(got < 0 && errno == EINTR)) {
      return;  // the terminal has gone: the next read says so
    }
  }
}

CursesTerminal* openTerminal = nullptr;

void CloseAtExit() {
  if (openTerminal != nullptr) openTerminal->Close();
}

}  // namespace

std::unique_ptr<CursesTerminal> CursesTerminal::Open(std::string& error,
                                                     const TerminalOptions& options) {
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
    error = "zarn-trivia needs a terminal type it knows, and TERM=" + ShownArgument(termName) +
            " is not one";
    return nullptr;
  }
  if (Capability("cup") == nullptr) {
    del_curterm(cur_term);
    error = "zarn-trivia needs a terminal that can place its cursor, and TERM=" +
            ShownArgument(termName) + " cannot";
    return nullptr;
  }
  termios shellModes{};
  tcgetattr(STDOUT_FILENO, &shellModes);
  std::string signalError;
  if (!InstallSignalHandlers(signalError)) {
    del_curterm(cur_term);
    error = "zarn-trivia " + signalError;
    return nullptr;
  }
  std::unique_ptr<CursesTerminal> terminal(new CursesTerminal());
  terminal->shellModes_ = shellModes;
  terminal->Start(options);
  return terminal;
}

void CursesTerminal::Start(const TerminalOptions& options) {
  open_ = true;
  openTerminal = this;
  static bool closesAtExit = false;
  if (!closesAtExit) closesAtExit = std::atexit(CloseAtExit) == 0;

  utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  const char* setForeground = Capability("setaf");
  const char* setBackground = Capability("setab");
  look_.colours =
      setForeground && setBackground ? ColoursFor(tigetnum("colors")) : TerminalColours::kNone;
  look_.terminalBlinks = Capability("blink") != nullptr;
  look_.noFlash = options.noFlash;
  alternateScreen_ = Capability("smcup") != nullptr;
  cursorStyles_ = Capability("Ss") != nullptr;
  writesLastCell_ = !Flag("am") || Flag("xenl");

  // Row and column make one number, for the strings remembered.
  const auto moveTo =
      Remembered<std::int64_t>([moveCapability = Capability("cup")](std::int64_t place) {
        return Expanded(tiparm(moveCapability, static_cast<int>(place >> 32),
                               static_cast<int>(place & 0xFFFF'FFFF)));
      });
  strings_.moveTo = [moveTo](int row, int column) {
    return moveTo(std::int64_t{row} << 32 | static_cast<std::uint32_t>(column));
  };
  strings_.left = CapabilityText("cub1");
  if (const char* right = Capability("cuf")) strings_.right = RememberedCapability(right);
  if (const char* erase = Capability("ech")) strings_.erase = RememberedCapability(erase);
  strings_.erasesWithBackground = Flag("bce");
  strings_.movesWithAttributes = Flag("msgr");
  strings_.reset = CapabilityText("sgr0");
  if (look_.colours != TerminalColours::kNone) {
    strings_.foreground = RememberedCapability(setForeground);
    strings_.background = RememberedCapability(setBackground);
  }
  strings_.bold = CapabilityText("bold");
  strings_.reverse = CapabilityText("rev");
  strings_.underline = CapabilityText("smul");
  strings_.blink = CapabilityText("blink");
  strings_.lineDrawingOn = CapabilityText("smacs");
  strings_.lineDrawingOff = CapabilityText("rmacs");
  strings_.encode = Remembered<char32_t>(LocaleBytes);

  const char* lineDrawingPairs = strings_.lineDrawingOn.empty() ? nullptr : Capability("acsc");
  glyphs_ = MakeGlyphs(
      [this](char32_t character) { return utf8_ || LocaleEncodes(character); },
      [lineDrawingPairs](char vt100) { return LineDrawingLetter(lineDrawingPairs, vt100); });

  // Without an alternate screen a dying program's shell prompt comes on a
  // line of its own.
  TakeTerminal(STDOUT_FILENO, shellModes_, LeavingBytes() + (alternateScreen_ ? "" : "\r\n"));
  TakeModes();
  ReadSize();
  WatchInput();
  // The first present draws the whole screen, in the same write.
  EnterScreen();
}

// Keys as they are typed, Ctrl-C and Ctrl-Z among them, no echo, and no
// translation of Return; output stays as the shell had it.
void CursesTerminal::TakeModes() {
  termios modes = shellModes_;
  modes.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK | INPCK);
  modes.c_lflag &= ~(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  modes.c_cflag = (modes.c_cflag & ~CSIZE) | CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDOUT_FILENO, TCSANOW, &modes);
}

void CursesTerminal::EnterScreen() {
  writer_.Forget();
  writer_.Append(CapabilityText("smcup"));
  cursorShown_ = CursorVisibility::kUnknown;
  cursorStyleSent_ = -1;
  ShowCursor(CursorVisibility::kHidden);
  onScreen_ = false;
}

CursesTerminal::~CursesTerminal() {
  Close();
  StopWatchingInput();
}

// What puts the terminal back as the shell had it, the modes aside.
std::string CursesTerminal::LeavingBytes() const {
  std::string bytes =
      strings_.lineDrawingOff + strings_.reset + CapabilityText("op") + CapabilityText("cnorm");
  if (cursorStyles_) bytes += Expanded(tiparm(Capability("Ss"), kUsersCursorStyle));
  bytes += CapabilityText("rmcup");
  return bytes;
}

void CursesTerminal::LeaveScreen() {
  writer_.Append(LeavingBytes());
  Send();
  writer_.Forget();
  tcsetattr(STDOUT_FILENO, TCSANOW, &shellModes_);
}

void CursesTerminal::Close(int exitCode) {
  if (!open_) return;
  open_ = false;
  if (openTerminal == this) openTerminal = nullptr;
  // A terminal that has stopped reading does not hold the end up for long.
  EndWithinGrace(exitCode);
  const bool small = TooSmall();
  LeaveScreen();
  ReleaseTerminal();
  if (alternateScreen_ || small) {
    PrintLastScreen();
  } else {
    PlacePromptBelowScreen();
  }
  std::fflush(stdout);
  RemoveSignalHandlers();
}

Micros CursesTerminal::Now() {
  return SteadyNow();
}

std::int64_t CursesTerminal::TimeOfDay() {
  return TimeOfDayNow();
}

// --- Input ----------------------------------------------------------------

void CursesTerminal::ReadInput(Micros deadline) {
  const Micros now = Now();
  Micros wakeAt = deadline;
  if (!input_.empty()) wakeAt = std::min(wakeAt, inputArrived_ + kEscapeWait);
  if (SelfBlinking()) {
    wakeAt = std::min(wakeAt, NextBlinkChange(now, kTextBlinkFrames));
  }
  timespec timeout{};
  timespec* timeoutOrNone = nullptr;
  if (wakeAt != kForever) {
    const Micros wait = std::max<Micros>(0, wakeAt - now);
    timeout = {static_cast<time_t>(wait / 1'000'000), static_cast<long>(wait % 1'000'000) * 1000};
    timeoutOrNone = &timeout;
  }
  bool inputReady = false;
  bool signalled = false;
  WaitForInput(timeoutOrNone, inputReady, signalled);
  lastLookAt_ = Now();
  HandleSignals(signalled);
  if (inputReady) ReadBytes();
  DecodeInput();
  FollowBlink();
}

// The terminal and the signal wake descriptor are watched by an epoll set
// made once: a poll looks at every descriptor afresh at each wait, which
// costs a waiting screen's wake-up a good part of its time. A kernel without
// epoll_pwait2 (before 5.11) is waited on with ppoll.
void CursesTerminal::WatchInput() {
  inputWatch_ = epoll_create1(EPOLL_CLOEXEC);
  if (inputWatch_ < 0) return;
  for (const int descriptor : {STDIN_FILENO, SignalWakeDescriptor()}) {
    epoll_event watched{};
    watched.events = EPOLLIN;
    watched.data.fd = descriptor;
    if (epoll_ctl(inputWatch_, EPOLL_CTL_ADD, descriptor, &watched) != 0) {
      StopWatchingInput();
      return;
    }
  }
}

void CursesTerminal::StopWatchingInput() {
  if (inputWatch_ >= 0) close(inputWatch_);
  inputWatch_ = -1;
}

void CursesTerminal::WaitForInput(const timespec* timeout, bool& inputReady, bool& signalled) {
  constexpr unsigned kReadable = POLLIN | POLLHUP | POLLERR | POLLNVAL;
  if (inputWatch_ >= 0) {
    epoll_event events[2];
    const int ready = epoll_pwait2(inputWatch_, events, 2, timeout, nullptr);
    if (ready >= 0 || errno != ENOSYS) {
      for (int index = 0; index < ready; ++index) {
        if (events[index].data.fd == STDIN_FILENO) {
          inputReady = (events[index].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0;
        } else {
          signalled = (events[index].events & EPOLLIN) != 0;
        }
      }
      return;
    }
    StopWatchingInput();
  }
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
  const int ready = ppoll(watched, 2, timeout, nullptr);
  signalled = ready > 0 && (watched[1].revents & POLLIN);
  inputReady = ready > 0 && (watched[0].revents & kReadable);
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
  if (suspend) {
    // The stop that a SIGTSTP would have brought, with its grace.
    StopWithinGrace();
    Suspend();
  }
}

void CursesTerminal::HandleSignals(bool woken) {
  const NotedSignals noted = TakeNotedSignals(woken);
  if (noted.ending != 0) throw TerminalSignal{noted.ending};
  if (noted.breakSent) breakPressed_ = true;
  if (noted.stop) Suspend();
  if (noted.resume) Resume();
  if (noted.resize) FollowSize();
}

// Ctrl-Z or SIGTSTP, its grace started: the terminal goes back to the shell
// as it was, the whole job stops as the terminal's own suspend key would
// stop it, and the SIGCONT that brings the job back brings the screen back.
void CursesTerminal::Suspend() {
  LeaveScreen();
  StopJob();
}

void CursesTerminal::Resume() {
  // After a stop from outside, or one by the shell's own hand, the shell may
  // have put its own modes back. The terminal is the game's again before
  // its modes are, so that a program that dies between the two still puts
  // the shell's back.
  RetakeTerminal();
  TakeModes();
  EnterScreen();
  FollowSize();
}

void CursesTerminal::ReadSize() {
  winsize size{};
  TerminalSize reported{0, 0};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) reported = {size.ws_row, size.ws_col};
  const TerminalSize chosen =
      ChooseTerminalSize(reported, std::getenv("LINES"), std::getenv("COLUMNS"),
                         {tigetnum("lines"), tigetnum("cols")});
  rows_ = chosen.rows;
  columns_ = chosen.width;
}

void CursesTerminal::FollowSize() {
  ReadSize();
  onScreen_ = false;
  const Screen latest = shown_;
  Present(latest);
}

bool CursesTerminal::TooSmall() const {
  return rows_ < kScreenRows || columns_ < kScreenColumns;
}

bool CursesTerminal::WaitForKey(Micros deadline) {
  // A poll whose deadline has passed still looks once at what the terminal
  // sent, unless a look has just been made (a poll right after a pause).
  // After a look, the time is when it was made.
  Micros now = Now();
  for (bool looked = now - lastLookAt_ < kFreshLook;; looked = true, now = lastLookAt_) {
    if ((!queued_.empty() && !TooSmall()) || breakPressed_) return true;
    if (looked && now >= deadline) return false;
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
  // After a look at the input, the time is when it was made.
  for (Micros now = Now(); now < deadline && !breakPressed_; now = lastLookAt_) {
    ReadInput(deadline);
  }
}

// --- Output ---------------------------------------------------------------

void CursesTerminal::Send() {
  if (writer_.Empty()) return;
  WriteAll(writer_.Take());
}

// The whole terminal in its own background.
void CursesTerminal::ClearTerminal() {
  writer_.Reset();
  writer_.Append(CapabilityText("op"));
  const char* clear = Capability("clear");
  writer_.AppendMoving(clear ? Expanded(clear) : strings_.moveTo(0, 0) + CapabilityText("ed"));
}

// Draws the cells whose look differs from what the terminal shows. A row
// whose cells are as they were last time keeps its looks, unless the blink
// is emulated here and it has blinking cells: working out every cell's look
// at every present would cost more than all the rest of a present.
void CursesTerminal::DrawScreen(bool everything) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const auto cells = shown_.cells.begin() + (row - 1) * kScreenColumns;
    const auto lookedAtCells = lookedAt_.begin() + (row - 1) * kScreenColumns;
    if (!everything && SameCells(&*cells, &*lookedAtCells, kScreenColumns) &&
        (!hasBlinkingCells_ || std::none_of(cells, cells + kScreenColumns, [](const Cell& cell) {
          return cell.attribute.Blink();
        }))) {
      continue;
    }
    const int terminalRow = placement_.originRow + row - 1;
    CellLook* const drawn = &drawn_[(row - 1) * kScreenColumns];
    // In colour, with no blink emulated, a cell's look depends on that cell
    // alone, so an unchanged cell keeps the look it was drawn with; in
    // monochrome a cell's underline depends on its neighbours.
    const bool ownLooksOnly = !everything && shown_.colourTextMode && !hasBlinkingCells_;
    std::array<CellLook, kScreenColumns> looks;
    std::array<bool, kScreenColumns> changed;
    for (int index = 0; index < kScreenColumns; ++index) {
      if (ownLooksOnly && cells[index] == lookedAtCells[index]) {
        looks[index] = drawn[index];
        changed[index] = false;
        continue;
      }
      looks[index] = LookOfCell(shown_, index + 1, row, glyphs_, look_);
      changed[index] = everything || !(looks[index] == drawn[index]);
    }
    std::copy(cells, cells + kScreenColumns, lookedAtCells);
    // A few one-byte characters between changed cells, in the attributes of
    // the cell before them, cost less written again than a move past them.
    for (int index = 0, lastChanged = -1; index < kScreenColumns; ++index) {
      if (!changed[index]) continue;
      const int gap = index - lastChanged - 1;
      if (lastChanged >= 0 && gap > 0 && gap <= kLongestGapWritten &&
          std::all_of(
              looks.begin() + lastChanged + 1, looks.begin() + index, [&](const CellLook& look) {
                return look.glyph.character < 0x80 && SameAttributes(look, looks[lastChanged]);
              })) {
        std::fill(changed.begin() + lastChanged + 1, changed.begin() + index, true);
      }
      lastChanged = index;
    }
    for (int index = 0; index < kScreenColumns; ++index) {
      if (!changed[index]) continue;
      drawn[index] = looks[index];
      const int terminalColumn = placement_.originColumn + index;
      const bool lastColumn = terminalColumn == columns_ - 1;
      if (lastColumn && terminalRow == rows_ - 1 && !writesLastCell_) continue;
      writer_.MoveTo(terminalRow, terminalColumn);
      writer_.Put(looks[index], lastColumn);
    }
  }
}

void CursesTerminal::DrawBand() {
  const CellLook look = BorderLook(shown_, look_.colours);
  const std::vector<TerminalCell> band = BorderBand(rows_, columns_);
  for (std::size_t index = 0; index < band.size(); ++index) {
    const TerminalCell& cell = band[index];
    // The rows above and below the screen are erased but for their last
    // cell, which is written: an erase at the end of what a row holds leaves,
    // in some terminals, cells that read back as never written.
    std::size_t end = index + 1;
    while (end < band.size() && band[end].row == cell.row &&
           band[end].column == band[end - 1].column + 1) {
      ++end;
    }
    const int erased = static_cast<int>(end - index) - 1;
    if (writer_.Erases(look, erased)) {
      writer_.MoveTo(cell.row, cell.column);
      writer_.Erase(look, erased);
      index = end - 1;
    }
    const TerminalCell& written = band[index];
    const bool lastColumn = written.column == columns_ - 1;
    if (lastColumn && written.row == rows_ - 1 && !writesLastCell_) continue;
    writer_.MoveTo(written.row, written.column);
    writer_.Put(look, lastColumn);
  }
}

void CursesTerminal::DrawSizeNote() {
  ClearTerminal();
  const std::vector<std::string> note = SizeNoteLines(rows_, columns_);
  int row = std::max(0, (rows_ - static_cast<int>(note.size())) / 2);
  for (const std::string& line : note) {
    if (row >= rows_) break;
    writer_.MoveTo(row++, std::max(0, (columns_ - static_cast<int>(line.size())) / 2));
    writer_.AppendMoving(line);
  }
  ShowCursor(CursorVisibility::kHidden);
}

void CursesTerminal::ShowCursor(CursorVisibility visibility) {
  if (visibility == cursorShown_) return;
  const char* names[] = {nullptr, "civis", "cnorm", "cvvis"};
  writer_.Append(CapabilityText(names[static_cast<int>(visibility)]));
  cursorShown_ = visibility;
}

void CursesTerminal::PlaceCursor() {
  if (shown_.CursorHidden()) {
    ShowCursor(CursorVisibility::kHidden);
    return;
  }
  writer_.MoveTo(placement_.originRow + shown_.cursorScreenRow - 1,
                 placement_.originColumn + shown_.cursorScreenColumn - 1);
  // A start line of 0 fills the cell: a block; otherwise an underline.
  const bool block = shown_.cursorStartLine == 0;
  if (!cursorStyles_) {
    // Without cursor styles the "very visible" cursor is the nearest to a
    // block, but it blinks.
    ShowCursor(block && !look_.noFlash ? CursorVisibility::kVeryVisible
                                       : CursorVisibility::kNormal);
    return;
  }
  ShowCursor(CursorVisibility::kNormal);
  const int style = CursorStyleFor(shown_, look_.noFlash);
  if (style == cursorStyleSent_) return;
  writer_.Append(Expanded(tiparm(Capability("Ss"), style)));
  cursorStyleSent_ = style;
}

void CursesTerminal::Present(const Screen& screen) {
  if (PresenterRepaintsEverything()) onScreen_ = false;
  const bool everything = !onScreen_ || screen.colourTextMode != shown_.colourTextMode;
  // A new border colour changes only the band around the screen.
  const bool bandChanged = everything || screen.overscanColour != shown_.overscanColour;
  shown_ = screen;
  hasBlinkingCells_ = NeedsBlinking(screen, look_);
  if (TooSmall()) {
    if (everything) {
      onScreen_ = true;
      DrawSizeNote();
      Send();
    }
    return;
  }
  if (!onScreen_) ClearTerminal();
  placement_ = PlaceScreen(rows_, columns_);
  DrawScreen(everything);
  if (bandChanged) DrawBand();
  onScreen_ = true;
  PlaceCursor();
  Send();
}

bool CursesTerminal::SelfBlinking() const {
  return hasBlinkingCells_ && onScreen_ && !TooSmall();
}

void CursesTerminal::FollowBlink() {
  if (!SelfBlinking()) return;
  const bool visible = (FrameAt(Now()) / kTextBlinkFrames) % 2 == 0;
  if (visible == look_.blinkVisible) return;
  look_.blinkVisible = visible;
  DrawScreen(false);
  PlaceCursor();
  Send();
}

// --- The end ----------------------------------------------------------------

// Without an alternate screen the last screen stays where it is: the rows
// below what is kept of it are erased, and the shell's prompt comes there.
void CursesTerminal::PlacePromptBelowScreen() {
  const int row = placement_.originRow + RowsToKeep(shown_);
  writer_.Reset();
  writer_.Append(CapabilityText("op"));
  if (row < rows_) {
    writer_.MoveTo(row, 0);
    writer_.Append(CapabilityText("ed"));
  } else {
    writer_.MoveTo(rows_ - 1, 0);
    writer_.AppendMoving("\r\n");
  }
  Send();
}

// Terminals with an alternate screen take the picture away at the end (and
// a terminal too small never showed it whole): it is printed again on the
// shell's screen, so the last screen stays above the shell prompt as it did
// on the PC.
void CursesTerminal::PrintLastScreen() {
  LookSettings shownSteady = look_;
  shownSteady.blinkVisible = true;
  const int width = std::min(columns_, kScreenColumns);
  writer_.Forget();
  for (int row = 1; row <= RowsToKeep(shown_); ++row) {
    for (int column = 1; column <= width; ++column) {
      writer_.Put(LookOfCell(shown_, column, row, glyphs_, shownSteady));
    }
    writer_.Reset();
    writer_.Append(CapabilityText("op"));
    writer_.AppendMoving("\r\n");
  }
  Send();
}

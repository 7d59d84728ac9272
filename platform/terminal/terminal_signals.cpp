#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/signals.h"

namespace {

// Everything here is read by the handlers: plain values, written before the
// handlers can see them or as sig_atomic_t.
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t endingSignal = 0;
volatile sig_atomic_t breakSignal = 0;
volatile sig_atomic_t stopSignal = 0;
volatile sig_atomic_t continueSignal = 0;
volatile sig_atomic_t resizeSignal = 0;

// The grace's timer runs for an ending or, while none has come, for a stop.
volatile sig_atomic_t endingAfterGrace = 0;
volatile sig_atomic_t exitCodeAfterGrace = 0;
volatile sig_atomic_t stopAfterGrace = 0;
Micros grace = kSignalGrace;

volatile sig_atomic_t terminalTaken = 0;
volatile sig_atomic_t terminalGivenBack = 0;
int terminalDescriptor = -1;
termios terminalModes;
// Starts with CAN, which ends any control sequence that a discarded frame
// left unfinished.
char restoreBytes[513] = {'\x18'};
std::size_t restoreLength = 0;

struct Handled {
  int number;
  SignalRole role;
  struct sigaction previous;
};
std::vector<Handled> handled;
std::array<signed char, NSIG> roleOf{};  // SignalRole + 1, 0 for none
sigset_t sentSignals;                    // the handled signals but the faults
bool installed = false;

// Writes what it can without waiting: true when all of it went.
bool WriteWithoutWaiting(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t got = write(terminalDescriptor, bytes, length);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    length -= static_cast<std::size_t>(got);
  }
  return true;
}

// Safe in a handler. A terminal that takes no more output loses what was
// still waiting for it, so that the restoring bytes fit.
void RestoreTerminalNow() {
  if (!terminalTaken) return;
  terminalTaken = 0;
  const int flags = fcntl(terminalDescriptor, F_GETFL);
  fcntl(terminalDescriptor, F_SETFL, flags | O_NONBLOCK);
  if (!WriteWithoutWaiting(restoreBytes + 1, restoreLength)) {
    tcflush(terminalDescriptor, TCOFLUSH);
    WriteWithoutWaiting(restoreBytes, restoreLength + 1);
  }
  tcsetattr(terminalDescriptor, TCSANOW, &terminalModes);
  fcntl(terminalDescriptor, F_SETFL, flags);
}

[[noreturn]] void DieNow(int signalNumber) {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signalNumber, &defaultAction, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signalNumber);
  _exit(128 + signalNumber);
}

void StartTimer() {
  itimerval timer{};
  timer.it_value = {static_cast<time_t>(grace / 1'000'000),
                    static_cast<suseconds_t>(grace % 1'000'000)};
  setitimer(ITIMER_REAL, &timer, nullptr);
}

void StopTimer() {
  itimerval none{};
  setitimer(ITIMER_REAL, &none, nullptr);
}

// An ending gets its whole grace, even where a stop's grace was running.
void StartGrace(int exitCode) {
  if (endingAfterGrace) return;
  exitCodeAfterGrace = exitCode;
  endingAfterGrace = 1;
  StartTimer();
}

void StartStopGrace() {
  if (endingAfterGrace || stopAfterGrace) return;
  stopAfterGrace = 1;
  StartTimer();
}

void ForgetNotes() {
  breakSignal = 0;
  stopSignal = 0;
  continueSignal = 0;
  resizeSignal = 0;
}

void Wake() {
  const char wake = 1;
  [[maybe_unused]] ssize_t written = write(wakePipe[1], &wake, 1);
}

// Safe in a handler. The job stops as the terminal's suspend key would stop
// it, and its continuing is noted as a SIGCONT is: a process group that no
// shell controls ignores the stop and goes on at once.
void StopTheJob() {
  struct sigaction stop {};
  struct sigaction ours {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  kill(0, SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  continueSignal = 1;
  Wake();
}

// The stop's grace ran out while the program was held, by a write to a
// terminal that no longer reads: the handler puts the terminal back and
// stops the job itself. The timer's signal breaks that write off, and the
// program drops the rest of it and what it writes until it takes the
// terminal again.
void StopAfterGrace() {
  stopAfterGrace = 0;
  stopSignal = 0;  // made here: the input wait is not to make it again
  RestoreTerminalNow();
  terminalGivenBack = 1;
  StopTheJob();
}

void OnSignal(int signalNumber, siginfo_t* info, void*) {
  const int savedErrno = errno;
  // The grace's own timer comes from the kernel; a SIGALRM sent by someone
  // asks the program to end like any other.
  if (signalNumber == SIGALRM && info != nullptr && info->si_code == SI_KERNEL) {
    if (endingAfterGrace) {
      RestoreTerminalNow();
      if (endingSignal != 0) DieNow(endingSignal);
      _exit(exitCodeAfterGrace);
    }
    if (stopAfterGrace) StopAfterGrace();
    errno = savedErrno;
    return;
  }
  switch (static_cast<SignalRole>(roleOf[signalNumber] - 1)) {
    case SignalRole::kBreak:
      breakSignal = 1;
      StartGrace(255);
      break;
    case SignalRole::kSuspend:
      stopSignal = 1;
      StartStopGrace();
      break;
    case SignalRole::kContinue:
      continueSignal = 1;
      break;
    case SignalRole::kResize:
      resizeSignal = 1;
      break;
    case SignalRole::kEnd:
      if (endingSignal == 0) endingSignal = signalNumber;
      StartGrace(128 + signalNumber);
      break;
    case SignalRole::kFault:
      // Puts the terminal back, then hands the fault to the handler from
      // before (a sanitizer's, or the default action): a fault recurs on
      // return, a fault that was sent is sent again.
      RestoreTerminalNow();
      for (const Handled& entry : handled) {
        if (entry.number == signalNumber) sigaction(signalNumber, &entry.previous, nullptr);
      }
      if (info == nullptr || info->si_code <= 0) raise(signalNumber);
      errno = savedErrno;
      return;
  }
  Wake();
  errno = savedErrno;
}

}  // namespace

[[noreturn]] void DieBySignal(int signalNumber) {
  std::fflush(nullptr);
  DieNow(signalNumber);
}

bool InstallSignalHandlers(std::string& error) {
  if (installed) return true;
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    error = std::string("could not set up its signal handling: ") + std::strerror(errno);
    return false;
  }
  installed = true;
  handled.clear();
  sigemptyset(&sentSignals);
  for (const SignalUse& use : ProgramSignals()) {
    handled.push_back({use.number, use.role, {}});
    roleOf[use.number] = static_cast<signed char>(static_cast<int>(use.role) + 1);
    if (use.role != SignalRole::kFault) sigaddset(&sentSignals, use.number);
  }
  for (Handled& entry : handled) {
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    if (entry.role == SignalRole::kFault) action.sa_flags = SA_SIGINFO | SA_NODEFER;
    // The grace's timer breaks off the write it comes in, rather than
    // taking it up again after a stop made there.
    if (entry.number == SIGALRM) action.sa_flags = SA_SIGINFO;
    sigaction(entry.number, &action, &entry.previous);
  }
  return true;
}

void RemoveSignalHandlers() {
  if (!installed) return;
  installed = false;
  StopTimer();
  for (const Handled& entry : handled) sigaction(entry.number, &entry.previous, nullptr);
  endingAfterGrace = 0;
  stopAfterGrace = 0;
  endingSignal = 0;
  ForgetNotes();
}

int SignalWakeDescriptor() {
  return wakePipe[0];
}

NotedSignals TakeNotedSignals(bool woken) {
  char bytes[64];
  while (woken && read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
  NotedSignals noted;
  // The ending signal stays noted: the grace ends the program by it.
  noted.ending = endingSignal;
  noted.breakSent = breakSignal != 0;
  noted.stop = stopSignal != 0;
  noted.resume = continueSignal != 0;
  noted.resize = resizeSignal != 0;
  ForgetNotes();
  return noted;
}

void TakeTerminal(int descriptor, const termios& modes, std::string_view restore) {
  terminalTaken = 0;
  terminalGivenBack = 0;
  terminalDescriptor = descriptor;
  terminalModes = modes;
  restoreLength = std::min(restore.size(), sizeof restoreBytes - 1);
  std::memcpy(restoreBytes + 1, restore.data(), restoreLength);
  terminalTaken = 1;
}

void RetakeTerminal() {
  if (!terminalGivenBack) return;
  terminalGivenBack = 0;
  terminalTaken = 1;
}

void ReleaseTerminal() {
  terminalTaken = 0;
  terminalGivenBack = 0;
}

bool TerminalGivenBack() {
  return terminalGivenBack != 0;
}

void EndWithinGrace(int exitCode) {
  StartGrace(exitCode);
}

void StopWithinGrace() {
  StartStopGrace();
}

void StopJob() {
  // Neither the grace's timer nor an ending comes between the look at the
  // stop and the timer's end.
  sigset_t before;
  sigprocmask(SIG_BLOCK, &sentSignals, &before);
  const bool due = stopAfterGrace && !endingAfterGrace;
  stopAfterGrace = 0;
  if (!endingAfterGrace) StopTimer();
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (due) StopTheJob();
}

void SetSignalGrace(Micros newGrace) {
  grace = newGrace;
}

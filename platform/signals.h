#pragma once

// The signals the program acts on, in one list: what each one means to the
// game and its terminal. Every signal whose default action ends the process
// is here, so that none ends it with the terminal left as the game set it.

#include <pthread.h>
#include <signal.h>

#include <vector>

enum class SignalRole {
  kBreak,     // SIGINT: the Ctrl-Break of the game
  kSuspend,   // SIGTSTP: the job stops, the terminal goes back to the shell
  kContinue,  // SIGCONT: the job is back, and the screen with it
  kResize,    // SIGWINCH
  kEnd,       // sent to end the program: it ends as soon as it can
  kFault,     // the program itself went wrong: it ends at once
};

struct SignalUse {
  int number;
  SignalRole role;
};

inline std::vector<SignalUse> ProgramSignals() {
  std::vector<SignalUse> uses = {
      {SIGINT, SignalRole::kBreak},     {SIGTSTP, SignalRole::kSuspend},
      {SIGCONT, SignalRole::kContinue}, {SIGWINCH, SignalRole::kResize},
      {SIGTERM, SignalRole::kEnd},      {SIGHUP, SignalRole::kEnd},
      {SIGQUIT, SignalRole::kEnd},      {SIGPIPE, SignalRole::kEnd},
      {SIGUSR1, SignalRole::kEnd},      {SIGUSR2, SignalRole::kEnd},
      {SIGALRM, SignalRole::kEnd},      {SIGVTALRM, SignalRole::kEnd},
      {SIGPROF, SignalRole::kEnd},      {SIGXCPU, SignalRole::kEnd},
      {SIGXFSZ, SignalRole::kEnd},      {SIGIO, SignalRole::kEnd},
#ifdef SIGPWR
      {SIGPWR, SignalRole::kEnd},
#endif
#ifdef SIGSTKFLT
      {SIGSTKFLT, SignalRole::kEnd},
#endif
      {SIGSEGV, SignalRole::kFault},    {SIGBUS, SignalRole::kFault},
      {SIGFPE, SignalRole::kFault},     {SIGILL, SignalRole::kFault},
      {SIGABRT, SignalRole::kFault},    {SIGTRAP, SignalRole::kFault},
      {SIGSYS, SignalRole::kFault},
  };
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
    uses.push_back({number, SignalRole::kEnd});
  }
  return uses;
}

// For a thread of the program's own (the audio thread): the signals that are
// sent to the program reach the main thread, whose waits act on them; the
// faults stay with the thread that made them.
inline void KeepSentSignalsOffThisThread() {
  sigset_t sent;
  sigemptyset(&sent);
  for (const SignalUse& use : ProgramSignals()) {
    if (use.role != SignalRole::kFault) sigaddset(&sent, use.number);
  }
  pthread_sigmask(SIG_BLOCK, &sent, nullptr);
}

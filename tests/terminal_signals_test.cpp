#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/signals.h"

namespace {

// The signals whose default action ends a Linux process.
std::vector<int> DeadlySignals() {
  std::vector<int> deadly = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,
                             SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM,
                             SIGXCPU, SIGXFSZ, SIGIO,   SIGVTALRM, SIGPROF, SIGSYS};
#ifdef SIGPWR
  deadly.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  deadly.push_back(SIGSTKFLT);
#endif
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) deadly.push_back(number);
  return deadly;
}

std::map<int, SignalRole> RolesByNumber() {
  std::map<int, SignalRole> roles;
  for (const SignalUse& use : ProgramSignals()) {
    EXPECT_TRUE(roles.emplace(use.number, use.role).second) << "signal " << use.number << " twice";
  }
  return roles;
}

bool WakeIsReadable() {
  pollfd wake{SignalWakeDescriptor(), POLLIN, 0};
  return poll(&wake, 1, 0) == 1;
}

}  // namespace

TEST(ProgramSignals, EverySignalThatWouldEndTheProgramHasARole) {
  const std::map<int, SignalRole> roles = RolesByNumber();
  for (int number : DeadlySignals()) {
    EXPECT_TRUE(roles.contains(number)) << strsignal(number);
  }
  EXPECT_EQ(roles.at(SIGINT), SignalRole::kBreak);
  EXPECT_EQ(roles.at(SIGTSTP), SignalRole::kSuspend);
  EXPECT_EQ(roles.at(SIGCONT), SignalRole::kContinue);
  EXPECT_EQ(roles.at(SIGWINCH), SignalRole::kResize);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    EXPECT_EQ(roles.at(fault), SignalRole::kFault) << strsignal(fault);
  }
  for (int sent : {SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, SIGRTMIN}) {
    EXPECT_EQ(roles.at(sent), SignalRole::kEnd) << strsignal(sent);
  }
}

// Each signal is noted for the input wait, which the wake descriptor wakes;
// none of them stops or ends the process by itself.
TEST(TerminalSignals, HandlersNoteEachSignalAndWakeTheWait) {
  std::string error;
  ASSERT_TRUE(InstallSignalHandlers(error)) << error;
  SetSignalGrace(60'000'000);
  TakeNotedSignals();

  raise(SIGINT);
  EXPECT_TRUE(WakeIsReadable());
  NotedSignals noted = TakeNotedSignals();
  EXPECT_TRUE(noted.breakSent);
  EXPECT_FALSE(noted.stop || noted.resume || noted.resize || noted.ending != 0);
  EXPECT_FALSE(WakeIsReadable());

  raise(SIGTSTP);
  noted = TakeNotedSignals();
  EXPECT_TRUE(noted.stop);
  EXPECT_FALSE(noted.breakSent || noted.resume || noted.resize);

  raise(SIGCONT);
  raise(SIGWINCH);
  noted = TakeNotedSignals();
  EXPECT_TRUE(noted.resume && noted.resize);
  EXPECT_FALSE(noted.breakSent || noted.stop);

  raise(SIGUSR1);
  raise(SIGUSR2);
  EXPECT_EQ(TakeNotedSignals().ending, SIGUSR1);
  // It stays noted: every later wait ends the same way.
  EXPECT_EQ(TakeNotedSignals().ending, SIGUSR1);

  RemoveSignalHandlers();
  SetSignalGrace(kSignalGrace);
}

// The handlers installed with a short grace, the terminal on `slave` the
// program's, in raw modes, and its output filled up as a terminal that no
// longer reads leaves it; answers a frame, whose next write will block.
std::string FillTheTerminal(int slave, const termios& shellModes) {
  std::string error;
  if (!InstallSignalHandlers(error)) _exit(1);
  SetSignalGrace(1000);
  termios raw = shellModes;
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  TakeTerminal(slave, shellModes, "RESTORE");
  std::string frame(4096, 'x');
  fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
  while (write(slave, frame.data(), frame.size()) > 0) {
  }
  fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) & ~O_NONBLOCK);
  return frame;
}

// The terminal shows the restoring bytes last, and has the shell's modes.
void ExpectRestored(int master, int slave, const termios& shellModes) {
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  std::string shown;
  char bytes[65536];
  for (ssize_t got; (got = read(master, bytes, sizeof bytes)) > 0;) shown.append(bytes, got);
  EXPECT_TRUE(shown.ends_with("RESTORE"))
      << shown.substr(std::max<std::size_t>(shown.size(), 20) - 20);
  termios now{};
  tcgetattr(slave, &now);
  EXPECT_EQ(now.c_lflag, shellModes.c_lflag);
  EXPECT_EQ(now.c_iflag, shellModes.c_iflag);
  EXPECT_EQ(now.c_oflag, shellModes.c_oflag);
}

// A terminal that takes no more output holds the program in a write: after
// the grace the handlers drop what waits for the terminal, write the
// restoring bytes, put the modes back and end the program by the signal.
TEST(TerminalSignalsDeathTest, AStalledTerminalIsRestoredAndTheProgramEndsByTheSignal) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios shellModes{};
  tcgetattr(slave, &shellModes);
  EXPECT_EXIT(
      {
        const std::string frame = FillTheTerminal(slave, shellModes);
        raise(SIGTERM);
        for (;;) [[maybe_unused]] ssize_t written = write(slave, frame.data(), frame.size());
      },
      testing::KilledBySignal(SIGTERM), "");
  // After a CAN when what waited had to be dropped.
  ExpectRestored(master, slave, shellModes);
  EXPECT_EQ(fcntl(slave, F_GETFL) & O_NONBLOCK, 0);
  close(master);
  close(slave);
}

// A stop held up as long by such a write: after the grace the handlers put
// the terminal back and stop the job; once it goes on, the write is broken
// off and the program knows to drop its output until it takes the terminal
// again.
TEST(TerminalSignals, AStalledTerminalIsRestoredAndTheJobStops) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios shellModes{};
  tcgetattr(slave, &shellModes);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A job of its own, so that the stop stops this process alone.
    setpgid(0, 0);
    const std::string frame = FillTheTerminal(slave, shellModes);
    raise(SIGTSTP);
    while (!TerminalGivenBack())
      [[maybe_unused]] ssize_t written = write(slave, frame.data(), frame.size());
    const NotedSignals noted = TakeNotedSignals();
    RetakeTerminal();
    _exit(noted.resume && !noted.stop && !TerminalGivenBack() ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
  EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
  ExpectRestored(master, slave, shellModes);
  kill(child, SIGCONT);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  close(master);
  close(slave);
}

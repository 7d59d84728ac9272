#pragma once

// SDL's back ends, the sound servers' and the displays' client libraries,
// print to stderr on their own while they look for a server. So while SDL
// opens one (a few milliseconds), stderr points at /dev/null. The program's
// own last message goes to a copy of stderr made before its speaker started.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

class StderrMuted {
 public:
  StderrMuted() {
    std::fflush(stderr);
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~StderrMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StderrMuted(const StderrMuted&) = delete;
  StderrMuted& operator=(const StderrMuted&) = delete;

 private:
  int saved_ = -1;
};

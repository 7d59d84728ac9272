#pragma once

// The terminal's signal handling, kept apart from the drawing: the handlers
// only note what came and wake the input wait, which acts on it; a program
// told to end or to stop gets a short grace to put the terminal back itself,
// after which the handlers do it (even while a write to a terminal that no
// longer reads holds the program) and end it with the status it was to
// have, or stop it.

#include <termios.h>

#include <string>
#include <string_view>

#include "platform/platform.h"

// Thrown out of a wait when a signal asks the program to end or the
// terminal has gone; the entry point restores the terminal and then ends the
// process by that signal.
struct TerminalSignal {
  int signalNumber;
};

// Ends the process by the signal's default action, as if it had never been
// caught, so the parent sees the real cause.
[[noreturn]] void DieBySignal(int signalNumber);

// What the handlers noted since the last look.
struct NotedSignals {
  int ending = 0;  // the signal that asks the program to end, 0 if none
  bool breakSent = false;
  bool stop = false;
  bool resume = false;
  bool resize = false;
};

// Installs the handlers for every signal of ProgramSignals() once; fails
// only when the wake pipe cannot be made.
bool InstallSignalHandlers(std::string& error);
// Puts back the handlers from before and cancels the grace.
void RemoveSignalHandlers();

// Becomes readable when a signal has come: polled beside the keyboard.
int SignalWakeDescriptor();
// The signals noted since the last call; woken says the wake descriptor was
// found readable, and is then emptied (a byte left there by a signal that
// came meanwhile only wakes the next poll at once).
NotedSignals TakeNotedSignals(bool woken = true);

// While the terminal on `descriptor` is the game's, a dying process, or one
// that the handlers stop, writes `restore` to it and puts back `modes`; the
// bytes are cut to 512.
void TakeTerminal(int descriptor, const termios& modes, std::string_view restore);
// The terminal is the game's again after a stop that the handlers made: its
// modes are about to be the game's again.
void RetakeTerminal();
// The terminal is put back as it was: nothing is left to restore.
void ReleaseTerminal();
// Whether the handlers put the terminal back for a stop: until it is
// retaken (or released), what the program would write is not the
// terminal's, and is dropped.
bool TerminalGivenBack();

// How long an ending or stopping program may take to restore the terminal
// itself.
inline constexpr Micros kSignalGrace = 500'000;

// The program is ending with `exitCode` (or by the signal that asked it to):
// should it still run after the grace, it restores what it can of the
// terminal and ends so. A signal that asks the program to end starts the
// grace by itself.
void EndWithinGrace(int exitCode);
// The job is to stop (SIGTSTP starts this by itself): should the program
// not have stopped it within the grace, the handlers put the terminal back
// and stop it, unless the program is ending.
void StopWithinGrace();
// Stops the job, as the terminal's suspend key would, unless the grace has
// stopped it already or the program is ending, and ends the stop's grace.
// Its continuing is then noted as a SIGCONT is, also where the stop is
// ignored (in a process group that no shell controls).
void StopJob();
// The grace of later calls and signals, for tests.
void SetSignalGrace(Micros grace);

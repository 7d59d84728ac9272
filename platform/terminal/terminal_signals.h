#pragma once

// The terminal's signal handling, kept apart from the drawing: the handlers
// only note what came and wake the input wait, which acts on it; a program
// told to end gets a short grace to put the terminal back itself, after
// which the handlers do it (even while a write to a terminal that no longer
// reads holds the program) and end it with the status it was to have.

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

// While the terminal on `descriptor` is the game's, a dying process writes
// `restore` to it and puts back `modes`; the bytes are cut to 512.
void TakeTerminal(int descriptor, const termios& modes, std::string_view restore);
// The terminal is put back as it was: nothing is left to restore.
void ReleaseTerminal();

// How long an ending program may take to restore the terminal itself.
inline constexpr Micros kEndingGrace = 500'000;

// The program is ending with `exitCode` (or by the signal that asked it to):
// should it still run after the grace, it restores what it can of the
// terminal and ends so. A signal that asks the program to end starts the
// grace by itself.
void EndWithinGrace(int exitCode);
// The grace of later calls and signals, for tests.
void SetEndingGrace(Micros grace);

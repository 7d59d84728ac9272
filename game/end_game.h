#pragma once

// The end screen with the rank; hands over to the publisher's screens and
// never returns.
[[noreturn]] void EndGame(bool completed);
// Computes the points and writes the rank line.
void ShowRank();

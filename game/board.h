#pragma once

// The game board: the framed screen the whole game is played on.
void DrawBoard();
// The three counters of the status row.
void ShowStatus();

#pragma once

// The second half of a turn: the player's answer, its verdict and sound.
void TakeAnswer();

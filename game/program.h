#pragma once

// The program's fixed sequence of stages and then the game loop; it ends
// only through Terminate. The console must be open.
[[noreturn]] void RunProgram();
// Its last stages: the board, then the game loop.
[[noreturn]] void PlayOnTheBoard();

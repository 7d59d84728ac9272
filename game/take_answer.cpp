#include "game/take_answer.h"

#include "console/console.h"
#include "game/end_game.h"

void TakeAnswer() {
  ReadKeyChar();
  EndGame(false);
}

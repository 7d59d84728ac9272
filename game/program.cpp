#include "game/program.h"

#include "game/ask_question.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/take_answer.h"
#include "screens/display_prompt.h"
#include "screens/publisher.h"
#include "screens/title.h"

void RunProgram() {
  ChooseDisplay();
  InitGame();
  ShowTitle();
  ShowOrdering(true);
  PlayOnTheBoard();
}

void PlayOnTheBoard() {
  DrawBoard();
  for (;;) {
    AskQuestion();
    TakeAnswer();
  }
}

#include "game/ask_question.h"

#include "game/end_game.h"
#include "game/game_state.h"

void AskQuestion() {
  if (++gameState.questionsAsked > 100) EndGame(true);
}

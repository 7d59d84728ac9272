#include "game/end_game.h"

#include "screens/publisher.h"

void EndGame(bool) {
  ShowOrdering(false);
  ShowCatalogue();
}
void ShowRank() {}

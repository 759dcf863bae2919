/*
 * Lets go of a touch by turning the waste back before showing and charging the cost.
 */
#include "game/arcade/solitaire/TurnDeck.h"

#include "game/arcade/solitaire/GameScriptSolitaire.h"
#include "platform/engine/GameObject.h"

void TurnDeck::OnMouseUp() {
  GameScriptSolitaire* game = GameScriptSolitaire::instance.get();
  if (!game) return;
  game->turnDeck();
  game->showRisingText("-" + std::to_string(kCost), transform().position());
  game->alterScore(-kCost);
}

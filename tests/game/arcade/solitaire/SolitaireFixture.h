#pragma once
// The solitaire scene booted on a fresh engine, with helpers that lay out the cards a
// test needs and move them as a finger would.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/arcade/solitaire/DragCard.h"
#include "game/arcade/solitaire/GameScriptSolitaire.h"
#include "platform/engine/Input.h"
#include "scenes/SceneTable.h"
#include "tests/support/EngineFixture.h"

class SolitaireTest : public EngineTest {
 protected:
  using Suit = Card::Suit;

  void SetUp() override {
    Boot(scenes::BuildSolitaire);
    Frames(1);
    game = GameScriptSolitaire::instance.get();
    ASSERT_NE(game, nullptr);
  }

  Card* CardOf(Suit suit, int rank) {
    for (auto& c : game->cardList)
      if (c->suit == suit && static_cast<int>(c->rang) == rank) return c.get();
    return nullptr;
  }
  DragCard& DragOf(Card* c) { return *c->body->GetComponent<DragCard>(); }
  // Takes the card from wherever it lies and puts it on top of `pile`, face up or down.
  void Put(Card* c, Pile& pile, bool faceUp) {
    if (Pile* from = c->getPile()) from->removeCard(c);
    pile.addCard(c);
    if (c->isVisible() != faceUp) c->flip();
  }
  // Sends every card of `pile` to the stock.
  void Empty(Pile& pile) {
    while (Card* c = pile.getCard()) {
      game->deckPile->addCard(c);
      if (c->isVisible()) c->flip();
    }
  }
  // Picks up at `c` and drops at once onto `onto` (a pile's frame or a card's body).
  void Move(Card* c, GameObject* onto) {
    DragCard& d = DragOf(c);
    d.PickUp();
    d.Drop(onto);
  }
  void Move(Card* c, Pile& onto) { Move(c, onto.frame.get()); }
  void Move(Card* c, Card* onto) { Move(c, onto->body.get()); }
  // Taps a key: pressed for one frame, released in the next.
  void TapKey(KeyCode key) {
    engine->Subsystem<InputState>().SetKey(key, true);
    Frames(1);
    engine->Subsystem<InputState>().SetKey(key, false);
    Frames(1);
  }
  int CardsIn(const Pile& p) const { return p.count(); }

  GameScriptSolitaire* game = nullptr;
};

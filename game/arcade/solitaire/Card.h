#pragma once
// One playing card: its body on the table (named "suit_rank", a diamond ace is "0_1"), its
// two faces and the pile that holds it.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/media/Material.h"

class GameScriptSolitaire;
class Pile;

class Card {
 public:
  enum class Suit { Diamond = 0, Heart = 1, Spade = 2, Club = 3, back, leer };
  enum class Rang { As = 1, Zwei, Drei, Vier, Fuenf, Sechs, Sieben, Acht, Neun, Zehn, Bube, Dame, Koenig };

  // The body comes from the table's card template and shows the back of the default set.
  Card(Suit suit, Rang rank, GameScriptSolitaire& gameScript);
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  Ref<GameObject> body;
  Texture front, back;
  Pile* pile = nullptr;
  bool frontVisible = false;
  Suit suit;
  bool cardHasScored = false;
  Rang rang;

  bool isRed() const { return suit == Suit::Diamond || suit == Suit::Heart; }
  void flip();
  // Puts the face that is up on the body's material.
  void setTexture();
  // Faces of set `deck` ("Textures/Set{deck}/{name}") and back "Textures/hide{deck}".
  void setDeck(int deck);

  bool hasScored() const { return cardHasScored; }
  void didCardScore() { cardHasScored = true; }
  bool isVisible() const { return frontVisible; }
  void setPile(Pile* p) { pile = p; }
  Pile* getPile() const { return pile; }
  std::string name() const;

  // "Diamond", "Heart", "Spade", "Club": what a foundation's name holds.
  static const char* SuitName(Suit s);
};

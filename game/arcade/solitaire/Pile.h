#pragma once
// A pile of cards on the table and its kinds: the stock, the waste, the seven table piles,
// the four foundations and the pile a card's drag carries. The last card of `cards` is the
// top card.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/media/Material.h"

class Card;

class Pile {
 public:
  // The frame comes from `pileTemplate`, named `name` and put at `position`; an empty
  // texture path leaves it undrawn.
  Pile(const std::string& name, Vector3 position, const std::string& texturePath, const Prefab& pileTemplate);
  virtual ~Pile() = default;
  Pile(const Pile&) = delete;
  Pile& operator=(const Pile&) = delete;

  // Stacks every card on the frame, each a little nearer the camera.
  virtual void drawDeck();

  Ref<GameObject> frame;
  Texture texture;
  std::vector<Card*> cards;

  void addCard(Card* card);
  void addCards(const std::vector<Card*>& list);
  // Removes and returns the top card; null when empty.
  Card* getCard();
  // Removes and returns the bottom card; null when empty.
  Card* getTopCard();
  void removeCards() { cards.clear(); }
  void removeCard(Card* card);
  // Removes and returns `card` and every card above it, bottom first.
  std::vector<Card*> removeToEnd(Card* card);
  int count() const { return static_cast<int>(cards.size()); }
  Card* firstCard() const { return cards.empty() ? nullptr : cards.front(); }
  Card* lastCard() const { return cards.empty() ? nullptr : cards.back(); }
  const std::vector<Card*>& getCardList() const { return cards; }
  void Clear() { cards.clear(); }
  std::string getPileName() const;

  static constexpr float kStackStep = -0.001f;   // z from one card to the next
  static constexpr float kFanFaceUp = 0.26f;     // y below a face-up card
  static constexpr float kFanFaceDown = 0.09f;   // y below a face-down card

 protected:
  void drawFanned();
};

// The stock: a touch on its empty frame turns the waste back.
class pileDeck : public Pile {
 public:
  pileDeck(Vector3 position, const Prefab& pileTemplate);
  // 100 swaps of two positions picked at random (they may be the same).
  void shuffle();
};

class pileWaste : public Pile {
 public:
  // Stacked, as the stock is.
  pileWaste(Vector3 position, const Prefab& pileTemplate);
};

class pileTable : public Pile {
 public:
  pileTable(int number, Vector3 position, const Prefab& pileTemplate);
  void drawDeck() override { drawFanned(); }
};

class pileSuit : public Pile {
 public:
  enum class Suit { diamond = 0, heart = 1, spade = 2, club = 3 };
  pileSuit(Suit suit, Vector3 position, const Prefab& pileTemplate);
  Suit suit;
};

// What a card's drag carries, below the table while empty.
class pileDrag : public Pile {
 public:
  static inline const Vector3 kRestPosition{0, -5, 0};
  explicit pileDrag(const Prefab& pileTemplate);
  void drawDeck() override { drawFanned(); }
  Pile* sourcePile = nullptr;
};

/*
 * Keeps ordered lists of cards and lays their bodies out from each pile's frame object. The end of
 * the list is the top of the pile, where cards are added and drawn. Adding a card also records the
 * pile in the card but does not take it out of its former list, so callers must remove it there.
 */
#include "game/arcade/solitaire/Pile.h"

#include <algorithm>
#include <utility>

#include "game/arcade/solitaire/Card.h"
#include "game/arcade/solitaire/TurnDeck.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/media/Renderer.h"

namespace {
// Indexed by pileSuit::Suit. The words must match Card::SuitName, since an ace is placed by
// looking for its suit in the foundation's name.
const char* const kSuitPileNames[] = {"Diamond", "Heart", "Spade", "Club"};
}

Pile::Pile(const std::string& name, Vector3 position, const std::string& texturePath, const Prefab& pileTemplate) {
  GameObject* go = Object::Instantiate(pileTemplate);
  go->SetName(name);
  go->transform().SetPosition(position);
  frame = go;
  auto* r = go->GetComponent<MeshRenderer>();
  if (texturePath.empty()) {
    // Without a texture the frame still gives the pile its position and name but is not drawn.
    if (r) r->SetEnabled(false);
    return;
  }
  texture = Resources::LoadTexture(texturePath);
  if (r) {
    r->sharedMaterials = {Material::Shared("Pile " + name)};
    r->sharedMaterial()->SetMainTexture(texture);
  }
}

void Pile::addCard(Card* card) {
  cards.push_back(card);
  card->setPile(this);
}

void Pile::addCards(const std::vector<Card*>& list) {
  for (Card* c : list) addCard(c);
}

Card* Pile::getCard() {
  if (cards.empty()) return nullptr;
  Card* c = cards.back();
  cards.pop_back();
  return c;
}

// Takes from the front of the list, the opposite end to getCard.
Card* Pile::getTopCard() {
  if (cards.empty()) return nullptr;
  Card* c = cards.front();
  cards.erase(cards.begin());
  return c;
}

void Pile::removeCard(Card* card) { cards.erase(std::remove(cards.begin(), cards.end(), card), cards.end()); }

std::vector<Card*> Pile::removeToEnd(Card* card) {
  // A card that is not in this pile gives an empty list and changes nothing.
  auto it = std::find(cards.begin(), cards.end(), card);
  std::vector<Card*> moved(it, cards.end());
  cards.erase(it, cards.end());
  return moved;
}

std::string Pile::getPileName() const { return frame ? frame->name() : std::string(); }

void Pile::drawDeck() {
  GameObject* f = frame.get();
  if (!f) return;
  Vector3 p = f->transform().position();
  for (Card* c : cards) {
    p.z += kStackStep;
    if (GameObject* b = c->body.get()) b->transform().SetPosition(p);
  }
}

void Pile::drawFanned() {
  GameObject* f = frame.get();
  if (!f) return;
  Vector3 p = f->transform().position();
  for (Card* c : cards) {
    p.z += kStackStep;
    if (GameObject* b = c->body.get()) b->transform().SetPosition(p);
    // The step down depends on the card just placed, so a face-up card sets its own gap for the
    // next one.
    p.y -= c->isVisible() ? kFanFaceUp : kFanFaceDown;
  }
}

pileDeck::pileDeck(Vector3 position, const Prefab& pileTemplate)
    : Pile("PileDraw", position, "Textures/frame2", pileTemplate) {
  if (GameObject* f = frame.get()) f->AddComponent<TurnDeck>();
}

void pileDeck::shuffle() {
  if (cards.empty()) return;
  int n = count();
  // A hundred swaps of two random places; the upper bound n is excluded, and two equal places
  // leave the order as it is.
  for (int i = 0; i < 100; ++i) {
    int a = Random::Range(0, n);
    int b = Random::Range(0, n);
    std::swap(cards[a], cards[b]);
  }
}

pileWaste::pileWaste(Vector3 position, const Prefab& pileTemplate)
    : Pile("PileWaste", position, "Textures/frame1", pileTemplate) {}

pileTable::pileTable(int number, Vector3 position, const Prefab& pileTemplate)
    : Pile("PileTable" + std::to_string(number), position, "Textures/frame2", pileTemplate) {}

pileSuit::pileSuit(Suit s, Vector3 position, const Prefab& pileTemplate)
    : Pile(std::string("Pile") + kSuitPileNames[static_cast<int>(s)], position,
           std::string("Textures/frame") + kSuitPileNames[static_cast<int>(s)], pileTemplate),
      suit(s) {}

pileDrag::pileDrag(const Prefab& pileTemplate) : Pile("PileDrag", kRestPosition, "", pileTemplate) {}

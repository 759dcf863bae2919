/*
 * Carries cards from one pile to another as the pointer moves. A press moves the cards into a drag
 * pile and notes their source, dragging moves that pile's frame, and a release opens a click
 * window after which the last pointer ray decides the target. The drop either appends the cards to
 * the target or returns them to the source, then asks the table for a redraw. The source must stay
 * noted until the drag pile is empty.
 */
#include "game/arcade/solitaire/DragCard.h"

#include <string>

#include "game/arcade/solitaire/Card.h"
#include "game/arcade/solitaire/GameScriptSolitaire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
bool IsFoundation(const Pile& p) { return dynamic_cast<const pileSuit*>(&p) != nullptr; }
bool IsTable(const Pile& p) { return dynamic_cast<const pileTable*>(&p) != nullptr; }
int Rank(const Card& c) { return static_cast<int>(c.rang); }
}  // namespace

void DragCard::Init(Card& card, GameScriptSolitaire& gameScript) {
  cardScript = &card;
  cardGameScript = &gameScript;
  dragPile = std::make_unique<pileDrag>(gameScript.pileTemplate);
}

void DragCard::Rest() {
  if (!dragPile) return;
  dragPile->sourcePile = nullptr;
  if (GameObject* f = dragPile->frame.get()) f->transform().SetPosition(pileDrag::kRestPosition);
}

void DragCard::OnMouseDown() {
  UpdateRay();
  if (!PickUp()) return;
  Transform& t = gameObject().transform();
  Vector3 p = t.position();
  t.SetPosition({p.x, p.y, kHeldZ});
  // The screen depth of the lifted card is kept, because OnMouseDrag needs a depth to turn the
  // pointer back into a world position.
  if (Camera* cam = Camera::main()) screenPoint = cam->WorldToScreenPoint(t.position());
  bShowRay = true;  // the editor's debug ray; nothing is drawn in play
}

bool DragCard::PickUp() {
  GameScriptSolitaire* game = cardGameScript.get();
  Pile* source = cardScript ? cardScript->getPile() : nullptr;
  if (!game || !source || !dragPile) return false;
  std::string name = source->getPileName();
  if (name == "PileWaste") {
    if (Card* c = source->getCard()) dragPile->addCard(c);
  } else if (IsFoundation(*source) && game->redrawAllowed) {
    if (Card* c = source->getCard()) dragPile->addCard(c);
  } else if (IsTable(*source) && cardScript->isVisible()) {
    // The touched card takes along everything after it: with king, queen, jack in the pile,
    // touching the queen lifts queen and jack.
    dragPile->addCards(source->removeToEnd(cardScript));
  } else {
    // A card still held after a double click also ends here, since its pile is the drag pile. The
    // old source stays noted, so the next single click on the card that was picked up can still
    // drop it.
    return false;
  }
  dragPile->sourcePile = source;
  return dragPile->count() > 0;
}

void DragCard::OnMouseDrag() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vector3 m = Input::mousePosition();
  if (dragPile && dragPile->count() > 0)
    if (GameObject* f = dragPile->frame.get()) {
      f->transform().SetPosition(cam->ScreenToWorldPoint({m.x, m.y, screenPoint.z}));
      dragPile->drawDeck();
    }
  UpdateRay();
}

void DragCard::UpdateRay() {
  Camera* cam = Camera::main();
  if (!cam) return;
  vRay = cam->ScreenPointToRay(Input::mousePosition());
  // Start behind the lifted cards, so the ray finds what lies under them.
  vRay.origin.z = kRayStartZ;
}

void DragCard::OnMouseUp() {
  // Every window ends with the count back at 0, so a burst of any length leaves the card
  // ready for the next click.
  if (++clickCounter == 1) StartCoroutine(ClickWindow());
}

Routine DragCard::ClickWindow() {
  co_await WaitForSeconds{kClickWindow};
  int clicks = clickCounter;
  clickCounter = 0;
  // Two or more releases are a double click, which leaves the cards where they are.
  if (clicks == 1) Drop(CastRay());
}

GameObject* DragCard::CastRay() const {
  // The bodies may have moved since the last physics step, so the colliders are brought up to date
  // before the ray is cast.
  Physics::SyncTransforms();
  RaycastHit hit;
  if (!Physics::Raycast(vRay.origin, vRay.direction, hit, kRayLength)) return nullptr;
  Collider* c = hit.collider.get();
  return c ? &c->gameObject() : nullptr;
}

void DragCard::Drop(GameObject* hit) {
  GameScriptSolitaire* game = cardGameScript.get();
  if (!game || !dragPile) return;
  Pile* target = nullptr;
  Card* hitCard = nullptr;
  if (!hit || !game->getTargetPile(*hit, target, hitCard)) {
    Debug::Log("Cards dropped on no pile or card: " + (hit ? hit->name() : std::string("nothing")));
    ReturnToSource();
    game->fireUpdate();
    return;
  }
  bool dragging = dragPile->count() > 0;
  std::string name = target->getPileName();
  // Nothing is put on the waste by hand: what is dragged there goes back.
  if (name == "PileDraw") {
    // A press on a stock card lifts nothing, so a click here draws, or turns the waste over when
    // the stock is empty.
    if (!dragging) {
      if (game->deckPile->count() == 0) game->turnDeck();
      else game->drawCard(game->cardsToDraw);
    }
  } else if (IsTable(*target)) {
    DropOnTable(*target);
  } else if (IsFoundation(*target) && dragPile->count() == 1) {
    DropOnFoundation(*target);
  }
  ReturnToSource();
  game->fireUpdate();
}

// A run is judged by its first card alone: a red seven fits a visible black eight, as 8 == 7 + 1.
// Afterwards, if nothing is held, a face-down last card is turned up for 25 points; a click on
// such a card gets here with an empty drag pile.
void DragCard::DropOnTable(Pile& target) {
  GameScriptSolitaire& game = *cardGameScript;
  if (Card* first = dragPile->firstCard()) {
    Card* top = target.lastCard();
    bool onEmpty = !top && first->rang == Card::Rang::Koenig;
    bool onTop = top && top->isVisible() && Rank(*top) == Rank(*first) + 1 && top->isRed() != first->isRed();
    if (onEmpty || onTop) MoveDraggedOnto(target);
  }
  Card* top = target.lastCard();
  if (dragPile->count() == 0 && top && !top->isVisible()) {
    top->flip();
    if (GameObject* f = target.frame.get()) game.showRisingText("+25", f->transform().position());
    game.alterScore(25);
  }
}

// Needs exactly one dragged card, which Drop checks before calling. An ace must match the suit in
// the foundation's name; later cards match the first card's suit and go up by one, so a three
// needs a two on top.
void DragCard::DropOnFoundation(Pile& target) {
  GameScriptSolitaire& game = *cardGameScript;
  Card* card = dragPile->firstCard();
  Card* top = target.lastCard();
  bool aceOnEmpty = !top && card->rang == Card::Rang::As &&
                    target.getPileName().find(Card::SuitName(card->suit)) != std::string::npos;
  bool onTop = top && Rank(*card) == Rank(*top) + 1 && card->suit == target.firstCard()->suit;
  if (aceOnEmpty || onTop) MoveDraggedOnto(target);
  // The bonus goes with the foundation's ace, once; an empty foundation has none.
  Card* ace = target.firstCard();
  if (!ace || ace->hasScored()) return;
  Vector3 at = target.frame ? target.frame->transform().position() : Vector3();
  game.showRisingText("+50", at);
  game.alterScore(50);
  game.showSparkle(at);
  ace->didCardScore();
}

void DragCard::MoveDraggedOnto(Pile& target) {
  // Adding comes first because it reads the drag pile's own list, which the next call empties.
  target.addCards(dragPile->cards);
  dragPile->removeCards();
}

void DragCard::ReturnToSource() {
  if (dragPile->count() > 0 && dragPile->sourcePile) {
    dragPile->sourcePile->addCards(dragPile->cards);
    dragPile->removeCards();
  }
  if (dragPile->count() == 0) Rest();
}

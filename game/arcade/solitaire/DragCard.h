#pragma once
// Touching a card: pressed, it picks up what may move with it; held, the cards follow the
// finger; let go, a short window tells a single click (the drop) from a double one.
#include <memory>

#include "game/arcade/solitaire/Pile.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Card;
class GameScriptSolitaire;

class DragCard : public Behaviour {
 public:
  static constexpr float kClickWindow = 0.15f;  // game seconds
  static constexpr float kHeldZ = -0.5f;        // the touched card is lifted above the table
  static constexpr float kRayStartZ = -0.3f;    // behind the lifted cards, before the table
  static constexpr float kRayLength = 5;

  Vector3 screenPoint;
  Ray vRay;
  bool bShowRay = false;
  std::unique_ptr<pileDrag> dragPile;
  Card* cardScript = nullptr;
  Ref<GameScriptSolitaire> cardGameScript;
  int clickCounter = 0;

  void Init(Card& card, GameScriptSolitaire& gameScript);
  // Puts the (empty) drag pile back below the table.
  void Rest();

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // What a press picks up by the card's pile; true when anything was.
  bool PickUp();
  // The drop of a single click onto what the ray hit (null: nothing).
  void Drop(GameObject* hit);
  // What lies at the end of the last pointer ray, within reach.
  GameObject* CastRay() const;

 private:
  Routine ClickWindow();
  void UpdateRay();
  void ReturnToSource();
  void DropOnTable(Pile& target);
  void DropOnFoundation(Pile& target);
  void MoveDraggedOnto(Pile& target);
};

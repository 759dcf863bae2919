/*
 * Turns a press on one pocket's button into a called pocket in the shared game state, shows that
 * pocket's mark and puts the whole set of tagged buttons away.
 */
#include "game/arcade/billiards/CallPocketButtonController.h"

#include "game/arcade/billiards/GameManagerBilliard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/ui/Ui.h"

void CallPocketButtonController::Start() { CollectButtons(); }

void CallPocketButtonController::CollectButtons() {
  callPockets.clear();
  for (GameObject* go : GameObject::FindGameObjectsWithTag("callPocket")) callPockets.push_back(go);
}

// The pocket's number is stored before the flag that says one was called, and both before the
// buttons go, this one included.
void CallPocketButtonController::callPocketPressed() {
  Debug::Log("Called " + std::to_string(potNumber) + " pocket");
  GameManagerBilliard& gm = GameManagerBilliard::Instance();
  gm.calledPocketID = potNumber;
  gm.calledPocket = true;
  if (calledPocket) calledPocket->SetActive(true);
  // The buttons were hidden when the scene started; they are all up now.
  if (callPockets.empty()) CollectButtons();
  for (auto& ref : callPockets) {
    GameObject* go = ref.get();
    if (!go) continue;
    // A button may be drawn by a sprite or by a UI image, so both are made transparent. The alpha
    // stays 0 after deactivation, so activating the object again does not alone make its picture
    // visible.
    if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->color = Color(1, 1, 1, 0);
    if (auto* image = go->GetComponent<Image>()) image->color = Color(1, 1, 1, 0);
    go->SetActive(false);
  }
}

// Driving and walking on the HUD: the board buttons send the character to the car's door,
// the leave button presses the rider's exit input; every player car shows on the mini-map
// while nobody drives it.
#include "game/player/PlayerCharController.h"
#include "platform/animation/Animator.h"
#include "platform/packages/minimap/MiniMapMarker.h"
#include "platform/packages/thirdperson/GenericInput.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
Button* ClickHub(GameObject& button, Hub& hub, void (Hub::*handler)()) {
  auto* click = button.AddComponent<Button>();
  click->onClick.AddListener([ref = Ref<Hub>(&hub), handler] {
    if (Hub* h = ref.get()) (h->*handler)();
  });
  return click;
}
}  // namespace

void WalkingCar(GameObject& root, PlayerCarManager& car) {
  root.AddComponent<MiniMapMarker>();
  if (Transform* door = root.transform().Find("driverDoor")) car.door = &door->gameObject();
}

void WalkingButtons(Hub& hub) {
  if (GameObject* enter = hub.carEnterBtn.get()) ClickHub(*enter, hub, &Hub::EnterCar);
  GameObject* player = hub.tpsPlayer.get();
  auto* walker = player ? player->GetComponent<PlayerCharController>() : nullptr;
  if (GameObject* board = walker ? walker->switchControlBtn.get() : nullptr) ClickHub(*board, hub, &Hub::EnterCar);
  if (Animator* animator = player ? player->GetComponent<Animator>() : nullptr) animator->AddBool("CarEnter");
  if (GameObject* leave = hub.carExitBtn.get()) {
    ClickHub(*leave, hub, &Hub::GetInOut);
    leave->AddComponent<VirtualButton>()->inputName = "Q";
  }
}
}  // namespace scenes::gameplay

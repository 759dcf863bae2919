// The world's side of the hand-over between driving and walking: the riding module sets
// `isCarOn` when the player is seated or back on foot, and the hub switches controls,
// physics step, character and cameras to match.
#include "game/player/PlayerCarManager.h"
#include "game/world/GamePlayManager.h"
#include "game/world/GamePlayManagerSwitching.h"
#include "game/world/WorldObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/physics/Rigidbody.h"

namespace {
using switching::DrawCharacter;
using switching::EnableCanvas;
using world::Show;
}  // namespace

void GamePlayManager::QXT_Switch() {
  GameObject* car = playerVehicle.get();
  PlayerCarManager* carManager = car ? car->GetComponent<PlayerCarManager>() : nullptr;
  if (isCarOn && car) {
    Time::SetFixedDeltaTime(0.005f);
    EnableCanvas(carCanvas, true);
    EnableCanvas(tpsCanvas, false);
    DrawCharacter(tpsPlayer, false);
    if (carManager) {
      Show(carManager->dummyPlayer, true);
      Show(carManager->doorParticles, false);
    }
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
    Debug::Log("Car Active");
    return;
  }
  EnableCanvas(carCanvas, false);
  EnableCanvas(tpsCanvas, true);
  Time::SetFixedDeltaTime(0.02f);
  DrawCharacter(tpsPlayer, true);
  if (carManager) Show(carManager->dummyPlayer, false);
  Debug::Log("Player Active");
  Show(cameraBtn, true);
  Car_Set_Speed = 130;
  if (CarCamera* chase = carCamera.get()) {
    chase->distance = 3.4f;
    chase->height = 0.15f;
    chase->minimumPitch = 0;
    chase->maximumPitch = 75;
    chase->offset = Vector3{};
  }
}

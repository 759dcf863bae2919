/*
 * Turns the car's state and its trigger contacts into scene changes. Start caches the hub and the
 * car controller that the other methods read. Update then sets the lights, shadow and splash
 * afresh each frame, while the trigger callbacks advance the checkpoint count and switch the
 * tunnel's weather. The file's SetActive skips a part that is not assigned, so a car need not have
 * them all.
 */
#include "game/player/RacingCarManager.h"

#include "game/player/CarTriggers.h"
#include "game/player/Nos_Limit.h"
#include "game/world/GamePlayManager.h"
#include "game/world/RacingModeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticState.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/MotionBlur.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/packages/racingkit/RaceCameraManager.h"
#include "platform/packages/racingkit/RaceUI.h"
#include "platform/physics/Collider.h"
#include "platform/store/PlayerPrefs.h"

namespace {
// Instance is static and so outlives a single car; this hands StaticState a callback that empties
// it.
const bool registered = StaticState::Register([] { RacingCarManager::Instance.reset(); });

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}
}  // namespace

void RacingCarManager::Awake() {
  if (!Instance) Instance = this;
}

void RacingCarManager::Start() {
  gameManager = Object::FindObjectOfType<GamePlayManager>();
  carController = GetComponent<CarController>();
  // The car shows the damage already taken.
  if (GamePlayManager* hub = GamePlayManager::Instance.get()) hub->CheckCarDamage();
  if (carShadow)
    if (auto* shadow = carShadow->GetComponent<MeshRenderer>()) shadow->SetEnabled(true);
}

void RacingCarManager::Update() {
  CarController* car = carController.get();
  if (!car) return;
  // Either input at 0.1 or more counts, so 0.05 of pedal leaves the lights dark.
  SetActive(brakeLights, car->brakeInput >= 0.1f || car->handbrakeInput >= 0.1f);
  SetActive(reverseLight, car->direction() == -1);
  SetActive(carShadow, car->isGrounded());
  SetActive(waterSplash, PlayerPrefs::GetString("Environment") == "Rainy" && car->speed() > 1);
}

// The body material is shared, so a texture put on it during the race would outlast this car
// without this step.
void RacingCarManager::OnDisable() {
  // Both are needed: a texture with nowhere to go is left alone.
  if (bodyMaterial && bodyTexture) bodyMaterial->SetMainTexture(bodyTexture);
}

void RacingCarManager::OnTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  const std::string& tag = go.tag();
  GamePlayManager* hub = gameManager.get();
  if (tag == "CheckPoint") PassCheckPoint(go);
  // The prop check runs for every trigger, whatever its tag; the tag decides only whether the hit
  // is logged.
  if (car_triggers::KnockDownStreetProp(hub, go) && tag == "Poll") Debug::Log("Collided");
  if (tag == "Tunnel") Tunnel(true);
}

void RacingCarManager::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag("Tunnel")) Tunnel(false);
}

void RacingCarManager::PassCheckPoint(GameObject& checkpoint) {
  if (GamePlayManager* hub = gameManager.get())
    if (AudioSource* sound = hub->CheckPoint_Sound.get()) sound->Play();
  // Counted before the lookup, so the count is also the index of the next checkpoint: passing the
  // first of three makes it 1 and lights entry 1, and passing the third makes it 3, which is out
  // of range.
  checkPointIndex += 1;
  if (auto* ui = Object::FindObjectOfType<RaceUI>())
    if (RacingUIPanel* racing = ui->racingSection(); racing && racing->capturedPanel) {
      racing->capturedPanel->SetActive(true);
      PanelAnimation::IntroThenHide(racing->capturedPanel.get());
    }
  checkpoint.SetActive(false);
  RacingModeHandler* race = RacingModeHandler::instance.get();
  if (!race) {
    Debug::LogWarning("RacingCarManager: a race checkpoint without a RacingModeHandler lights nothing");
    return;
  }
  // Past the last checkpoint nothing more lights up.
  auto& checkpoints = race->racingCheckpoints;
  if (checkPointIndex < static_cast<int>(checkpoints.size()))
    SetActive(checkpoints[static_cast<size_t>(checkPointIndex)], true);
}

void RacingCarManager::Tunnel(bool entering) {
  car_triggers::ShowWeatherEffects(gameManager.get(), !entering);
  SetActive(waterSplash, !entering);
}

void RacingCarManager::NitroEnable(bool on) {
  GamePlayManager* hub = gameManager.get();
  if (CarController* car = carController.get()) {
    // The speed is worked out from the hub's normal one, not from the current one, so turning
    // nitro on twice adds the boost once and turning it off brings back the normal speed.
    if (hub)
      car->topSpeed = hub->Car_Set_Speed + (on ? Nos_Limit::kTopSpeedBoost : 0);
    else
      Debug::LogWarning("RacingCarManager: nitro without a hub keeps the top speed");
  }
  if (hub) {
    SetActive(hub->Nito_Effect, on);
    SetActive(hub->Nito_EffectRacing, on);
  }
  if (auto* cameras = Object::FindObjectOfType<RaceCameraManager>())
    if (Camera* camera = cameras->playerCamera.get())
      if (auto* blur = camera->GetComponent<MotionBlur>()) blur->SetEnabled(on);
  SetActive(nitroParticles, on);
}

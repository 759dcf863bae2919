/*
 * Ends a parking lesson in one of two ways and plays its camera intro. Reaching the finish trigger
 * freezes the car and reports success to the gameplay hub, while a barrier contact freezes it,
 * turns the main camera to an orbit, starts the barrier blinking and reports failure after a
 * delay. The intro is a separate component driven by a repeating timer, which hands the view back
 * to the hub's chase camera at its last step.
 */
#include "game/world/DrivingSchool.h"

#include "game/player/SmoothCameras.h"
#include "game/world/GamePlayManager.h"
#include "game/world/LevelHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace {
// An empty reference is skipped, so lamps, shadow and cameras may be left unset.
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- the parking car

ParkingCarManager::ParkingCarManager() { Callable("StartBlinking", [this] { StartBlinking(); }); }

void ParkingCarManager::Start() {
  gameManager = Object::FindObjectOfType<GamePlayManager>();
  carController = GetComponent<CarController>();
  if (CarController* car = carController.get()) {
    // Parking lessons: brakes that do not lock, and nothing else steering for the learner.
    car->ABS = true;
    car->TCS = false;
    car->ESP = false;
    car->steeringHelper = false;
    car->tractionHelper = false;
    car->angularDragHelper = false;
  }
}

void ParkingCarManager::Update() {
  CarController* car = carController.get();
  if (!car) return;
  // Either control lights the lamps, and light touches do not: an input of 0.05 stays dark, 0.1
  // lights them.
  Show(brakeLights, car->brakeInput >= 0.1f || car->handbrakeInput >= 0.1f);
  Show(reverseLight, car->direction() == -1);
  Show(carShadow, car->isGrounded());
}

// A kinematic body no longer reacts to forces, so the car stays where it was when the lesson
// ended.
void ParkingCarManager::SetKinematic() {
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
}

void ParkingCarManager::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Finish_Point")) return;
  SetKinematic();
  if (GamePlayManager* hub = gameManager.get()) hub->LevelCompleted();
}

void ParkingCarManager::OnCollisionEnter(const Collision& collision) {
  // The flag lets one contact through; without it, further barrier contacts would start more blink
  // timers and failure waits.
  if (collision.gameObject().CompareTag("Barrier") && !isHitted) HitBarrier(collision.gameObject());
}

// Each missing piece (the barrier's animator or renderer, the hub's cameras) is skipped.
void ParkingCarManager::HitBarrier(GameObject& barrier) {
  isHitted = true;
  SetKinematic();
  if (Animator* animator = barrier.GetComponent<Animator>()) animator->SetEnabled(false);
  hittedHurdle = barrier.GetComponent<MeshRenderer>();
  // Keeps the barrier's own material before the first blink overwrites slot 0, so StartBlinking
  // has something to swap back to.
  if (MeshRenderer* r = hittedHurdle.get()) hurdlematerial = r->sharedMaterial();
  if (GamePlayManager* hub = gameManager.get()) {
    // The chase camera stops before the orbit starts, so the two do not both steer the view.
    if (CarCamera* follow = hub->carCamera.get()) follow->SetEnabled(false);
    if (Camera* main = hub->maincam.get())
      if (RotateArround* orbit = main->GetComponent<RotateArround>()) {
        orbit->target = &gameObject();
        orbit->SetEnabled(true);
      }
  }
  Debug::Log("Collided");
  // Swaps come at 0.5 s, 1 s, 1.5 s and so on, which gives several blinks before FailAfterHit
  // reports at 3 s.
  InvokeRepeating("StartBlinking", 0.5f, 0.5f);
  StartCoroutine(FailAfterHit());
}

Routine ParkingCarManager::FailAfterHit() {
  co_await WaitForSeconds{3};
  if (GamePlayManager* hub = gameManager.get()) hub->LevelFailed();
  Debug::Log("Failed");
}

// Blinks for as long as the car lives, also under the failure panel's slowed time.
void ParkingCarManager::StartBlinking() {
  MeshRenderer* r = hittedHurdle.get();
  // isRed starts false, so the first call puts on the hit material and the second restores the
  // barrier's own.
  if (r && !r->sharedMaterials.empty()) r->sharedMaterials[0] = isRed ? hurdlematerial : hittedMaterial;
  isRed = !isRed;
}

// ---------------------------------------------------------------- the intro's cameras

ParkingCameraAni::ParkingCameraAni() { Callable("cams", [this] { cams(); }); }

// Resetting the step here makes a re-enabled intro play again from its beginning.
void ParkingCameraAni::OnEnable() {
  GP_Instance = GamePlayManager::Instance;
  if (GamePlayManager* hub = GP_Instance.get(); hub && hub->carCamera) hub->carCamera->gameObject().SetActive(false);
  i = 0;
  InvokeRepeating("cams", 2, 2);
}

// Steps fall at 2, 4 and 6 s: cam3 to cam2, cam2 to cam1, then cam1 to the chase camera. Nothing
// here turns cam3 on, so it must already be showing.
void ParkingCameraAni::cams() {
  switch (i) {
    case 0:
      Show(cam3, false);
      Show(cam2, true);
      break;
    case 1:
      Show(cam2, false);
      Show(cam1, true);
      break;
    case 2: {
      Show(cam1, false);
      if (GamePlayManager* hub = GP_Instance.get(); hub && hub->carCamera) hub->carCamera->gameObject().SetActive(true);
      gameObject().SetActive(false);
      // The loaded level's last checkpoint is the intro's marker; no level, nothing hidden.
      if (LevelHandler* level = LevelHandler::instance.get(); level && !level->checkPoints.empty())
        Show(level->checkPoints.back(), false);
      // Ends the repeating timer; a late call would land in the default case and change nothing
      // but the counter.
      CancelInvoke("cams");
      break;
    }
    default:
      break;
  }
  ++i;
}

/*
 * Ties the player's car to the world around it: lights and cockpit are refreshed each frame, while
 * triggers and collisions are sorted by tag or name and handed to small handlers. Most handlers
 * act on the hub, which holds the challenge panel, the level and the respawn point, and they do
 * without it when there is none. Entering a challenge marker offers the challenge and may slow
 * time; leaving it takes both back. Falls and water lead to the same respawn routine.
 */
#include "game/player/PlayerCarManager.h"

#include <map>

#include "game/player/CarTriggers.h"
#include "game/world/CheckPointMarkers.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/StaticState.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// These statics belong to no single car, so they need a reset of their own.
const bool registered = StaticState::Register([] {
  PlayerCarManager::Instance.reset();
  PlayerCarManager::checkPointIndex = 0;
  PlayerCarManager::tempcount = 0;
});

// Set on entering a marker and compared for equality on leaving, so both places must use this one
// constant.
constexpr float kMarkerSlowMotion = 0.6f;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}

// The reward appears twice, as text for the panel and as a number for the target score; change
// both together. The sprite is a pointer to a hub member, read when the offer is shown.
struct ChallengeOffer {
  const char* reward;
  float value;
  const char* title;
  const char* description;
  std::string GamePlayManager::*sprite;
};

const char* const kStuntDescription = "COMPLETE THE STUNT WITHOUT HITTING ANY HURDLE";

// Null for a tag without an offer, which the trigger handler also uses as its test. The table is
// static, so the returned pointer stays valid.
const ChallengeOffer* OfferFor(const std::string& tag) {
  static const std::map<std::string, ChallengeOffer> offers = {
      {"Parkour", {"5000", 5000, "PARKOUR", kStuntDescription, &GamePlayManager::parkourSprite}},
      {"MegaRamp", {"5000", 5000, "MEGA RAMPS", kStuntDescription, &GamePlayManager::parkourSprite}},
      {"NewMegaRamp", {"5000", 5000, "DEADLY RAMPS", kStuntDescription, &GamePlayManager::parkourSprite}},
      {"PoliceChase", {"5000", 5000, "POLICE CHASE", "ESCAPE FROM THE POLICE ", &GamePlayManager::policechasesprite}},
      {"Racing", {"5000", 5000, "RACING", "ACCEPT RACE CHALLANGE ", &GamePlayManager::racingSprite}},
      {"CheckPointChallange",
       {"2000", 2000, "CHECKPOINTS HUNT", "COLLECT ALL CHECKPOINTS WITHIN THE TIME PERIOD WITHOUT ANY DAMAGE",
        &GamePlayManager::checkpointSprite}},
      {"Destruction",
       {"5000", 5000, "DESTRUCTION", "DESTROY ALL BLUE BOXES WITHIN THE TIME PERIOD",
        &GamePlayManager::destructionsprite}},
  };
  auto it = offers.find(tag);
  return it == offers.end() ? nullptr : &it->second;
}

// Triggers whose exit closes the challenge panel.
bool IsChallengeTag(const std::string& tag) {
  // Wider than the offer table: TransportMission, ParkingMission and TimeLevel have no offer here,
  // yet leaving them closes the panel too.
  static const char* const tags[] = {"Parkour",        "MegaRamp", "NewMegaRamp", "TransportMission",
                                     "ParkingMission", "Racing",   "PoliceChase", "CheckPointChallange",
                                     "Destruction",    "TimeLevel"};
  for (const char* t : tags)
    if (tag == t) return true;
  return false;
}

// The marker's guide line, under its first child.
CheckPointLiner* MarkerLiner(GameObject& marker) {
  // A marker without children has no line, and callers must expect null.
  Transform* first = marker.transform().childCount() > 0 ? marker.transform().GetChild(0) : nullptr;
  return first ? first->gameObject().GetComponentInChildren<CheckPointLiner>(true) : nullptr;
}

void SetZ(const Ref<GameObject>& needle, float z) {
  if (GameObject* go = needle.get()) {
    Vector3 e = go->transform().localEulerAngles();
    go->transform().SetLocalEulerAngles({e.x, e.y, z});
  }
}
}  // namespace

PlayerCarManager::PlayerCarManager() {
  // Invoke finds the method by this name, so the string must match the one used in OnEnable.
  Callable("SpeedSet", [this] { SpeedSet(); });
}

GamePlayManager* PlayerCarManager::Hub() {
  // Searches only while no hub is held. The result can still be null, so callers check it.
  if (!gameManager) gameManager = Object::FindObjectOfType<GamePlayManager>();
  return gameManager.get();
}

// ---------------------------------------------------------------- lifecycle

void PlayerCarManager::Awake() { Instance.reset(); }

void PlayerCarManager::OnEnable() {
  // The car enabled last becomes the one that other code, such as the nitro button, reaches.
  Instance = this;
  // Each enable also gives back the full two hits that the failure plane takes away.
  collisionCount = 2;
  Invoke("SpeedSet", 3);
  if (bodyMaterial && bodyTexture) bodyMaterial->SetMainTexture(bodyTexture);
  killedPedestrain = 0;
  Hub();
}

void PlayerCarManager::SpeedSet() {
  if (GamePlayManager* hub = gameManager.get()) {
    // The controller may not have been found yet, so it is looked up here as well as in Start.
    if (!carController) carController = GetComponent<CarController>();
    if (CarController* car = carController.get()) car->topSpeed = hub->Car_Set_Speed;
  }
  // Drops any other call still waiting under this name, such as one left from an earlier enable.
  CancelInvoke("SpeedSet");
}

void PlayerCarManager::Start() {
  gameManager = Object::FindObjectOfType<GamePlayManager>();
  carController = GetComponent<CarController>();
  if (GamePlayManager* hub = gameManager.get()) {
    cam = hub->carCamera;
    pointsDisplay = hub->pointsDisplay;
  }
  if (carShadow)
    if (auto* shadow = carShadow->GetComponent<MeshRenderer>()) shadow->SetEnabled(true);
  lastPosition = transform().position();
}

void PlayerCarManager::OnDisable() {
  StoreDistance();
  if (bodyMaterial && bodyTexture) bodyMaterial->SetMainTexture(bodyTexture);
}

void PlayerCarManager::Update() {
  UpdateLights();
  if (carController) TrackDistance();
}

void PlayerCarManager::UpdateLights() {
  CarController* car = carController.get();
  if (!car) return;
  SetActive(brakeLights, car->brakeInput >= 0.1f || car->handbrakeInput >= 0.1f);
  SetActive(reverseLight, car->direction() == -1);
  SetActive(frontLight, true);
  SetActive(neonLight, true);
  SetActive(carShadow, car->isGrounded());
  // The stored weather is read again only after PlayerPrefs has changed, which saves a string
  // lookup and comparison on the other frames.
  if (weatherRead_ != PlayerPrefs::Revision()) {
    weatherRead_ = PlayerPrefs::Revision();
    rainy_ = PlayerPrefs::GetString("Environment") == "Rainy";
  }
  // The splash needs both rain and a moving car.
  SetActive(waterSplash, rainy_ && car->speed() > 1);
}

void PlayerCarManager::LateUpdate() { UpdateCockpit(); }

void PlayerCarManager::UpdateCockpit() {
  // A car without a separate body has no cockpit view to switch, so the interior is left alone
  // too.
  if (!body) return;
  GamePlayManager* hub = gameManager.get();
  CarCamera* camera = cam.get();
  if (camera && camera->lastMode() == CarCameraMode::FPS && GamePlayManager::isCarOn) {
    SetActive(body, false);
    SetActive(Interior, true);
    // The dials follow the active player vehicle, not necessarily this component's own controller.
    if (CarController* driven = CarController::ActivePlayerVehicle()) {
      // The needles turn down from their rest angle: 4000 rpm gives 120 - 100 = 20 degrees, and a
      // speed of 100 gives 130 - 120 = 10.
      SetZ(RPMNeedle, 120 - driven->engineRPM() / 40);
      SetZ(KMHNeedle, 130 - 1.2f * driven->speed());
      if (displayspeed)
        if (Text* t = displayspeed->GetComponent<Text>()) t->text = Format::Whole(driven->speed());
    }
    if (hub && hub->tpsPlayer)
      if (auto* character = hub->tpsPlayer->GetComponent<Rigidbody>()) character->SetIsKinematic(true);
    // Leaves before the outside view below, which would show the body again.
    return;
  }
  Image* damage = hub ? hub->carDamageBar.get() : nullptr;
  // Outside the cockpit the body shows only while the damage bar is above 5 %; with no hub or no
  // bar it is hidden.
  SetActive(body, damage && damage->fillAmount() > 0.05f);
  SetActive(Interior, false);
}

// ---------------------------------------------------------------- triggers

void PlayerCarManager::OnTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  const std::string& tag = go.tag();
  GamePlayManager* hub = Hub();

  // The result is not needed: for a tag that is no street prop the call changes nothing, and the
  // tests below go on.
  car_triggers::KnockDownStreetProp(hub, go);
  if (hub && hub->challangePanel && hub->challangePanel->activeSelf())
    SetActive(hub->challangeNotificationPanel, false);
  if (tag == "DoorOpen")
    if (Animator* door = go.GetComponent<Animator>()) door->SetEnabled(true);
  if (tag == "StartPoint") {
    // The routine holds the marker and runs on this car, so hiding the marker on the next line
    // does not stop the wait.
    StartCoroutine(SetRespawnAfter(&go));
    go.SetActive(false);
  }
  if (tag == "CheckPoint" && hub && hub->level) PassCheckPoint(go);
  // OfferChallenge dereferences the offer without a check and relies on this test.
  if (OfferFor(tag)) OfferChallenge(go);
  // The flag makes one fall cost one hit, however many failure triggers the car touches before it
  // is reset.
  if (tag == "LevelFailed" && !hasCollidedWithPlane) FailurePlane();
  if (tag == "Water") {
    isWater = true;
    Debug::Log("Car in the water: isWater True");
    StartCoroutine(RespawnAfterFailure());
  }
  // Ordinary traffic shares this tag; only the object's name tells a police car apart.
  if (tag == "TrafficCar" && go.name() == "POLICE_CAR") PoliceSensor(go);
  if (tag == "LevelComplete") {
    LevelComplete(go);
    if (hub) hub->LevelCompleted();
  }
  if (tag == "Tunnel") EnterTunnel(true);
  if (tag == "SpeedCheck") SpeedCheck();
  if (tag == "Redbox" || tag == "PaintBox") PointsBox(tag == "PaintBox");
  if (tag == "NoGravity") {
    if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->SetUseGravity(false);
    Debug::Log("Without Gravity");
  }
}

Routine PlayerCarManager::SetRespawnAfter(Ref<GameObject> startPoint) {
  co_await WaitForSeconds{1};
  // Both are checked after the wait, since the hub or the marker may have gone in that second.
  if (GamePlayManager* hub = Hub(); hub && startPoint) hub->respawnPosition = startPoint;
}

void PlayerCarManager::OfferChallenge(GameObject& marker) {
  const ChallengeOffer& offer = *OfferFor(marker.tag());
  if (CheckPointLiner* liner = MarkerLiner(marker)) liner->StartAnimation();
  GamePlayManager* hub = Hub();
  if (hub) {
    if (Text* t = hub->rewardAmount.get()) t->text = offer.reward;
    hub->targetScore = offer.value;
    // The tag doubles as the challenge's name; leaving the marker clears it unless a challenge has
    // started.
    hub->challangeName = marker.tag();
  }
  // A car at 50 or less has time to read the offer at normal speed. The flag records that this car
  // slowed the time, so the exit knows it has something to undo.
  if (CarController* car = carController.get(); car && car->speed() > 50) {
    Time::SetTimeScale(kMarkerSlowMotion);
    slowedTime_ = true;
  }
  if (!hub) return;
  if (GameObject* panel = hub->challangePanel.get()) {
    panel->SetActive(true);
    // Back in a marker before the panel finished going: it stays.
    if (auto* animation = panel->GetComponent<PanelAnimation>(); animation && animation->phase() == PanelAnimation::Phase::Outro)
      animation->StartIntro();
    if (Image* image = panel->GetComponent<Image>()) image->color.a = 0.9f;
  }
  // Keeps where the car stood when the offer appeared.
  hub->tempPos = transform().position();
  hub->tempRotation = transform().rotation();
  for (auto& title : hub->levelTitleText)
    if (Text* t = title.get()) t->text = offer.title;
  if (Text* t = hub->descriptionText.get()) t->text = offer.description;
  for (auto& image : hub->levelImage)
    if (Image* i = image.get()) i->sprite = hub->*offer.sprite;
}

void PlayerCarManager::FailurePlane() {
  GamePlayManager* hub = Hub();
  // The map's safety volume in free ride: no level to fail, the car is only put back.
  if (!hub || !hub->LevelRunning()) {
    Debug::Log("Car fell on the failure plane: no level runs, the car is put back");
    StartCoroutine(RespawnAfterFailure());
    return;
  }
  // Example with `maxHits` at 0: the first fall leaves 1 hit and puts the car back, the second
  // leaves 0 and fails the level.
  collisionCount -= 1;
  hub->UpdateHitvalue();
  hasCollidedWithPlane = true;
  Debug::Log("Car fell on the failure plane: hits left " + std::to_string(collisionCount));
  if (maxHits < collisionCount) {  // a hit to spare: the car is put back
    StartCoroutine(RespawnAfterFailure());
    return;
  }
  SetActive(hub->hitAnimatedText, false);
  hub->LevelFailed();
}

// The driving school's finish stops the car; every finish then completes the level.
void PlayerCarManager::LevelComplete(GameObject& finish) {
  // Other modes keep their finish object, drag and checkpoint progress.
  if (PlayerPrefs::GetInt("modeselected") != GamePlayManager::kModeDrivingSchool) return;
  finish.SetActive(false);
  // The raised drag slows the car down over time instead of halting it at once.
  if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->SetDrag(3);
  tempcount = 0;
  checkPointIndex = 0;
}

void PlayerCarManager::EnterTunnel(bool entering) {
  bool effects = car_triggers::ShowWeatherEffects(Hub(), !entering);
  if (effects || !entering) SetActive(waterSplash, !entering);
}

void PlayerCarManager::OnTriggerExit(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  // Checkpoints are passed during a drive, so leaving one neither ends the slow motion nor clears
  // its flag.
  if (tag != "CheckPoint") {
    // Only the marker's slow motion is undone: a paused world or another slow motion stays.
    if (slowedTime_ && Time::timeScale() == kMarkerSlowMotion) Time::SetTimeScale(1);
    // Cleared even if the time scale was left alone, so a later exit cannot undo a slow motion
    // that is not this car's.
    slowedTime_ = false;
    if (IsChallengeTag(tag)) {
      LeaveChallengeMarker();
      if (CheckPointLiner* liner = MarkerLiner(other.gameObject())) liner->EndAnimation();
    }
  }
  if (tag == "Tunnel") EnterTunnel(false);
  if (tag == "NoGravity") {
    if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->SetUseGravity(true);
    Debug::Log("With Gravity");
  }
}

void PlayerCarManager::LeaveChallengeMarker() {
  GamePlayManager* hub = Hub();
  if (!hub) return;
  PanelAnimation::OutroThenHide(hub->challangePanel.get());
  // A started challenge moves the car out of its marker: it keeps its name.
  if (!GamePlayManager::challangeMode) hub->challangeName = "";
}

// ---------------------------------------------------------------- collisions

void PlayerCarManager::OnCollisionEnter(const Collision& collision) {
  GameObject& other = collision.gameObject();
  if (other.CompareTag("woodenbox2")) DestructionBox(other);
  if (other.CompareTag("PoliceCar")) RammedPoliceCar(other);
  // PushBall uses the rigidbody unchecked, so an object without one is filtered out here.
  if ((other.name() == "Football" || other.name() == "Disc") && collision.rigidbody) PushBall(collision);
}

void PlayerCarManager::DestructionBox(GameObject& box) {
  // The broken box takes the position and rotation of the whole one, which is destroyed at the end
  // whether or not it counted.
  if (woodbox) Object::Instantiate(woodbox, box.transform().position(), box.transform().rotation());
  GamePlayManager* hub = Hub();
  // Counts to the last box once; later boxes neither count nor complete the level again.
  if (hub && hub->count < kDestructionBoxes) {
    hub->count += 1;
    if (Text* t = hub->checkpointCollect.get())
      t->text = std::to_string(hub->count) + " / " + std::to_string(kDestructionBoxes);
    if (hub->count == kDestructionBoxes) hub->LevelCompleted();
  }
  Object::Destroy(&box);
}

void PlayerCarManager::PushBall(const Collision& collision) {
  GameObject& ball = collision.gameObject();
  // With no contact point reported, the ball's own position gives the direction.
  Vector3 contact = collision.contactCount() > 0 ? collision.GetContact(0).point : ball.transform().position();
  float force = ball.name() == "Disc" ? impactForce * 0.5f : impactForce;
  // The direction runs from the car's centre to the contact and has length 1, so only
  // `impactForce` sets the strength: at 100 a football gets 100 and a disc 50.
  collision.rigidbody->AddForce((contact - transform().position()).normalized() * force);
  Debug::Log(" Car Hitted " + ball.name());
}

// ---------------------------------------------------------------- handlers

void PlayerCarManager::ResetCollisionFlag() { hasCollidedWithPlane = false; }

void PlayerCarManager::playercarretyr() {
  // Both checkpoint counters are static and would otherwise carry over into the next attempt.
  tempcount = 0;
  checkPointIndex = 0;
}

void PlayerCarManager::AddForce() {
  // VelocityChange ignores mass: any car gains 10 m/s along the world's z axis, whichever way it
  // faces.
  if (Rigidbody* rb = GetComponent<Rigidbody>()) rb->AddForce({0, 0, 10}, ForceMode::VelocityChange);
}

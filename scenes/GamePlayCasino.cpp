// The casino hall by the casino markers, with its arcade machines and decorations; the
// villa's rooms and action stations; the panels of the invitation, the arcade hand-off
// and the villa's actions.
#include "game/world/ArcadeStations.h"
#include "game/world/CasinoDecorations.h"
#include "game/world/CasinoEntrance.h"
#include "game/world/Object_ActivationHandler.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
namespace {
// The hall stands north of the casino markers: the car stops outside the door, the
// character is put just inside.
constexpr Vector3 kHallCentre{-200, 0, -20};

GameObject* At(const std::string& name, GameObject* parent, Vector3 offset, float yaw = 0) {
  return Marker(name, parent, kHallCentre + offset, yaw);
}

void Machines(GameObject* hall) {
  const char* games[] = {"PickMeUp", "Parking Jam", "Crashy Racing", "Solitaire", "Roulette Game", "8 Balls"};
  float x = -10;
  for (const char* game : games) {
    GameObject* machine = Volume(std::string(game) + " Machine", hall, kHallCentre + Vector3{x += 3.5f, 1.25f, 8},
                                 {1.5f, 2.5f, 1.5f}, "ArcadeGames");
    machine->AddComponent<ArcadeGameManager>()->gameName = game;
  }
}

void Decorations(GameObject* hall) {
  At("RouletteWheel", hall, {-7, 1, -2})->AddComponent<RouletteSpin>();

  Box("SnookerTable", hall, kHallCentre + Vector3{6, 0.4f, -2}, {2.6f, 0.8f, 1.4f});
  GameObject* ball = At("SnookerBall", hall, {6, 0.84f, -2});
  ball->AddComponent<SphereCollider>()->SetRadius(0.03f);
  ball->AddComponent<Rigidbody>()->SetMass(0.17f);
  // Light nudges for a ball this small: about half a metre per second.
  ball->AddComponent<SnookerBallMovement>()->forceMagnitude = 0.08f;

  GameObject* pole = At("DancePole", hall, {0, 0, 4});
  GameObject* dancer = At("PoleDancer", hall, {0.4f, 0, 4}, -90);
  dancer->AddComponent<Animator>()->AddState("PoleDance");
  auto* dance = dancer->AddComponent<PoleDance>();
  dance->leftHand = At("LeftHand", dancer, {0.1f, 1.6f, 4.1f});
  dance->rightHand = At("RightHand", dancer, {0.1f, 1.3f, 3.9f});
  dance->poleLeftHandPosition = At("PoleLeftHandGrip", pole, {0, 1.7f, 4});
  dance->poleRightHandPosition = At("PoleRightHandGrip", pole, {0, 1.35f, 4});
}

void Hall(Hub& hub, GameObject* world) {
  GameObject* hall = build::Object("CasinoHall", world);
  GameObject* contents = build::Object("casinoComponents", hall);
  Machines(contents);
  Decorations(contents);
  GameObject* door = Volume("CasinoEntrance", hall, kHallCentre + Vector3{0, 3, 0}, {24, 6, 24}, "Untagged");
  auto* entrance = door->AddComponent<CasinoEntrance>();
  entrance->isCasino = true;
  if (Transform* city = world->transform().Find("Buildings")) entrance->environmentObject = &city->gameObject();
  entrance->casinoComponents = contents;
  hub.casinosScript.push_back(entrance);
}

// The eleven stations behind the villa, each with where the character stands and where
// the action camera looks from.
void Villa(Hub& hub, GameObject* world) {
  GameObject* villa = build::Object("VillaRooms", world);
  auto* rooms = Volume("VillaArea", villa, {-16, 2, -14}, {36, 4, 8}, "Untagged")
                    ->AddComponent<Object_ActivationHandler>();
  rooms->areaObjects.push_back(build::Object("VillaInteriorLights", villa));
  rooms->restObjects.push_back(build::Object("VillaGardenLights", villa));

  hub.actionCheckpoints = build::Object("actionCheckpoints", villa);
  const char* stations[] = {"WatchDance", "Boxing",       "Treadmill",   "Bicep Curl", "High pull", "Back Squat",
                            "Kettlebell Swing", "Front Raises", "DrinkVisky", "Dancing",    "Girl Kiss"};
  float x = -33;
  for (const char* name : stations) {
    x += 3;
    GameObject* station = Volume(std::string(name) + " Station", villa, {x, 1, -14}, {1.5f, 2, 1.5f}, "GymMachine");
    auto* machine = station->AddComponent<GymMachineManager>();
    machine->machineName = name;
    machine->exercisePosition = Marker("exercisePosition", station, {x, 0, -14.5f}, 180);
    // Named as cameras, not as places to stand: it looks from eye height.
    machine->exerciseCamPosition = Marker("ExerciseCamera", station, {x, 1.6f, -11}, 180);
    Marker(std::string(name) + " Checkpoint", hub.actionCheckpoints.get(), {x, 2.5f, -14});
    if (std::string(name) == "Boxing") {
      GameObject* bag = Marker("BoxingBag", station, {x, 1.2f, -15.3f});
      Animator* swings = bag->AddComponent<Animator>();
      swings->AddState("Hang");
      swings->AddState("Swing");
      swings->SetEnabled(false);
      machine->equipment = bag;
    }
  }

  // What the character plays at the stations, on its animator's layer 8 (idle at "Empty").
  if (hub.tpsPlayer)
    if (Animator* character = hub.tpsPlayer->GetComponent<Animator>(); character && character->layerCount() > 8)
      for (const char* state : {"Empty", "WatchingDance", "Boxing", "Jogging", "Bicep Curl", "High Pull",
                                "Back Squat", "Kettlebell Swing", "Front Raises", "Drinking", "Dancing"})
        character->AddState(state, {}, 8);

  hub.girlSitPosition = Marker("girlSitPosition", villa, {-1, 0, -17}, 180);
  hub.girlKissPosition = Marker("girlKissPosition", villa, {-3, 0, -15.2f}, 0);
  GameObject* girl = Marker("villaGirl", villa, {-1, 0, -17}, 180);
  Animator* animator = girl->AddComponent<Animator>();
  animator->AddState("Sit");
  animator->AddState("Kiss");
  hub.villaGirl = girl;
  GameObject* camera = Marker("actionCamera", villa, {-16, 1.6f, -11}, 180);
  camera->AddComponent<Camera>();
  camera->SetActive(false);
  hub.actionCamera = camera;
}

void Panels(Hub& hub, GameObject* canvas) {
  // Shared with other parts of the HUD; made here only where none is yet.
  if (!hub.mapCanvas) hub.mapCanvas = build::Object("mapCanvas", canvas)->AddComponent<Canvas>();
  if (!hub.fadeInOutPanel) hub.fadeInOutPanel = build::Panel("fadeInOutPanel", canvas, false);
  if (!hub.casinoPanel) hub.casinoPanel = build::Panel("casinoPanel", canvas, false);
  build::Label("CasinoInvitationText", hub.casinoPanel.get(), "The casino is open. Drive there now?");
  build::ButtonFor("EnterToCasino", hub.casinoPanel.get(), &hub, &Hub::EnterToCasino);

  hub.fakeLoadingPanel = build::Panel("fakeLoadingPanel", canvas, false);
  build::Label("LoadingText", hub.fakeLoadingPanel.get(), "Loading...");
  hub.blackScreenLoadingPanel = build::Panel("blackScreenLoadingPanel", canvas, false);

  hub.arcadeGamePanel = build::Panel("arcadeGamePanel", canvas, false);
  hub.arcadeGameTitle = build::Label("arcadeGameTitle", hub.arcadeGamePanel.get(), "");
  build::ButtonFor("SwitchToArcadeScene", hub.arcadeGamePanel.get(), &hub, &Hub::SwitchToArcadeScene);

  // The on-foot controls' canvas, switched off while the action camera is on.
  if (!hub.tpsCanvas) hub.tpsCanvas = build::Object("tpsCanvas", canvas);
  if (!hub.tpsCanvas->GetComponent<Canvas>()) hub.tpsCanvas->AddComponent<Canvas>();
  hub.actionStartPanel = build::Panel("actionStartPanel", canvas, false);
  hub.actionText = build::Label("actionText", hub.actionStartPanel.get(), "Start");
  build::ButtonFor("StartAction", hub.actionStartPanel.get(), &hub, &Hub::StartAction);
  hub.actionEndPanel = build::Panel("actionEndPanel", canvas, false);
  build::ButtonFor("FinishAction", hub.actionEndPanel.get(), &hub, &Hub::FinishAction);
  hub.kissUI = build::Panel("kissUI", canvas, false);
}
}  // namespace

void CasinoAndVilla(Hub& hub, GameObject* world, GameObject* canvas) {
  Hall(hub, world);
  Villa(hub, world);
  Panels(hub, canvas);
}
}  // namespace scenes::gameplay

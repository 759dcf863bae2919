// The villa's action stations: the action camera takes over from the character's, the
// character plays the station's exercise, and the kiss with the villa's girl.
#include <string>

#include "game/world/GamePlayManager.h"
#include "game/world/WorldObjects.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"

using world::PlaceAt;
using world::Show;

namespace {
// Station name and the state the character plays there; "Girl Kiss" has a sequence instead.
struct Station {
  const char* name;
  const char* state;
};

constexpr Station kStations[] = {
    {"WatchDance", "WatchingDance"},   {"Boxing", "Boxing"},           {"Treadmill", "Jogging"},
    {"Bicep Curl", "Bicep Curl"},      {"High pull", "High Pull"},     {"Back Squat", "Back Squat"},
    {"Kettlebell Swing", "Kettlebell Swing"}, {"Front Raises", "Front Raises"}, {"DrinkVisky", "Drinking"},
    {"Dancing", "Dancing"},
};
constexpr const char* kGirlKiss = "Girl Kiss";

const Station* StationNamed(const std::string& name) {
  for (const Station& station : kStations)
    if (name == station.name) return &station;
  return nullptr;
}

void EnableCanvasOf(const Ref<GameObject>& object, bool on) {
  if (object)
    if (Canvas* canvas = object->GetComponent<Canvas>()) canvas->SetEnabled(on);
}

void EnableCharacterCamera(const Ref<GameObject>& tpsCam, bool on) {
  if (tpsCam)
    if (Camera* camera = tpsCam->GetComponentInChildren<Camera>(true)) camera->SetEnabled(on);
}

Animator* AnimatorOf(const Ref<GameObject>& object) {
  return object ? object->GetComponentInChildren<Animator>(true) : nullptr;
}
}  // namespace

void GamePlayManager::StartAction() {
  Show(fadeInOutPanel, true);
  PlaceAt(tpsPlayer, gymExercisePosition, "character at the station");
  PlaceAt(actionCamera, exerciseCamPosition, "action camera");
  EnableCanvasOf(tpsCanvas, false);
  Show(actionCheckpoints, false);
  Show(actionStartPanel, false);
  Show(actionEndPanel, true);
  EnableCharacterCamera(tpsCam, false);
  Show(actionCamera, true);
  Show(gymEquipment, false);

  if (gymMachineName == kGirlKiss) {
    Show(actionEndPanel, false);
    Show(actionStartPanel, false);
    if (Animator* girl = AnimatorOf(villaGirl)) girl->Play("Kiss");
    PlaceAt(villaGirl, girlKissPosition, "girl for the kiss");
    StartCoroutine(KissSequence());
    return;
  }
  const Station* station = StationNamed(gymMachineName);
  if (!station) {
    Debug::LogWarning("No villa station named '" + gymMachineName + "'; nothing played.");
    return;
  }
  if (Animator* character = AnimatorOf(tpsPlayer)) character->Play(station->state);
  if (std::string(station->name) == "Boxing" && gymEquipment) {
    Show(gymEquipment, true);
    if (Animator* bag = AnimatorOf(gymEquipment)) bag->SetEnabled(true);
  }
}

Routine GamePlayManager::KissSequence() {
  co_await WaitForSeconds{1.5f};
  Show(kissUI, true);
  co_await WaitForSeconds{2};
  PlaceAt(villaGirl, girlSitPosition, "girl back in her seat");
  Show(fadeInOutPanel, true);
  PlaceAt(tpsPlayer, gymExercisePosition, "character at the station");
  PlaceAt(actionCamera, exerciseCamPosition, "action camera");
  EnableCanvasOf(tpsCanvas, true);
  Show(actionCheckpoints, true);
  EnableCharacterCamera(tpsCam, true);
  Show(actionCamera, false);
  Show(gymEquipment, true);
  Show(kissUI, false);
}

void GamePlayManager::FinishAction() {
  Show(fadeInOutPanel, true);
  PlaceAt(tpsPlayer, gymExercisePosition, "character at the station");
  EnableCanvasOf(tpsCanvas, true);
  EnableCharacterCamera(tpsCam, true);
  Show(actionCamera, false);
  Show(actionEndPanel, false);
  Show(actionCheckpoints, true);
  Show(gymEquipment, true);
}

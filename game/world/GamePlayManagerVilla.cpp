// The villa's action stations: the action camera takes over from the character's, the
// character plays the station's exercise, and the kiss with the villa's girl.
#include <string>

#include "game/player/PlayerCharController.h"
#include "game/world/GamePlayManager.h"
#include "game/world/WorldObjects.h"
#include "platform/animation/Animator.h"
#include "platform/media/Camera.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"

using world::PlaceAt;
using world::Show;

namespace {
// The character's exercise props a station shows.
using Props = void (*)(PlayerCharController&);
void BicepDumbbells(PlayerCharController& c) {
  for (const Ref<GameObject>& d : c.bicepWeightdumbbells) Show(d, true);
}
void SmallDumbbells(PlayerCharController& c) { Show(c.smalldumbbells, true); }
void HeavyDumbbells(PlayerCharController& c) { Show(c.heavydumbbells, true); }
void LowDumbbells(PlayerCharController& c) {
  for (const Ref<GameObject>& d : c.lowWeightdumbbells) Show(d, true);
}
void WineGlass(PlayerCharController& c) { Show(c.wineGlass, true); }

// Covers the five kinds of prop that the stations in kStations can show, so FinishAction can call
// it without knowing which exercise has just ended. A new prop function needs its prop added here
// too, or the prop stays in the character's hands after the exercise.
void HideProps(PlayerCharController& c) {
  for (const Ref<GameObject>* prop : {&c.wineGlass, &c.heavydumbbells, &c.smalldumbbells}) Show(*prop, false);
  for (const std::vector<Ref<GameObject>>* pair : {&c.lowWeightdumbbells, &c.bicepWeightdumbbells})
    for (const Ref<GameObject>& d : *pair) Show(d, false);
}

// Station name, the state the character plays there and the props it shows; "Girl Kiss" has
// a sequence instead.
struct Station {
  const char* name;
  // Handed to Play as it stands, so it must match the animator's state name; it may differ from
  // the station name, as "WatchDance" plays "WatchingDance".
  const char* state;
  // Null where the exercise needs nothing in the hands; StartAction tests it before the call.
  Props props;
};

// Looked up by exact, case-sensitive name, so "High pull" is found and "High Pull", its state, is
// not. The order of the rows carries no meaning.
constexpr Station kStations[] = {
    {"WatchDance", "WatchingDance", nullptr},
    {"Boxing", "Boxing", nullptr},
    {"Treadmill", "Jogging", nullptr},
    {"Bicep Curl", "Bicep Curl", BicepDumbbells},
    {"High pull", "High Pull", SmallDumbbells},
    {"Back Squat", "Back Squat", HeavyDumbbells},
    {"Kettlebell Swing", "Kettlebell Swing", nullptr},
    {"Front Raises", "Front Raises", LowDumbbells},
    {"DrinkVisky", "Drinking", WineGlass},
    {"Dancing", "Dancing", nullptr},
};
// The stations' states play on this layer of the character's animator.
constexpr int kActionLayer = 8;
// Has no row in kStations: StartAction tests for it before the lookup, which would otherwise end
// in the warning.
constexpr const char* kGirlKiss = "Girl Kiss";

const Station* StationNamed(const std::string& name) {
  for (const Station& station : kStations)
    if (name == station.name) return &station;
  return nullptr;
}

// Switches the Canvas component and leaves its object active, so scripts on that object keep
// running.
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

// The station's layer on (1) or off (0) on the character.
void ActionLayer(const Ref<GameObject>& character, float weight) {
  // Layers count from 0, so layer 8 exists from nine layers up; an animator with fewer is left
  // alone.
  if (Animator* animator = AnimatorOf(character); animator && animator->layerCount() > kActionLayer)
    animator->SetLayerWeight(kActionLayer, weight);
}

// Whether the character's head follows its camera (not while the action camera looks on).
void HeadFollowsCamera(const Ref<GameObject>& character, bool follow) {
  if (HeadTrack* head = character ? character->GetComponent<HeadTrack>() : nullptr) head->followCamera = follow;
}

PlayerCharController* WalkerOf(const Ref<GameObject>& character) {
  return character ? character->GetComponent<PlayerCharController>() : nullptr;
}
}  // namespace

// Does the set-up common to the stations first, then branches on gymMachineName. The kiss takes
// back part of that set-up and ends by itself through KissSequence; an exercise runs until
// FinishAction is called.
void GamePlayManager::StartAction() {
  Show(fadeInOutPanel, true);
  PlaceAt(tpsPlayer, gymExercisePosition, "character at the station");
  HeadFollowsCamera(tpsPlayer, false);
  PlaceAt(actionCamera, exerciseCamPosition, "action camera");
  EnableCanvasOf(tpsCanvas, false);
  Show(actionCheckpoints, false);
  Show(actionStartPanel, false);
  Show(actionEndPanel, true);
  ActionLayer(tpsPlayer, 1);
  EnableCharacterCamera(tpsCam, false);
  Show(actionCamera, true);
  // Hidden for whatever station was picked; the boxing branch at the end brings it back, since
  // that exercise needs its bag.
  Show(gymEquipment, false);

  if (gymMachineName == kGirlKiss) {
    Show(actionEndPanel, false);
    Show(actionStartPanel, false);
    // Undoes the weight of 1 set above. The kiss plays no station state, and KissSequence does not
    // touch the layer, so it has to be off before the sequence starts.
    ActionLayer(tpsPlayer, 0);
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
  // Layer 8 was raised to full weight above, so the state played on it shows at once.
  if (Animator* character = AnimatorOf(tpsPlayer)) character->Play(station->state);
  if (PlayerCharController* walker = WalkerOf(tpsPlayer); walker && station->props) station->props(*walker);
  // The std::string makes this compare the text; two const char pointers would compare addresses.
  if (std::string(station->name) == "Boxing" && gymEquipment) {
    Show(gymEquipment, true);
    if (Animator* bag = AnimatorOf(gymEquipment)) bag->SetEnabled(true);
  }
}

// Plays the kiss and then takes StartAction's set-up back without FinishAction. The kiss UI
// appears after 1.5 s and stays for 2 s, so control returns about 3.5 s after the start. The end
// panel and the action layer are missing here because StartAction has already switched them off
// for the kiss.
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
  HeadFollowsCamera(tpsPlayer, true);
  Show(kissUI, false);
}

// The way back from an exercise: it reverses StartAction's switches and puts the character at the
// station's position again. Whatever StartAction newly hides or shows needs its counterpart here
// and in KissSequence.
void GamePlayManager::FinishAction() {
  Show(fadeInOutPanel, true);
  PlaceAt(tpsPlayer, gymExercisePosition, "character at the station");
  EnableCanvasOf(tpsCanvas, true);
  EnableCharacterCamera(tpsCam, true);
  Show(actionCamera, false);
  ActionLayer(tpsPlayer, 0);
  Show(actionEndPanel, false);
  Show(actionCheckpoints, true);
  Show(gymEquipment, true);
  HeadFollowsCamera(tpsPlayer, true);
  if (PlayerCharController* walker = WalkerOf(tpsPlayer)) HideProps(*walker);
}

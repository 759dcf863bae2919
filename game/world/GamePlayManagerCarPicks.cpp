// The street's car picks: a parked traffic model taken at once and boarded through the
// rider, or a showroom car, free once won and otherwise behind its reward.
#include <string>

#include "game/player/PlayerCharController.h"
#include "game/world/GamePlayManager.h"
#include "game/world/WorldObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarCamera.h"
#include "platform/store/PlayerPrefs.h"

namespace {
using world::Show;

// Index into trafficCarModels whose chase camera sits closer and higher, 3.5 back and 1 up, where
// the other models get 3.8 and 0.25.
constexpr int kTallTrafficModel = 10;

// ShowRoomCarReward writes 1 under this key and OnClickCarPick reads it back, so both must build
// it here; index 3 gives "ShowroomCar3". The key holds the list position, so reordering
// playerCarsReferences would hand a won car's entry to another car.
std::string ShowroomCarKey(int index) { return "ShowroomCar" + std::to_string(index); }
}  // namespace

// `models` must be the size of the list the caller indexes next, because traffic and showroom
// picks share carPickIndex. An empty list refuses every index. A true result also means
// carPickPosition is set, which is why callers dereference it without a further test.
bool GamePlayManager::ValidCarPick(size_t models) {
  if (carPickIndex < 0 || static_cast<size_t>(carPickIndex) >= models) {
    Debug::LogError("Invalid carPickIndex.");
    return false;
  }
  if (!carPickPosition) {
    Debug::LogError("carPickPosition is null.");
    return false;
  }
  return true;
}

void GamePlayManager::OnClickCarPick() {
  bool traffic = vehicleType == "TrafficCar";
  if (!ValidCarPick(traffic ? trafficCarModels.size() : playerCarsReferences.size())) return;
  GameObject& parked = *carPickPosition;
  // On the first pick tempCar becomes this parked car, so ReturnEarlierPick has something to show.
  // Later picks leave it alone here, since it still names the car hidden earlier.
  if (!tempCar) tempCar = &parked;
  if (traffic) {
    PickTrafficCar(parked);
  } else if (PlayerPrefs::GetInt(ShowroomCarKey(carPickIndex)) == 1) {
    PickShowroomCar(parked);
  } else {
    Show(loadingRewardedpanel, true);
    StartCoroutine(showrewardedvideo());
  }
}

// Taken at once from a prefab, with no background load. The parked object is only deactivated, so
// its transform still supplies the pose for the new car. The character is detached before
// UnloadCar releases the old car.
void GamePlayManager::PickTrafficCar(GameObject& parked) {
  parked.SetActive(false);
  Show(cameraBtn, false);
  SetCharacterDown();
  UnloadCar();
  const Prefab& model = trafficCarModels[static_cast<size_t>(carPickIndex)];
  Transform& spot = parked.transform();
  GameObject* car = Object::Instantiate(model, spot.position(), spot.rotation());
  // The name is compared later: ReturnEarlierPick matches the current car's name against the
  // parked object's.
  car->SetName(model.name);
  playerVehicle = car;
  FollowOnMap(car);
  Show(fadeInOutPanel, true);
  // Boarding comes after playerVehicle holds the new car, so the click acts on that car and not on
  // the one just released.
  ClickSwitchControlButton();
  if (CarCamera* chase = carCamera.get()) {
    bool tall = carPickIndex == kTallTrafficModel;
    chase->distance = tall ? 3.5f : 3.8f;
    chase->height = tall ? 1 : 0.25f;
    chase->minimumPitch = -10;
    chase->maximumPitch = 60;
  }
  Show(tpsCam, false);
  if (Camera* main = maincam.get()) main->SetEnabled(true);
}

void GamePlayManager::PickShowroomCar(GameObject& parked) {
  // Read before the swap, because ReturnEarlierPick needs the name of the car being replaced. When
  // the swap is refused the method leaves with the parked car still visible and tempCar untouched.
  GameObject* current = playerVehicle.get();
  if (!ReplacePlayerVehicle(carPickIndex)) return;
  ReturnEarlierPick(current, parked);  // the replaced car goes only at the end of the frame
  SetCharacterDown();
  Show(fadeInOutPanel, true);
  parked.SetActive(false);
  ClickSwitchControlButton();
}

// Grants the picked showroom car. The flag is set only after the pick has proved valid, so a
// refused call does not use up the grant, while a repeated one does nothing. The key is stored
// before the swap, so the car stays won even if the swap is refused.
void GamePlayManager::ShowRoomCarReward() {
  if (isCarRewardGranted) return;
  if (!ValidCarPick(playerCarsReferences.size())) return;
  isCarRewardGranted = true;
  PlayerPrefs::SetInt(ShowroomCarKey(carPickIndex), 1);
  GameObject& parked = *carPickPosition;
  ReturnEarlierPick(playerVehicle.get(), parked);
  SetCharacterDown();
  if (!ReplacePlayerVehicle(carPickIndex)) return;
  Show(fadeInOutPanel, true);
  parked.SetActive(false);
  ClickSwitchControlButton();
}

// Shows the parked car hidden by the previous pick and remembers the new one. On a first pick
// tempCar is `parked` itself, so callers must hide `parked` after this call, not before. When the
// current car already bears the parked car's name, nothing changes.
void GamePlayManager::ReturnEarlierPick(GameObject* current, GameObject& parked) {
  if (current && current->name() == parked.name()) return;
  Show(tempCar, true);
  tempCar = &parked;
}

void GamePlayManager::SetCharacterDown() {
  if (GameObject* character = tpsPlayer.get()) character->transform().SetParent(nullptr, true);
}

// Boards the picked car as the character's own board button does.
void GamePlayManager::ClickSwitchControlButton() {
  GameObject* character = tpsPlayer.get();
  if (auto* walker = character ? character->GetComponent<PlayerCharController>() : nullptr)
    world::Click(walker->switchControlBtn);
}

// The wait of a rewarded video that this button never asks for: the car comes only
// through its reward.
Routine GamePlayManager::showrewardedvideo() {
  co_await WaitForSecondsRealtime{4};
  Show(loadingRewardedpanel, false);
  co_await WaitForSeconds{5};
}

// The hub's side of the casino hall: the invitation, the drive-in, the hand-off to an
// arcade machine's mini-game and the return from it, and the weapon alert inside the hall.
#include <string>

#include "game/player/CombatHud.h"
#include "game/world/GamePlayManager.h"
#include "game/world/CasinoEntrance.h"
#include "game/world/PlayerDataManager.h"
#include "game/world/WorldObjects.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"

using world::Click;
using world::PlaceAt;
using world::SendWhenOnline;
using world::Show;

namespace {
// A panel the hall relies on; a scene without it goes on without it.
void ShowPanel(const Ref<GameObject>& panel, bool show, const char* field) {
  if (panel)
    panel->SetActive(show);
  else
    Debug::LogWarning(std::string("GamePlayManager: no ") + field + " in the scene; skipped.");
}

// Switches the canvas component and leaves its object active; a scene without a map canvas is
// skipped silently.
void EnableMap(const Ref<Canvas>& map, bool on) {
  if (Canvas* canvas = map.get()) canvas->SetEnabled(on);
}

// One arcade machine: the name its trigger reports, the event sent, and how its scene is loaded.
struct ArcadeMachine {
  const char* name;
  const char* event;
  int scene;  // build index
  // The pick-up drive and the parking puzzle turn the screen and load after the black panel's 3 s;
  // the others load at once.
  bool portraitFirst;
  // Null means nothing is logged.
  const char* log;
};

// Names must match arcadeGameName character for character, spaces included. The scene numbers are
// build indices, so a change in the build's scene order has to be repeated here.
constexpr ArcadeMachine kMachines[] = {
    {"PickMeUp", "Casino_Played_CarPickMeUp", 11, true, nullptr},
    {"Parking Jam", "Casino_Played_ParkingJamGame", 4, true, nullptr},
    {"Crashy Racing", "Casino_Played_CrashyRacing", 5, false, nullptr},
    {"Solitaire", "Casino_Played_CardsGame", 6, false, nullptr},
    {"Roulette Game", "Casino_Played_RouletteGame", 7, false, "RouletteGame_"},
    {"8 Balls", "Casino_Played_Billiard", 8, false, "Billiard_"},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown or
// empty name.
const ArcadeMachine* MachineNamed(const std::string& name) {
  for (const ArcadeMachine& machine : kMachines)
    if (name == machine.name) return &machine;
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- invitation and drive-in

void GamePlayManager::ShowCasinoPanel() {
  // During a challenge the invitation is put off, not dropped: the method schedules itself again
  // every 10 seconds until the challenge is over. EnterToCasino cancels a pending call by this
  // same name.
  if (challangeMode) {
    Debug::Log("wait casinopanel");
    Invoke("ShowCasinoPanel", 10);
    return;
  }
  Debug::Log("Shown casinopanel");
  // The map canvas stays off behind the invitation; EnteringToCasino turns it back on.
  EnableMap(mapCanvas, false);
  ShowPanel(casinoPanel, true, "casinoPanel");
  Debug::Log("casinopanel Open");
}

void GamePlayManager::EnterToCasino() {
  Show(casinoPanel, false);
  // Once inside the invitation has nothing left to offer.
  CancelInvoke("ShowCasinoPanel");
  // "CasinoEntered" is written at the end of this method, so the test sees earlier visits only. A
  // first visit shows the fake loading panel unless "EnteredToGame" is 2. EnteringToCasino hides
  // both panels, so it need not know which one was chosen.
  if (PlayerPrefs::GetInt("EnteredToGame") == 2 || PlayerPrefs::HasKey("CasinoEntered"))
    ShowPanel(loadingAssetsPanel, true, "loadingAssetsPanel");
  else
    ShowPanel(fakeLoadingPanel, true, "fakeLoadingPanel");
  // The body is made kinematic before the move so that forces and gravity do not drive the car
  // while it is being placed.
  if (playerVehicle)
    if (Rigidbody* body = playerVehicle->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  PlaceAt(playerVehicle, casinoCarPosition, "car at the casino");
  Debug::Log("Enter Casino");
  StartCoroutine(EnteringToCasino());
  PlayerPrefs::SetInt("CasinoEntered", 1);
}

// Runs behind the loading panel. The exit button is clicked at 0.5 s and the character is placed
// at 2.5 s; the 2 seconds between give the exit time to finish, so the character is moved on foot
// and not as a rider.
Routine GamePlayManager::EnteringToCasino() {
  co_await WaitForSeconds{0.5f};
  Debug::Log("exit Casino Car");
  Click(carExitBtn);
  co_await WaitForSeconds{2};
  Debug::Log("Entering Casino Player");
  PlaceAt(tpsPlayer, casinoPlayerPosition, "character in the casino");
  Show(fadeInOutPanel, true);
  Show(fakeLoadingPanel, false);
  Show(loadingAssetsPanel, false);
  EnableMap(mapCanvas, true);
  SendWhenOnline("CasinoEntered_");
}

// ---------------------------------------------------------------- arcade hand-off and return

void GamePlayManager::SwitchToArcadeScene() {
  // The return is recorded twice: the static outlives the scene change, the stored value also
  // outlives the process. LoadPlayerPosition clears both.
  PlayerPrefs::SetInt("isAcradeGame", 1);
  isAcradeGame = true;
  EnableMap(mapCanvas, false);

  GameObject* player = tpsPlayer.get();
  GameObject* car = playerVehicle.get();
  if (!player) {
    Debug::LogWarning("GamePlayManager: no character to save the position of; nothing saved.");
    PlayerDataManager::Clear();
  } else {
    Vector3 p = player->transform().position();
    // Only positions are saved, not rotations; without a car the character's position is saved
    // alone.
    if (car) {
      Vector3 c = car->transform().position();
      PlayerDataManager::SavePositions(p.x, p.y, p.z, c.x, c.y, c.z);
    } else {
      PlayerDataManager::SavePlayerPosition(p.x, p.y, p.z);
    }
  }

  const ArcadeMachine* machine = MachineNamed(arcadeGameName);
  if (!machine) {
    Debug::LogWarning("No arcade game named '" + arcadeGameName + "'; nothing loaded.");
    return;
  }
  SendWhenOnline(machine->event);
  // Scene ends in LoadingScene three seconds later, so this path must return here or the scene
  // would also be loaded at once below.
  if (machine->portraitFirst) {
    Scene(machine->scene);
    return;
  }
  ShowPanel(blackScreenLoadingPanel, true, "blackScreenLoadingPanel");
  if (machine->log) Debug::Log(machine->log);
  SceneManager::LoadScene(machine->scene);
}

// The index is kept in sceneNumber because Invoke calls LoadingScene by name and cannot pass it an
// argument. The screen turns to portrait behind the black panel, and the 3 second delay lets that
// happen before the load.
void GamePlayManager::Scene(int sceneIndex) {
  sceneNumber = sceneIndex;
  ShowPanel(blackScreenLoadingPanel, true, "blackScreenLoadingPanel");
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Invoke("LoadingScene", 3);
}

void GamePlayManager::LoadingScene() { SceneManager::LoadScene(sceneNumber); }

// Counterpart of SwitchToArcadeScene: puts character and car back where they were saved, then
// clears the arcade flags so that a later world start is not taken for a return from a machine.
void GamePlayManager::LoadPlayerPosition() {
  PlayerDataManager::LoadPositions(tpsPlayer.get(), playerVehicle.get());
  isAcradeGame = false;
  PlayerPrefs::SetInt("isAcradeGame", 0);
  PlayerPrefs::SetInt("AcradeGameAds", 0);
}

void GamePlayManager::CasinosToCity() {
  for (const Ref<CasinoEntrance>& entrance : casinosScript)
    if (CasinoEntrance* e = entrance.get()) e->EnvironmentActive(true);
}

// ---------------------------------------------------------------- weapons inside the hall

void GamePlayManager::WeaponEquiped() {
  ShootingManager* hud = ShootingManager::instance.get();
  // Weapons are refused only in the hall and outside a challenge. The shoot button is set in both
  // cases, so equipping a weapon elsewhere brings back a button hidden in the hall.
  bool refused = isInCasnio && !challangeMode;
  if (hud) Show(hud->shootBtn, !refused);
  if (!refused) return;
  // An open arcade panel keeps the alert from covering it; the button stays hidden all the same.
  if (!(arcadeGamePanel && arcadeGamePanel->activeInHierarchy())) Show(weaponAlertPanel, true);
  StartCoroutine(WeaponAlertOff());
}

Routine GamePlayManager::WeaponAlertOff() {
  co_await WaitForSeconds{2};
  Show(weaponAlertPanel, false);
  Debug::Log("Weapon check off");
}

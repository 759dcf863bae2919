// The hub's side of the casino hall: the invitation and its retry, the drive-in, the
// hand-off to each arcade machine's mini-game, the return to the world, the weapon alert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/ArcadeStations.h"
#include "game/world/PlayerDataManager.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Follows the player from the invitation into the casino hall, on to a mini-game scene and back to
// the world. The hub drives the sequence with delayed calls, so most tests step time to just
// before and just after an expected moment. What has to survive a scene change travels in
// PlayerPrefs, in the hub's static flags and in PlayerDataManager's stored positions. Hub loads
// and starts a fresh free-ride scene each time it is called, so a reference from an earlier call
// must not be used afterwards.
class CasinoTest : public WorldTest {
 protected:
  // Free ride, the world started, the car placed.
  GamePlayManager& Hub() {
    // The mode has to be stored before the scene loads, because the hub reads it as it starts.
    PlayerPrefs::SetInt("modeselected", GamePlayManager::kModeFreeRide);
    return LoadAndStart();
  }
  void Offline() { engine->device().reachability = NetworkReachability::NotReachable; }
  int Events(const std::string& name) const {
    int n = 0;
    // Matches the full line, so an event whose name merely begins the same way is not counted.
    for (const LogEntry& e : engine->log().entries()) n += e.message == "[analytics] event " + name;
    return n;
  }
  const std::string& SceneName() const { return engine->activeScene().name; }
  // A missing object counts as inactive, and so does one whose parent is switched off.
  static bool Active(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  static float Distance(const Ref<GameObject>& object, Vector3 at) {
    return Vector3::Distance(object->transform().position(), at);
  }
};

// ---------------------------------------------------------------- invitation

TEST_F(CasinoTest, TheInvitationComesTwoHundredSecondsAfterStartWhileTheHallWasNeverEntered) {
  GamePlayManager& hub = Hub();
  EXPECT_TRUE(hub.IsInvoking("ShowCasinoPanel"));
  // Checks at 199.5 s and 200.5 s enclose the 200 s mark.
  Seconds(199.5);
  EXPECT_FALSE(Logged("Shown casinopanel"));
  Seconds(1);
  EXPECT_TRUE(Logged("Shown casinopanel"));
  EXPECT_TRUE(Logged("casinopanel Open"));
  EXPECT_TRUE(Active(hub.casinoPanel));
  EXPECT_FALSE(hub.mapCanvas->enabled());
}

TEST_F(CasinoTest, NoInvitationOnceTheHallHasBeenEntered) {
  PlayerPrefs::SetInt("CasinoEntered", 1);
  GamePlayManager& hub = Hub();
  EXPECT_FALSE(hub.IsInvoking("ShowCasinoPanel"));
}

// Each refusal logs one line and books the next try: at 0, about 10 and about 20 s the level is
// running, and the try near 30 s opens the panel. After that no further call is pending.
TEST_F(CasinoTest, TheInvitationWaitsTenSecondsAtATimeWhileALevelRuns) {
  GamePlayManager& hub = Hub();
  hub.CancelInvoke("ShowCasinoPanel");  // the one from start; this test calls it itself
  GamePlayManager::challangeMode = true;
  hub.ShowCasinoPanel();
  EXPECT_EQ(engine->log().Count("wait casinopanel"), 1);
  EXPECT_FALSE(Active(hub.casinoPanel));
  Seconds(10.1);
  EXPECT_EQ(engine->log().Count("wait casinopanel"), 2);
  Seconds(10);
  EXPECT_EQ(engine->log().Count("wait casinopanel"), 3);
  GamePlayManager::challangeMode = false;
  Seconds(10);
  EXPECT_EQ(engine->log().Count("wait casinopanel"), 3);
  EXPECT_EQ(engine->log().Count("Shown casinopanel"), 1);
  EXPECT_TRUE(Active(hub.casinoPanel));
  EXPECT_FALSE(hub.IsInvoking("ShowCasinoPanel"));
}

TEST_F(CasinoTest, TheInvitationWithoutItsPanelIsLoggedAndGoesOn) {
  GamePlayManager& hub = Hub();
  // The panel is removed after the start, so the call itself meets the null reference; it logs the
  // gap and still reaches its last line.
  hub.casinoPanel = nullptr;
  hub.ShowCasinoPanel();
  EXPECT_TRUE(Logged("GamePlayManager: no casinoPanel in the scene; skipped."));
  EXPECT_TRUE(Logged("casinopanel Open"));
}

// ---------------------------------------------------------------- drive-in

TEST_F(CasinoTest, TheDriveInPutsTheCarAtTheHallAndTheCharacterInsideItTwoAndAHalfSecondsLater) {
  GamePlayManager& hub = Hub();
  hub.ShowCasinoPanel();
  hub.EnterToCasino();
  EXPECT_FALSE(Active(hub.casinoPanel));
  EXPECT_TRUE(Active(hub.fakeLoadingPanel));  // a first visit, not from the menu's button
  EXPECT_FALSE(Active(hub.loadingAssetsPanel));
  // The body is held, so physics cannot move the car off the marker it was just placed on.
  EXPECT_TRUE(Car()->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_LT(Distance(hub.playerVehicle, hub.casinoCarPosition->transform().position()), 0.01f);
  EXPECT_TRUE(Car()->transform().rotation() == hub.casinoCarPosition->transform().rotation());
  EXPECT_TRUE(Logged("Enter Casino"));
  EXPECT_EQ(PlayerPrefs::GetInt("CasinoEntered"), 1);
  EXPECT_FALSE(hub.IsInvoking("ShowCasinoPanel"));  // the pending invitation is dropped

  // The waits give a timeline: the car is left between 0.45 s and 0.55 s, and the character is put
  // inside between 2.45 s and 2.55 s.
  Seconds(0.45);
  EXPECT_FALSE(Logged("exit Casino Car"));
  Seconds(0.1);
  EXPECT_TRUE(Logged("exit Casino Car"));
  Seconds(1.9);
  EXPECT_FALSE(Logged("Entering Casino Player"));
  EXPECT_TRUE(Active(hub.fakeLoadingPanel));
  Seconds(0.1);
  EXPECT_TRUE(Logged("Entering Casino Player"));
  EXPECT_LT(Distance(hub.tpsPlayer, hub.casinoPlayerPosition->transform().position()), 0.05f);
  EXPECT_TRUE(Active(hub.fadeInOutPanel));
  EXPECT_FALSE(Active(hub.fakeLoadingPanel));
  EXPECT_FALSE(Active(hub.loadingAssetsPanel));
  EXPECT_TRUE(hub.mapCanvas->enabled());
  // Counted after the whole sequence, so a second event sent by any of its steps would be noticed.
  EXPECT_EQ(Events("CasinoEntered_"), 1);
}

TEST_F(CasinoTest, TheDriveInTakesADrivingPlayerOutOfTheCarThroughTheLeaveButton) {
  GamePlayManager& hub = Hub();
  Board();
  ASSERT_TRUE(GamePlayManager::isCarOn);
  hub.EnterToCasino();
  Seconds(2.6);
  EXPECT_TRUE(Logged("Player Active"));
  EXPECT_FALSE(GamePlayManager::isCarOn);
  // Detached from the car, the character can be placed in the hall on its own while the car stays
  // at its marker.
  EXPECT_EQ(hub.tpsPlayer->transform().parent(), nullptr);
  EXPECT_LT(Distance(hub.tpsPlayer, hub.casinoPlayerPosition->transform().position()), 0.05f);
}

TEST_F(CasinoTest, TheDriveInShowsTheRealLoadingPanelFromTheMenusButtonOrOnALaterVisitAndSendsNothingOffline) {
  struct Case {
    const char* name;
    int enteredToGame;
    bool casinoEntered;
    bool realPanel;
  };
  for (Case c : {Case{"first visit", 1, false, false}, Case{"menu button", 2, true, true},
                 Case{"later visit", 1, true, true}}) {
    // The drive-in saves CasinoEntered itself, so without this reset the first case would turn the
    // following ones into later visits.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetFloat("CarDamageValue", 1);  // the menu's default: an intact car
    PlayerPrefs::SetInt("EnteredToGame", c.enteredToGame);
    // The menu-button case needs this as well: with the hall already entered, the start does not
    // drive in by itself and the call below is the one being tested.
    if (c.casinoEntered) PlayerPrefs::SetInt("CasinoEntered", 1);
    // Logged searches everything since the last clear, and the earlier cases wrote the same lines.
    engine->log().Clear();
    GamePlayManager& hub = Hub();
    // The network goes off after the start and before the drive-in, so the missing event belongs
    // to the drive-in.
    Offline();
    hub.EnterToCasino();
    EXPECT_EQ(Active(hub.loadingAssetsPanel), c.realPanel) << c.name;
    EXPECT_EQ(Active(hub.fakeLoadingPanel), !c.realPanel) << c.name;
    Seconds(2.6);
    EXPECT_TRUE(Logged("Entering Casino Player")) << c.name;
    EXPECT_EQ(Events("CasinoEntered_"), 0) << c.name;
  }
}

TEST_F(CasinoTest, TheMenusCasinoButtonDrivesInAtStartOnlyUntilTheHallWasEntered) {
  PlayerPrefs::SetInt("EnteredToGame", 2);
  GamePlayManager& hub = Hub();
  // No call to EnterToCasino is made here; the start alone runs it because EnteredToGame is 2.
  EXPECT_TRUE(Logged("Enter Casino"));
  EXPECT_TRUE(Active(hub.loadingAssetsPanel));
  Seconds(2.6);
  EXPECT_LT(Distance(hub.tpsPlayer, hub.casinoPlayerPosition->transform().position()), 0.05f);
  EXPECT_FALSE(hub.IsInvoking("ShowCasinoPanel"));

  // The first visit's lines would otherwise satisfy or spoil the checks on the second start.
  engine->log().Clear();
  GamePlayManager& again = Hub();  // the menu's button again: "EnteredToGame" still 2
  EXPECT_FALSE(Logged("Enter Casino"));
  EXPECT_FALSE(again.IsInvoking("ShowCasinoPanel"));
}

TEST_F(CasinoTest, TheDriveInWithoutACarOrMarkersIsLoggedAndStillTakesTheCharacterIn) {
  GamePlayManager& hub = Hub();
  Object::Destroy(Car());
  // Lets the destruction finish, so the drive-in really finds no car.
  Frames(1);
  hub.casinoPlayerPosition = nullptr;
  // Both the car and the character's marker are missing; each placement is skipped on its own and
  // the sequence still reaches its end.
  hub.EnterToCasino();
  Seconds(2.6);
  EXPECT_TRUE(Logged("GamePlayManager: cannot place the car at the casino; skipped."));
  EXPECT_TRUE(Logged("GamePlayManager: cannot place the character in the casino; skipped."));
  EXPECT_TRUE(Logged("Entering Casino Player"));
}

// ---------------------------------------------------------------- hand-off

struct MachineCase {
  // Kept apart from the machine's name, which may hold spaces or start with a digit and so cannot
  // serve as a test name.
  const char* test;
  const char* machine;
  const char* event;
  int scene;
  const char* sceneName;
  // True for games that turn the screen to portrait and load after a wait; the others keep the
  // orientation and load by the next frame.
  bool portraitAfterThreeSeconds;
  // Null where no additional log line is expected.
  const char* log;
};

class ArcadeHandOffTest : public CasinoTest, public ::testing::WithParamInterface<std::tuple<MachineCase, bool>> {};

TEST_P(ArcadeHandOffTest, EachMachineLoadsItsGameAndSendsItsEventOnlyOnline) {
  auto [c, online] = GetParam();
  GamePlayManager& hub = Hub();
  if (!online) Offline();
  // Starting from landscape makes the turn to portrait visible, and equally the absence of a turn.
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  hub.arcadeGameName = c.machine;
  hub.SwitchToArcadeScene();
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame"), 1);
  EXPECT_TRUE(GamePlayManager::isAcradeGame);
  EXPECT_FALSE(hub.mapCanvas->enabled());
  EXPECT_TRUE(Active(hub.blackScreenLoadingPanel));
  EXPECT_EQ(Events(c.event), online ? 1 : 0);
  if (c.log) {
    EXPECT_TRUE(Logged(c.log));
  }
  if (c.portraitAfterThreeSeconds) {
    // The delayed load finds its scene through this number, so it must be set before the wait
    // begins.
    EXPECT_EQ(hub.sceneNumber, c.scene);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // At 2.9 s the world is still the active scene; at 3.1 s the game has replaced it.
    Seconds(2.9);
    EXPECT_EQ(SceneName(), "GamePlay");
    Seconds(0.2);
  } else {
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Frames(1);
  }
  EXPECT_EQ(SceneName(), c.sceneName);
  EXPECT_EQ(engine->activeScene().buildIndex, c.scene);
}

// Combine pairs the six machines with online and offline, which gives twelve tests. The scene must
// match both by name and by build index.
INSTANTIATE_TEST_SUITE_P(
    Machines, ArcadeHandOffTest,
    ::testing::Combine(
        ::testing::Values(
            MachineCase{"PickMeUp", "PickMeUp", "Casino_Played_CarPickMeUp", 11, "ArcadeCarPickMeUp", true, nullptr},
            MachineCase{"ParkingJam", "Parking Jam", "Casino_Played_ParkingJamGame", 4, "ParkingJamGame", true,
                        nullptr},
            MachineCase{"CrashyRacing", "Crashy Racing", "Casino_Played_CrashyRacing", 5, "CrashyRacing", false,
                        nullptr},
            MachineCase{"Solitaire", "Solitaire", "Casino_Played_CardsGame", 6, "Solitaire", false, nullptr},
            MachineCase{"Roulette", "Roulette Game", "Casino_Played_RouletteGame", 7, "Roulette", false,
                        "RouletteGame_"},
            MachineCase{"Billiards", "8 Balls", "Casino_Played_Billiard", 8, "Menu", false, "Billiard_"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<MachineCase, bool>>& param) {
      return std::string(std::get<0>(param.param).test) + (std::get<1>(param.param) ? "Online" : "Offline");
    });

// An empty and an unknown name take the same path: the flags and the character's position are
// stored first, and only then does the lookup fail. The black loading panel must not stay up,
// since no scene change would remove it.
TEST_F(CasinoTest, WithoutAKnownMachineNameTheFlagsAndPositionsAreStillSetButNothingLoads) {
  for (const char* name : {"", "Pinball"}) {
    GamePlayManager& hub = Hub();
    engine->log().Clear();
    hub.arcadeGameName = name;
    hub.SwitchToArcadeScene();
    // Longer than the 3 s delay, so a late load would also be caught.
    Seconds(3.5);
    EXPECT_EQ(SceneName(), "GamePlay") << name;
    EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame"), 1) << name;
    EXPECT_TRUE(GamePlayManager::isAcradeGame) << name;
    EXPECT_TRUE(PlayerDataManager::playerPosition.has_value()) << name;
    EXPECT_TRUE(Logged("No arcade game named '" + std::string(name) + "'; nothing loaded.")) << name;
    EXPECT_FALSE(Active(hub.blackScreenLoadingPanel)) << name;
  }
}

TEST_F(CasinoTest, EveryMachineInTheHallNamesAGameTheSwitchLoads) {
  Hub();
  std::vector<std::string> names;
  for (GameObject* go : Engine::Current().Objects())
    if (auto* machine = go->GetComponent<ArcadeGameManager>()) {
      EXPECT_EQ(go->tag(), "ArcadeGames") << go->name();
      // The names are copied because the loop below reloads the scene, which destroys the machines
      // they came from.
      names.push_back(machine->gameName);
    }
  ASSERT_EQ(names.size(), 6u);
  for (const std::string& name : names) {
    GamePlayManager& hub = Hub();
    hub.arcadeGameName = name;
    hub.SwitchToArcadeScene();
    // Covers the immediate loads as well as those delayed by 3 s.
    Seconds(3.1);
    EXPECT_NE(SceneName(), "GamePlay") << name;
  }
}

TEST_F(CasinoTest, TheVillaHasElevenStationsAndTheBoxingBagIsTheOnlyEquipment) {
  Hub();
  int stations = 0;
  for (GameObject* go : Engine::Current().Objects())
    if (auto* station = go->GetComponent<GymMachineManager>()) {
      ++stations;
      EXPECT_EQ(go->tag(), "GymMachine") << go->name();
      EXPECT_TRUE(station->exercisePosition && station->exerciseCamPosition) << go->name();
      // The equality works both ways: the boxing station must have equipment and every other
      // station must have none.
      EXPECT_EQ(static_cast<bool>(station->equipment), station->machineName == "Boxing") << go->name();
    }
  EXPECT_EQ(stations, 11);
}

// ---------------------------------------------------------------- return

TEST_F(CasinoTest, BackFromAGameTheCharacterAndCarStandWhereTheyWereAndTheContractIsCleared) {
  GamePlayManager& hub = Hub();
  // Just outside the hall's door: back inside it, the hall's own weapon check would raise the
  // alert again (casino-arcade.txt plays that).
  Vector3 player{-200, 0, -4}, car{-200, 0.6f, -42};
  // Places that differ from the fresh start's, so finding them again proves that they were
  // restored.
  hub.tpsPlayer->transform().SetPosition(player);
  Car()->transform().SetPosition(car);
  hub.arcadeGameName = "Parking Jam";
  hub.SwitchToArcadeScene();
  Seconds(3.1);
  ASSERT_EQ(SceneName(), "ParkingJamGame");
  PlayerPrefs::SetInt("AcradeGameAds", 1);  // the puzzle's entry advert was shown

  // Loading and starting are separate here so that the alert panel can be switched on in between;
  // the start must then close it.
  GamePlayManager& back = Load();
  back.weaponAlertPanel->SetActive(true);
  StartUp();
  EXPECT_LT(Distance(back.tpsPlayer, player), 0.01f);
  EXPECT_LT(Distance(back.playerVehicle, car), 0.05f);
  // Rotations are those of the fresh start.
  EXPECT_TRUE(Car()->transform().rotation() == back.respawnPosition->transform().rotation());
  EXPECT_FALSE(GamePlayManager::isAcradeGame);
  // The default of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(PlayerPrefs::GetInt("isAcradeGame", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AcradeGameAds", -1), 0);
  EXPECT_FALSE(Active(back.weaponAlertPanel));
}

TEST_F(CasinoTest, LeftWithoutACarOnlyTheCharacterIsPutBack) {
  GamePlayManager& hub = Hub();
  Vector3 player{-198, 0, -22};
  hub.tpsPlayer->transform().SetPosition(player);
  Object::Destroy(Car());
  Frames(1);
  hub.arcadeGameName = "Solitaire";
  hub.SwitchToArcadeScene();
  // Without a car nothing is stored for it, so the return puts the new car at the ordinary respawn
  // point while the character gets its old place back.
  EXPECT_FALSE(PlayerDataManager::carPosition.has_value());
  Frames(1);
  ASSERT_EQ(SceneName(), "Solitaire");

  GamePlayManager& back = LoadAndStart();
  EXPECT_LT(Distance(back.tpsPlayer, player), 0.01f);
  EXPECT_LT(Distance(back.playerVehicle, back.respawnPosition->transform().position()), 0.05f);
  EXPECT_FALSE(GamePlayManager::isAcradeGame);
}

// ---------------------------------------------------------------- weapons in the hall

TEST_F(CasinoTest, ADrawnWeaponRaisesTheAlertOnlyInsideTheHallOutsideALevelAndWithoutTheArcadePanel) {
  struct Case {
    const char* name;
    bool inCasino;
    bool level;
    bool arcadePanel;
    bool alert;
  };
  for (Case c : {Case{"outside", false, false, false, false}, Case{"inside", true, false, false, true},
                 Case{"inside during a level", true, true, false, false},
                 Case{"inside with the arcade panel", true, false, true, false}}) {
    GamePlayManager& hub = Hub();
    engine->log().Clear();
    // Set by hand instead of walking in, so each case controls exactly the conditions that it
    // names.
    GamePlayManager::isInCasnio = c.inCasino;
    GamePlayManager::challangeMode = c.level;
    hub.arcadeGamePanel->SetActive(c.arcadePanel);
    hub.WeaponEquiped();
    EXPECT_EQ(Active(hub.weaponAlertPanel), c.alert) << c.name;
    // The alert closes by itself within 2.1 s.
    Seconds(2.1);
    EXPECT_FALSE(Active(hub.weaponAlertPanel)) << c.name;
    // The check runs in the hall outside a level even when the arcade panel is open; in that case
    // only the alert is held back, so this line is logged although no alert was shown.
    EXPECT_EQ(Logged("Weapon check off"), c.inCasino && !c.level) << c.name;
  }
}

}  // namespace

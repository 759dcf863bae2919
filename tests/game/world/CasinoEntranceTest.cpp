// The casino hall's entrance in the real world scene: the city and hall set-ups, and the
// simpler area volume of the villa.
#include <gtest/gtest.h>

#include "game/player/CombatHud.h"
#include "game/world/CasinoEntrance.h"
#include "game/world/Object_ActivationHandler.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Loads the whole world in free ride and checks how the city and the hall are exchanged. The first
// tests call the entrance's set-up directly, with false for the hall and true for the city; the
// later ones move the character or a car into the volumes and let the triggers do it. Both ways
// meet in the game manager, whose static flags tell whether the player is in the hall, whether a
// level is running and whether missions are shown. The flag for a running level decides how much
// of the set-up takes effect, so tests set it before they switch.
class CasinoEntranceTest : public WorldTest {
 protected:
  GamePlayManager& FreeRide() {
    // The mode is read from the preferences when the world loads, so it has to be stored before
    // the load.
    PlayerPrefs::SetInt("modeselected", GamePlayManager::kModeFreeRide);
    return LoadAndStart();
  }
  // These members are initialised in the order they are declared, and each needs the one before:
  // loading the world gives the hub, the hub gives the entrance, and the entrance gives the two
  // objects. Reordering them would read references that are not yet bound.
  GamePlayManager& hub = FreeRide();
  CasinoEntrance& entrance = *hub.casinosScript.at(0);
  GameObject& city = *entrance.environmentObject;
  GameObject& hall = *entrance.casinoComponents;

  bool MusicOn() const { return hub.music->enabled(); }
  bool TrafficOn() const { return hub.trafficCarsContainer->activeSelf(); }
};

TEST_F(CasinoEntranceTest, TheWorldStartsWithTheCityShownAndTheHallHidden) {
  EXPECT_TRUE(entrance.isCasino);
  EXPECT_EQ(city.name(), "Buildings");
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_TRUE(MusicOn());
}

TEST_F(CasinoEntranceTest, TheHallSetUpHidesTheCityMutesTheMusicStopsTrafficAndRaisesTheWeaponAlert) {
  entrance.EnvironmentActive(false);
  EXPECT_FALSE(city.activeSelf());
  EXPECT_TRUE(hall.activeSelf());
  EXPECT_FALSE(MusicOn());
  EXPECT_TRUE(GamePlayManager::isInCasnio);
  EXPECT_FALSE(TrafficOn());
  EXPECT_TRUE(hub.weaponAlertPanel->activeSelf());  // weapons are put away inside

  // Switching back must undo each effect of the hall set-up, so the same six states are checked
  // again with the opposite result.
  entrance.EnvironmentActive(true);
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_TRUE(MusicOn());
  EXPECT_FALSE(GamePlayManager::isInCasnio);
  EXPECT_TRUE(TrafficOn());
  EXPECT_FALSE(hub.weaponAlertPanel->activeSelf());
}

// With a level running, the exchange of objects and the traffic stop still happen, but the music,
// the in-hall flag and the weapon alert are left alone.
TEST_F(CasinoEntranceTest, DuringALevelTheHallSetUpOnlySwapsTheObjectsAndStopsTraffic) {
  GamePlayManager::challangeMode = true;
  entrance.EnvironmentActive(false);
  EXPECT_FALSE(city.activeSelf());
  EXPECT_TRUE(hall.activeSelf());
  EXPECT_TRUE(MusicOn());
  EXPECT_FALSE(GamePlayManager::isInCasnio);
  EXPECT_FALSE(hub.weaponAlertPanel->activeSelf());
  EXPECT_FALSE(TrafficOn());
}

TEST_F(CasinoEntranceTest, NoWeaponAlertWithTheArcadePanelOpenOrAtAnEntranceOtherThanTheHalls) {
  // Two separate conditions hold the alert back. The panel is closed again before the second half,
  // so there only isCasino can be the cause.
  hub.arcadeGamePanel->SetActive(true);
  entrance.EnvironmentActive(false);
  EXPECT_TRUE(GamePlayManager::isInCasnio);
  EXPECT_FALSE(hub.weaponAlertPanel->activeSelf());

  entrance.EnvironmentActive(true);
  hub.arcadeGamePanel->SetActive(false);
  entrance.isCasino = false;
  entrance.EnvironmentActive(false);
  EXPECT_FALSE(hub.weaponAlertPanel->activeSelf());
}

// Everything is first put into the inside state, so each value checked at the end has to be
// changed by the re-enabling. The empty entries stand first in one list and last in the other, so
// a loop that stopped at a gap would miss the lamp after it.
TEST_F(CasinoEntranceTest, AreaListsSkipEmptyEntriesAndEnablingResetsTheOutsideState) {
  GameObject* inside = GameObject::Create("AreaLamp");
  GameObject* outside = GameObject::Create("StreetLamp");
  entrance.areaObjects = {Ref<GameObject>(), inside};
  entrance.restObjects = {outside, Ref<GameObject>()};
  CasinoEntrance::SetObjectsState(entrance.areaObjects, true);
  CasinoEntrance::SetObjectsState(entrance.restObjects, false);
  entrance.EnvironmentActive(false);
  entrance.SetEnabled(false);
  entrance.SetEnabled(true);
  EXPECT_FALSE(inside->activeSelf());
  EXPECT_TRUE(outside->activeSelf());
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_TRUE(MusicOn());
}

TEST_F(CasinoEntranceTest, WithoutAHubTheSetUpsStillSwapTheObjects) {
  // The entrance lives on another object and outlasts the hub. After this the hub reference is
  // dead, so MusicOn and TrafficOn, which read it, must not be called in the rest of the test.
  Object::Destroy(&hub.gameObject());
  Frames(1);
  entrance.EnvironmentActive(false);
  EXPECT_FALSE(city.activeSelf());
  EXPECT_TRUE(hall.activeSelf());
  entrance.EnvironmentActive(true);
  EXPECT_TRUE(city.activeSelf());
}

TEST_F(CasinoEntranceTest, TheVillaAreaStartsWithItsOutsideObjectsShown) {
  auto* villa = Named("VillaArea")->GetComponent<Object_ActivationHandler>();
  ASSERT_NE(villa, nullptr);
  EXPECT_FALSE(villa->areaObjects.at(0)->activeSelf());
  EXPECT_TRUE(villa->restObjects.at(0)->activeSelf());
}

}  // namespace

namespace {

TEST_F(CasinoEntranceTest, EveryLevelStartPutsTheHallBackToTheCity) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; the hub is passed in
    // when the case runs.
    void (*start)(GamePlayManager&);
  };
  const Case cases[] = {
      {"mission", [](GamePlayManager& h) { h.StartLevels(0); }},
      {"challenge", [](GamePlayManager& h) {
         h.challangeName = "Destruction";
         h.StartChallange("");
       }},
      {"race", [](GamePlayManager& h) {
         h.challangeName = "Racing";
         h.StartChallange("");
       }},
  };
  for (const Case& c : cases) {
    // The previous case left this flag set. With it on, the hall set-up would not mark the player
    // as inside, and the assertion two lines below would stop the test.
    GamePlayManager::challangeMode = false;
    entrance.EnvironmentActive(false);
    ASSERT_TRUE(GamePlayManager::isInCasnio) << c.name;
    c.start(hub);
    EXPECT_TRUE(city.activeSelf()) << c.name;
    EXPECT_FALSE(hall.activeSelf()) << c.name;
    EXPECT_FALSE(GamePlayManager::isInCasnio) << c.name;
    EXPECT_TRUE(MusicOn()) << c.name;
    EXPECT_TRUE(GamePlayManager::challangeMode) << c.name;
  }
}

}  // namespace

namespace {
// Going in and out on foot: the hall's and the villa's volumes react to the character only.
class AreaVolumeTest : public CasinoEntranceTest {
 protected:
  // Moves the physics body as well as the transform, so that the two agree and the next physics
  // step does not start from the old place. The velocity is cleared so that the object does not
  // drift out of the spot; objects without a body are simply moved.
  static void Put(GameObject& who, Vector3 at) {
    if (Rigidbody* body = who.GetComponent<Rigidbody>()) {
      body->SetPosition(at);
      body->SetVelocity({});
    }
    who.transform().SetPosition(at);
  }
  // Jumps to the place instead of walking there, then gives physics three frames to notice that
  // the character has entered or left a volume.
  void Walk(Vector3 at) {
    Put(*hub.tpsPlayer, at);
    Frames(3);
  }
  static constexpr Vector3 kInsideHall{-200, 0.05f, -20};
  static constexpr Vector3 kOutsideHall{-200, 0.05f, 15};
};

TEST_F(AreaVolumeTest, TheCharacterWalkingInSwitchesToTheHallAndWalkingOutBack) {
  Walk(kInsideHall);
  EXPECT_FALSE(city.activeSelf());
  EXPECT_TRUE(hall.activeSelf());
  EXPECT_TRUE(GamePlayManager::isInCasnio);
  EXPECT_FALSE(GamePlayManager::showMission);
  EXPECT_TRUE(Logged("Casino_Entered"));
  Walk(kOutsideHall);
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_FALSE(GamePlayManager::isInCasnio);
  EXPECT_TRUE(GamePlayManager::showMission);
  EXPECT_TRUE(Logged("Casino_Exit"));
}

TEST_F(AreaVolumeTest, ACarDrivingInIsIgnored) {
  // Raised by 0.6 above the point used for the character, so the car is placed at y = 0.65 and not
  // with its centre at floor height.
  Put(*Car(), kInsideHall + Vector3{0, 0.6f, 0});
  Frames(3);
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(GamePlayManager::isInCasnio);
  EXPECT_TRUE(GamePlayManager::showMission);
}

TEST_F(AreaVolumeTest, DuringAMissionEnteringIsIgnoredButLeavingStillRestores) {
  GamePlayManager::challangeMode = true;
  Walk(kInsideHall);
  EXPECT_TRUE(city.activeSelf());
  EXPECT_TRUE(GamePlayManager::showMission);
  // Entering was ignored, so the inside state has to be made by hand. During a level this call
  // exchanges the objects but leaves showMission alone, which is why the next line clears it
  // separately.
  entrance.EnvironmentActive(false);  // as it was before the mission started
  GamePlayManager::showMission = false;
  Walk(kOutsideHall);
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_TRUE(GamePlayManager::showMission);
  GamePlayManager::challangeMode = false;
}

TEST_F(AreaVolumeTest, TheVillaShowsItsRoomsWhileTheCharacterIsInside) {
  auto* villa = Named("VillaArea")->GetComponent<Object_ActivationHandler>();
  Vector3 centre = villa->transform().position();
  // Only x and z come from the volume's centre; the height stays just above the floor, where the
  // character stands.
  Walk({centre.x, 0.05f, centre.z});
  EXPECT_TRUE(villa->areaObjects.at(0)->activeSelf());
  EXPECT_FALSE(villa->restObjects.at(0)->activeSelf());
  EXPECT_FALSE(GamePlayManager::showMission);
  Walk({centre.x, 0.05f, centre.z + 10});
  EXPECT_FALSE(villa->areaObjects.at(0)->activeSelf());
  EXPECT_TRUE(villa->restObjects.at(0)->activeSelf());
  EXPECT_TRUE(GamePlayManager::showMission);
}

TEST_F(AreaVolumeTest, TheShootButtonIsPutAwayInsideTheHallAndBackOutside) {
  hub.tpsCanvas->SetActive(true);  // the on-foot controls, as the world's switch shows them
  Frames(1);
  // The manager is reached through its static instance, and the next line dereferences it, so the
  // test stops here if showing the canvas did not provide one.
  ASSERT_TRUE(ShootingManager::instance);
  GameObject* shoot = ShootingManager::instance->shootBtn.get();
  Walk(kInsideHall);
  hub.tpsPlayer->transform().Find("rifle")->gameObject().SetActive(true);  // drawn inside
  EXPECT_FALSE(shoot->activeSelf());
  EXPECT_TRUE(hub.weaponAlertPanel->activeSelf());
  // Put away before leaving, so that drawing the rifle outside is a new activation. If it stayed
  // active, the second SetActive(true) would change nothing and could not bring the button back.
  hub.tpsPlayer->transform().Find("rifle")->gameObject().SetActive(false);
  Walk(kOutsideHall);
  hub.tpsPlayer->transform().Find("rifle")->gameObject().SetActive(true);
  EXPECT_TRUE(shoot->activeSelf());
}
}  // namespace

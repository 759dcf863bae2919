// The casino hall's entrance in the real world scene: the city and hall set-ups, and the
// simpler area volume of the villa.
#include <gtest/gtest.h>

#include "game/world/CasinoEntrance.h"
#include "game/world/Object_ActivationHandler.h"
#include "platform/media/AudioSource.h"
#include "tests/support/WorldFixture.h"

namespace {

class CasinoEntranceTest : public WorldTest {
 protected:
  GamePlayManager& FreeRide() {
    PlayerPrefs::SetInt("modeselected", GamePlayManager::kModeFreeRide);
    return LoadAndStart();
  }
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

  entrance.EnvironmentActive(true);
  EXPECT_TRUE(city.activeSelf());
  EXPECT_FALSE(hall.activeSelf());
  EXPECT_TRUE(MusicOn());
  EXPECT_FALSE(GamePlayManager::isInCasnio);
  EXPECT_TRUE(TrafficOn());
  EXPECT_FALSE(hub.weaponAlertPanel->activeSelf());
}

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

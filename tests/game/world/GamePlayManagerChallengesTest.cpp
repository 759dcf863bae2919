// The challenge offer and the level panels' buttons: retry, next, restart, replay,
// leave, back to the open world and the race's exit and restart.
#include <gtest/gtest.h>

#include <functional>

#include "game/frame/PlayVideoAd.h"
#include "game/player/PlayerCarManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/support/LevelFixture.h"

namespace {

// Offers are refused on foot, so the set-up puts the player in the car on top of a started world.
// A test then needs to break just one condition to see an offer withheld.
class OfferTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    StartWorld(1);
    GamePlayManager::isCarOn = true;  // driving, as the drive and walk switch leaves it
  }
  int Reloads() const { return engine->log().Count("[scene] loaded GamePlay"); }
};

TEST_F(OfferTest, TheCarouselOffersEachChallengeInTurnAndWraps) {
  const char* expected[][2] = {{"Racing", "RACE CHALLENGE"},       {"Parkour", "PARKOUR"},
                               {"PoliceChase", "POLICE CHASE"},    {"CheckPointChallange", "CHECKPOINTS HUNT"},
                               {"Destruction", "DESTRUCTION"},     {"MegaRamp", "MEGA RAMPS"},
                               {"Racing", "RACE CHALLENGE"}};
  // Seven rounds cover six offers and the wrap: in the last round i is 6, the icon index is 6 % 6
  // = 0 and the name must be "Racing" again.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    hub->ShowNotification();
    EXPECT_TRUE(hub->challangeNotificationPanel->activeSelf());
    EXPECT_EQ(hub->challangeName, expected[i][0]);
    EXPECT_EQ(hub->notificationTitleText->text, expected[i][1]);
    EXPECT_EQ(hub->notificationImageIcon->sprite, hub->notificationIconSprite[static_cast<size_t>(i % 6)]);
    hub->isShowAd = true;  // keep this offer from accepting itself
  }
  // The index points at the next offer. It went 0 to 5, wrapped to 0 after the sixth round, and
  // the seventh moved it to 1.
  EXPECT_EQ(hub->challangeIndex, 1);
  // Valid positions run from 0 to 5. Both calls must leave the name set by the seventh round
  // untouched.
  hub->SetChallengeNotification(6);  // outside the carousel: nothing
  hub->SetChallengeNotification(-1);
  EXPECT_EQ(hub->challangeName, "Racing");
}

TEST_F(OfferTest, NoOfferWhileALevelRunsIndoorsOnFootOrWithAPanelUp) {
  struct Gate {
    const char* name;
    std::function<void(GamePlayManager&)> set;
  };
  // Each row breaks one condition in a world that would otherwise make an offer, so a failure
  // names the gate that stopped working.
  const Gate gates[] = {
      {"a level runs", [](GamePlayManager&) { GamePlayManager::challangeMode = true; }},
      {"offers are off indoors", [](GamePlayManager&) { GamePlayManager::showMission = false; }},
      {"on foot", [](GamePlayManager&) { GamePlayManager::isCarOn = false; }},
      {"the police light", [](GamePlayManager& h) { h.policeLight->SetActive(true); }},
      {"the challenge panel", [](GamePlayManager& h) { h.challangePanel->SetActive(true); }},
      {"the casino panel", [](GamePlayManager& h) { h.casinoPanel->SetActive(true); }},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.name);
    g.set(*hub);
    hub->ShowNotification();
    EXPECT_FALSE(hub->challangeNotificationPanel->activeSelf());
    // A refused offer must not use up its turn. If the index moved here, the player would miss a
    // challenge without having seen it.
    EXPECT_EQ(hub->challangeIndex, 0);
    StartWorld(1);
    // These two flags are static and do not belong to one hub, so the test puts them back by hand
    // before the next row.
    GamePlayManager::isCarOn = true;
    GamePlayManager::showMission = true;
  }
}

TEST_F(OfferTest, AnOfferComesEveryHundredSecondsAndAcceptsItselfNineSecondsLater) {
  // 99.8 s falls just short of the hundred-second mark, and the further 0.3 s brings the total to
  // 100.1 s, just past it.
  Seconds(99.8);
  EXPECT_FALSE(hub->challangeNotificationPanel->activeSelf());
  Seconds(0.3);
  ASSERT_TRUE(hub->challangeNotificationPanel->activeSelf());
  // The countdown starts from 10 and drops by one a second: 09 after one second, 02 after eight,
  // 01 after nine. The offer is taken at 01, so on this path the text does not reach 00.
  Seconds(1);
  EXPECT_EQ(hub->notificationTimeText->text, "AUTOMATICALLY ACCEPT IN 09 SECONDS");
  Seconds(7);
  EXPECT_EQ(hub->notificationTimeText->text, "AUTOMATICALLY ACCEPT IN 02 SECONDS");
  EXPECT_FALSE(hub->racingObject->activeSelf());
  Seconds(1);
  EXPECT_EQ(hub->notificationTimeText->text, "AUTOMATICALLY ACCEPT IN 01 SECONDS");
  EXPECT_FALSE(hub->challangeNotificationPanel->activeSelf());
  // The counter is back at its starting value, ready for the next offer, although the label still
  // shows the last text.
  EXPECT_EQ(hub->NotificationOfftimer, 10);
  EXPECT_TRUE(hub->racingObject->activeSelf());  // the race was accepted
  EXPECT_TRUE(GamePlayManager::challangeMode);
}

TEST_F(OfferTest, AnOfferDoesNotAcceptItselfOnceThePlayerLeftTheCarOrWentIndoors) {
  struct Case {
    const char* name;
    std::function<void(GamePlayManager&)> after;
  };
  const Case cases[] = {
      {"an interstitial was asked for", [](GamePlayManager& h) { h.isShowAd = true; }},
      {"on foot", [](GamePlayManager&) { GamePlayManager::isCarOn = false; }},
      {"indoors", [](GamePlayManager&) { GamePlayManager::showMission = false; }},
      {"the casino panel", [](GamePlayManager& h) { h.casinoPanel->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub->ShowNotification();
    Seconds(3);
    // The condition changes three seconds into the countdown, when the offer is already showing.
    // The check made before showing it is therefore not enough, and accepting has to look at the
    // state again.
    c.after(*hub);
    // Three and nine seconds make twelve, well past the moment of acceptance. An offer that cannot
    // be accepted counts on from 01 to 00 and stays open, with no level loading.
    Seconds(9);
    EXPECT_EQ(hub->notificationTimeText->text, "AUTOMATICALLY ACCEPT IN 00 SECONDS");
    EXPECT_FALSE(GamePlayManager::challangeMode);
    EXPECT_FALSE(hub->loadingAssetsPanel->activeSelf());
    EXPECT_TRUE(hub->challangeNotificationPanel->activeSelf());  // left for the player
    StartWorld(1);
    GamePlayManager::isCarOn = true;
    GamePlayManager::showMission = true;
  }
}

// ---------------------------------------------------------------- retry and next

TEST_F(LevelTest, RetryAfterATimeOutStartsTheSameLevelWithAFreshClock) {
  // The stored level counts from zero, so 2 stands for CheckPoint-3, the level that must come back
  // after the retry.
  StartMission(0, 2);
  CountIn();
  // Almost no time is left, so the clock runs out within the next two frames and the level fails
  // through the timer itself, not through a direct call.
  TimeScript::Instance->time = 0.01f;
  Frames(2);
  ASSERT_TRUE(Logged("Pfail"));
  ASSERT_TRUE(hub->failedPanel->activeSelf());
  EXPECT_TRUE(TimeScript::timeup);
  // Pressing the button found by name also tests that it is wired to the hub, which calling the
  // method would not show.
  ASSERT_TRUE(Named("OnClickRetry")->GetComponent<Button>()->Press());
  EXPECT_FALSE(hub->failedPanel->activeSelf());
  EXPECT_FALSE(TimeScript::timeup);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Frames(4);
  EXPECT_EQ(LevelName(), "CheckPoint-3(Clone)");
  // The count is still one after four more frames. If the retry kept the expired clock or the
  // time-up flag, the new level would fail again at once.
  EXPECT_EQ(engine->log().Count("Pfail"), 1);
  EXPECT_FALSE(hub->failedPanel->activeSelf());
}

TEST_F(LevelTest, RetryOfADestructionLevelSetsSeventySeconds) {
  StartWorld(1);
  StartChallenge("Destruction", 0);
  hub->LevelFailed();
  // An odd value is put on the clock first, so the 70 read below can only have been set by the
  // retry.
  TimeScript::Instance->time = 3;
  hub->OnClickRetry();
  EXPECT_FLOAT_EQ(Clock(), 70);
  EXPECT_TRUE(TimeScript::TimerOn);
}

TEST_F(LevelTest, NextOnAMissionRaisesItsLevelKeyAndTheStartCapsIt) {
  struct Case {
    int stored;
    int after;
    const char* level;
  };
  // Stored 3 becomes 4, which plays CheckPoint-5. Stored 9 becomes 10, which would ask for an
  // eleventh level, so the start falls back to CheckPoint-10 while the key keeps its 10.
  for (Case c : {Case{3, 4, "CheckPoint-5(Clone)"}, Case{9, 10, "CheckPoint-10(Clone)"}}) {
    SCOPED_TRACE(c.stored);
    StartMission(0, c.stored);
    hub->LevelCompleted();
    hub->OnClickNext();
    Frames(4);
    EXPECT_EQ(PlayerPrefs::GetInt("CheckpointLevel"), c.after);
    EXPECT_EQ(LevelName(), c.level);
    EXPECT_FALSE(hub->completedPanel->activeSelf());
  }
}

TEST_F(LevelTest, NextOnAChallengePlaysItsRaisedProgressAndASkippedLevelCountsAsPassed) {
  StartWorld(1);
  // Level index 2 is MegaRamp_3. Finishing it raises the progress to 3 by itself, so the next
  // button has to play index 3, MegaRamp_4, without raising the key a second time.
  StartChallenge("MegaRamp", 2);
  hub->LevelCompleted();  // progress 3
  hub->OnClickNext();
  Frames(4);
  EXPECT_EQ(LevelName(), "MegaRamp_4(Clone)");
  EXPECT_EQ(PlayerPrefs::GetInt("MegaRampUnlockedLevel"), 3);
  // Skipped by the video without finishing: the next level, not the same one again.
  hub->OnClickNext();
  Frames(4);
  // MegaRamp_4 was not completed, so this time the button raises the progress itself, from 3 to 4.
  // Without that, the same level would start again.
  EXPECT_EQ(PlayerPrefs::GetInt("MegaRampUnlockedLevel"), 4);
  EXPECT_EQ(LevelName(), "MegaRamp_5(Clone)");
}

TEST_F(LevelTest, TheSkipLevelVideoGrantGoesToTheNextLevel) {
  StartMission(0, 1);
  hub->LevelFailed();
  ASSERT_TRUE(PlayVideoAd::instance);
  // The flag tells the gate which reward is due. Res() pays it out and clears the flag, so a later
  // payout does not skip another level.
  PlayVideoAd::instance->isLevelSkiped = true;
  PlayVideoAd::instance->Res();
  EXPECT_FALSE(PlayVideoAd::instance->isLevelSkiped);
  Frames(4);
  EXPECT_EQ(PlayerPrefs::GetInt("CheckpointLevel"), 2);
  EXPECT_EQ(LevelName(), "CheckPoint-3(Clone)");
}

// ---------------------------------------------------------------- restart, replay

TEST_F(LevelTest, RestartReplaysARunningLevelInPlaceAndOtherwiseReloadsTheWorld) {
  struct Case {
    const char* name;
    int mode;
    const char* challenge;  // "" for a mission, or none at all in free ride
    bool reload;
    int modeAfter;
  };
  const Case cases[] = {
      {"free ride", 1, nullptr, true, 1},
      {"a mission", 0, "", false, 0},
      {"a challenge", 1, "CheckPointChallange", false, 1},
      {"a race stores free ride but races again in place", 3, "Racing", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt("Misson", 0);
    StartWorld(c.mode);
    // Just the rows in mode 1 start a challenge by hand. The racing row starts none here, and its
    // name serves to leave it out of the level check below.
    if (c.challenge && c.mode == 1) StartChallenge(c.challenge, 0);
    hub->LevelFailed();
    // The count is taken after the world has started, so the difference below holds the loads
    // caused by the restart alone.
    int loads = engine->log().Count("[scene] loaded GamePlay");
    hub->OnClickRestart();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(TimeScript::TimerOn);
    EXPECT_EQ(hub->failedPanel->activeSelf(), c.reload);  // a reload takes the panel with the scene
    Frames(5);
    EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay") - loads, c.reload ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), c.modeAfter);
    // The order of the conditions matters: the free ride row has a null challenge, from which no
    // std::string may be built, and its reload flag ends the expression first.
    if (!c.reload && std::string(c.challenge) != "Racing") {
      EXPECT_NE(hub->level.get(), nullptr);
    }
  }
}

TEST_F(LevelTest, TheModeChangeRestartsTheWorldTwoSecondsLater) {
  StartWorld(1);
  int loads = engine->log().Count("[scene] loaded GamePlay");
  hub->Mode_Change(2);
  EXPECT_TRUE(hub->Loading->activeSelf());
  // 1.9 s is just before the two-second delay ends and the next 0.2 s passes it, so the reload is
  // pinned to that gap.
  Seconds(1.9);
  EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay"), loads);
  Seconds(0.2);
  EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay"), loads + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 2);
}

TEST_F(LevelTest, ReplayRemovesTheFinishedLevel) {
  StartWorld(1);
  StartChallenge("Parkour", 0);
  hub->LevelCompleted();
  hub->OnClickReplay();
  // The removal is checked after a frame has run, as elsewhere in these tests when an object is
  // destroyed.
  Frames(1);
  EXPECT_EQ(hub->level.get(), nullptr);
  EXPECT_EQ(Named("Parkour_1(Clone)"), nullptr);
  EXPECT_FALSE(hub->hpBar->activeSelf());
  EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
}

// ---------------------------------------------------------------- leave and back

TEST_F(LevelTest, LeavingPutsTheCarBesideWhereTheChallengeWasTaken) {
  StartWorld(1);
  // This is the spot where the challenge was taken. The car is expected back at x 30, ten units
  // lower than the 40 stored here, with y and z unchanged.
  hub->tempPos = {40, 0.5f, -90};
  hub->tempRotation = Quaternion::Euler(0, 90, 0);
  StartChallenge("CheckPointChallange", 0);
  CountIn();
  // Leaving is done from the pause panel, so it must also undo the pause: the time scale returns
  // to 1 and the panel closes.
  hub->OnClickPause(true);
  ASSERT_TRUE(hub->leavechallangebtn->activeInHierarchy());
  ASSERT_TRUE(hub->leavechallangebtn->GetComponent<Button>()->Press());
  EXPECT_FALSE(GamePlayManager::challangeMode);
  EXPECT_FALSE(TimeScript::TimerOn);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(hub->pausePanel->activeSelf());
  EXPECT_FALSE(hub->timer->activeSelf());
  EXPECT_TRUE(hub->allCheckPoints_Parent->activeSelf());
  EXPECT_TRUE(hub->travelBar->activeSelf());
  EXPECT_FLOAT_EQ(hub->Car_Set_Speed, 130);
  EXPECT_EQ(Car()->transform().position(), (Vector3{30, 0.5f, -90}));
  EXPECT_FALSE(Car()->GetComponent<Rigidbody>()->isKinematic());
  Frames(1);
  EXPECT_EQ(hub->level.get(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetString("SelectedChallange"), "");
}

TEST_F(LevelTest, LeavingAfterTheRespawnPointWasDestroyedTakesTwoPresses) {
  StartWorld(1);
  StartChallenge("MegaRamp", 0);
  GameObject* point = GameObject::Create("doomedRespawn");
  hub->respawnPosition = point;
  // The hub still refers to the destroyed point, and the reference tests false once the frame has
  // passed. The first press finds no point, picks a new one and returns; the second one leaves.
  Object::Destroy(point);
  Frames(1);
  hub->LeaveChallange();
  EXPECT_TRUE(GamePlayManager::challangeMode);  // only a new respawn point was picked
  EXPECT_TRUE(hub->respawnPosition);
  hub->LeaveChallange();
  EXPECT_FALSE(GamePlayManager::challangeMode);
}

TEST_F(LevelTest, BackToTheOpenWorldReloadsInFreeRide) {
  StartMission(0, 0);
  hub->LevelFailed();
  int loads = engine->log().Count("[scene] loaded GamePlay");
  hub->OnBacktoOpenWorld();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Frames(1);
  EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay"), loads + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 1);
}

TEST_F(LevelTest, TheRaceExitAsksForAnAdvertASecondLaterAndReloadsFourSecondsOn) {
  StartWorld(3);
  hub->showingAdtextPanel->SetActive(true);
  int loads = engine->log().Count("[scene] loaded GamePlay");
  ASSERT_TRUE(Named("OnClickExitRace")->GetComponent<Button>()->Press());
  EXPECT_TRUE(hub->isShowAd);
  EXPECT_TRUE(hub->Loading->activeSelf());
  // At half speed, the advert's one real second ends between 0.95 and 1.05 s. The reload's four
  // scaled seconds take eight real ones: 7.85 s is too early and 8.05 s is past it.
  Time::SetTimeScale(0.5f);  // the advert waits real time, the reload scaled time
  Seconds(0.95);
  EXPECT_TRUE(hub->showingAdtextPanel->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(hub->showingAdtextPanel->activeSelf());
  Seconds(6.8);
  EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay"), loads);
  Seconds(0.2);
  EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay"), loads + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 1);
}

TEST_F(LevelTest, TheRaceRestartReloadsInRacingMode) {
  StartWorld(3);
  // The stored mode is moved away from racing, so the 3 read at the end must have been written by
  // the button.
  PlayerPrefs::SetInt("modeselected", 1);
  int loads = engine->log().Count("[scene] loaded GamePlay");
  ASSERT_TRUE(Named("OnClickRestartRace")->GetComponent<Button>()->Press());
  Frames(1);
  EXPECT_EQ(engine->log().Count("[scene] loaded GamePlay"), loads + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 3);
}

}  // namespace

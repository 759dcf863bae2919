// The race's lobby slots, the opponents' name tags and the race checkpoints' beacons.
#include <gtest/gtest.h>

#include <set>

#include "game/world/RaceLobby.h"
#include "game/world/RacingModeHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/TextMesh.h"
#include "platform/packages/racingkit/RaceManager.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Covers three separate parts of the race with one fixture each: a lobby slot that pretends to
// find an opponent, the name tags that draw from a shared list, and the checkpoint beacon whose
// height follows the player's distance. The fixtures build the few objects a component needs and
// fill in its fields before its first frame, because start-up reads them. Tests then advance
// frames or seconds and read the result. The name lists are static and shared between tags, so one
// tag's draw limits the next.
class LobbySlotTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* go = GameObject::Create("Slot");
      // Kept inactive while it is put together, so that the component starts only once its images,
      // texts and time are set. SetUp activates it at the end.
      go->SetActive(false);
      slot = go->AddComponent<FakeWaitingImage>();
      GameObject* image = GameObject::Create("image", &go->transform());
      // Tilted, so that the return to no rotation can be seen when the tick appears.
      image->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
      image->AddComponent<Animator>()->AddState("Spin");
      slot->sprite = image->AddComponent<Image>();
      slot->loading = "Loading";
      slot->tick = "Tick";
      slot->playerName = GameObject::Create("playerName", &go->transform())->AddComponent<Text>();
      slot->vehicleName = GameObject::Create("vehicleName", &go->transform())->AddComponent<Text>();
      slot->timeDisplayText = GameObject::Create("time", &go->transform())->AddComponent<Text>();
      slot->startBtn = GameObject::Create("startBtn");
      slot->startBtn->SetActive(false);
      slot->time = 3.4f;
    });
    slot->gameObject().SetActive(true);
  }
  FakeWaitingImage* slot = nullptr;
};

TEST_F(LobbySlotTest, FindsItsOpponentAfterItsDelayAndShowsTheStartButtonAfterTenSeconds) {
  // The delay varies within 1 to 10, so the waits below are worked out from it.
  EXPECT_GE(slot->delay, 1);
  EXPECT_LE(slot->delay, 10);
  EXPECT_EQ(slot->sprite->sprite, "Loading");
  EXPECT_FALSE(slot->playerName->gameObject().activeSelf());
  EXPECT_FALSE(slot->vehicleName->gameObject().activeSelf());
  Seconds(slot->delay + 0.05);
  EXPECT_EQ(slot->sprite->sprite, "Tick");
  EXPECT_FALSE(slot->sprite->GetComponent<Animator>()->enabled());
  EXPECT_TRUE(slot->sprite->transform().localRotation() == Quaternion::identity());
  EXPECT_TRUE(slot->playerName->gameObject().activeSelf());
  EXPECT_FALSE(slot->startBtn->activeSelf());
  // The start button counts from activation, not from the opponent's arrival. With a delay of 4
  // the waits are 4.05 and 6.05 s, 10.1 s in all.
  Seconds(10.05 - slot->delay);
  EXPECT_TRUE(slot->startBtn->activeSelf());
}

TEST_F(LobbySlotTest, TheClockCountsDownAndStopsAtZero) {
  Frames(1);
  // The part before the colon is seconds, rounded to the nearest: about 3.4 reads 03, and 1.9
  // after another 1.5 s reads 02. The rest changes with every frame and is not compared.
  EXPECT_EQ(slot->timeDisplayText->text.substr(0, 3), "03:");
  Seconds(1.5);
  EXPECT_EQ(slot->timeDisplayText->text.substr(0, 3), "02:");
  // TimerOn is false while the clock runs and becomes true once it has reached zero.
  EXPECT_FALSE(slot->TimerOn);
  // 1.5 + 2.1 = 3.6 s, just past the 3.4 s the clock began with.
  Seconds(2.1);
  EXPECT_TRUE(slot->TimerOn);
  EXPECT_EQ(slot->timeDisplayText->text, "00:00");
  Seconds(1);
  EXPECT_EQ(slot->timeDisplayText->text, "00:00");
}

class NameTagTest : public EngineTest {
 protected:
  // The label is assigned after the component is added, so the name must be drawn later than that.
  // Tests run a frame before they read the text.
  TextMesh* Tag(const std::string& text = "Racer") {
    GameObject* go = GameObject::Create("NameTag");
    auto* label = go->AddComponent<TextMesh>();
    label->text = text;
    go->AddComponent<OpponentNameDisplay>()->nameText = label;
    return label;
  }
};

TEST_F(NameTagTest, DuplicateLinesYieldEachNameOnceAndUsedNamesNeverReturn) {
  std::vector<TextMesh*> tags;
  Boot([&] {
    // The text mixes both kinds of line ending, a repeated name, an empty line and a final line
    // break. Three names remain for four tags.
    Resources::AddText("RacerNames", "Ann\r\nBo\nAnn\n\nCy\n");
    for (int i = 0; i < 4; ++i) tags.push_back(Tag());
  });
  Frames(1);
  std::set<std::string> names;
  // Collected in a set because which of the three tags gets which name is not fixed.
  for (int i = 0; i < 3; ++i) names.insert(tags[static_cast<size_t>(i)]->text);
  EXPECT_EQ(names, (std::set<std::string>{"Ann", "Bo", "Cy"}));
  EXPECT_EQ(tags[3]->text, "Racer");  // none left: it keeps its scene text
  EXPECT_TRUE(Logged("No more unique names available!"));
  EXPECT_TRUE(OpponentNameDisplay::availableNames.empty());
  EXPECT_EQ(OpponentNameDisplay::usedNames.size(), 3u);
}

TEST_F(NameTagTest, TheNamesLoadOnceForTheWholeRun) {
  TextMesh* first = nullptr;
  Boot([&] {
    Resources::AddText("RacerNames", "Ann\n");
    first = Tag();
  });
  Frames(1);
  EXPECT_EQ(first->text, "Ann");
  Resources::AddText("RacerNames", "Ann\nBo\n");  // read once: a later change is not seen
  TextMesh* second = Tag();
  Frames(1);
  // Ann is taken and Bo was never read, so nothing is left for the second tag.
  EXPECT_EQ(second->text, "Racer");
}

TEST_F(NameTagTest, WithoutTheTextTheErrorIsLoggedAndTagsKeepTheirText) {
  TextMesh* tag = nullptr;
  Boot([&] {
    // Without this call the built-in list would be found and the error not reached.
    Resources::RemoveText("RacerNames");
    tag = Tag("Rival");
  });
  Frames(1);
  EXPECT_TRUE(Logged("Names not found! Add 'RacerNames.txt' to the Resources folder."));
  EXPECT_EQ(tag->text, "Rival");
}

TEST_F(NameTagTest, TheBuiltInListGivesDistinctNames) {
  std::vector<TextMesh*> tags;
  Boot([&] {
    for (int i = 0; i < 6; ++i) tags.push_back(Tag());
  });
  Frames(1);
  std::set<std::string> names;
  for (TextMesh* t : tags) names.insert(t->text);
  // A repeated name would make the set smaller than the six tags.
  EXPECT_EQ(names.size(), 6u);
  EXPECT_FALSE(names.count("Racer"));
}

class BeaconTest : public EngineTest {
 protected:
  void SetUp() override {
    Boot([this] {
      GameObject* kit = GameObject::Create("Race");
      // The race stays inactive so that the beacon can first be seen waiting without a player.
      kit->SetActive(false);
      race = kit->AddComponent<RaceManager>();
      race->playerCar = Prefab{"Player", [](GameObject&) {}};
      GameObject* slot = GameObject::Create("Slot", &kit->transform());
      // The player will stand at this slot, 100 units from the checkpoint at the origin.
      slot->transform().SetPosition({0, 0, -100});
      race->startPositions.emplace_back(slot);
      GameObject* point = GameObject::Create("Checkpoint");
      point->transform().SetPosition({0, 0, 0});
      race->racingCheckpoints.emplace_back(point);
      beacon = point->AddComponent<RacingModeCheckPoint>();
      beacon->line = point->AddComponent<LineRenderer>();
      beacon->pos1 = GameObject::Create("pos1", &point->transform());
      beacon->pos2 = GameObject::Create("pos2", &point->transform());
      // The two bounds decide which heights are accepted: a tenth of the distance counts only
      // between them.
      beacon->min = 2;
      beacon->max = 12;
      beacon->distanceDisplay = GameObject::Create("distance", &point->transform())->AddComponent<Text>();
    });
  }
  RaceManager* race = nullptr;
  RacingModeCheckPoint* beacon = nullptr;
};

TEST_F(BeaconTest, WaitsAtFullHeightForTheRaceThenFollowsThePlayersDistance) {
  Frames(1);
  EXPECT_EQ(beacon->line->positionCount(), 2);
  // With no player to measure, the height is simply max.
  EXPECT_FLOAT_EQ(beacon->height, 12);
  EXPECT_EQ(beacon->distanceDisplay->text, "");
  race->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(beacon->target.get(), race->temporaryPlayerObject());
  EXPECT_EQ(beacon->distanceDisplay->text, "100M");
  // 100 / 10 = 10 lies between 2 and 12, so it is taken over, and the line's upper end moves to y
  // = 10.
  EXPECT_FLOAT_EQ(beacon->height, 10);
  EXPECT_TRUE(beacon->line->GetPosition(1) == Vector3(0, 10, 0));
  race->temporaryPlayerObject()->transform().SetPosition({0, 0, -300});  // d / 10 beyond max: kept
  // 300 / 10 = 30 is not cut down to 12: the height keeps its last value while the text goes on
  // showing the distance.
  Frames(1);
  EXPECT_EQ(beacon->distanceDisplay->text, "300M");
  EXPECT_FLOAT_EQ(beacon->height, 10);
  // 15 / 10 = 1.5 is below 2, and again the old 10 stays instead of dropping to min.
  race->temporaryPlayerObject()->transform().SetPosition({0, 0, -15});  // at or below min: kept
  Frames(1);
  EXPECT_FLOAT_EQ(beacon->height, 10);
}

TEST_F(BeaconTest, TheHandlerLightsTheFirstCheckpointAndTheFirstHandlerKeepsTheInstance) {
  GameObject* first = GameObject::Create("Point0");
  first->SetActive(false);
  auto* handler = GameObject::Create("Handler")->AddComponent<RacingModeHandler>();
  // Filled before the first frame, when the handler lights the first entry.
  handler->racingCheckpoints = {first};
  auto* second = GameObject::Create("Handler2")->AddComponent<RacingModeHandler>();
  Frames(1);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(RacingModeHandler::instance.get(), handler);
  // The logged message shows that the second handler did start, and still the instance is the
  // first one.
  EXPECT_TRUE(Logged("RacingModeHandler: no first race checkpoint to light"));  // the second, empty one
  (void)second;
}

}  // namespace

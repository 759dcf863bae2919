// The pick-up drive's moving pieces on the real scene: the hold-to-drive law, the
// pick-up and drop triggers with their passengers, the crash, the traffic waves and the
// followers.
#include <gtest/gtest.h>

#include <set>

#include "game/arcade/pickup/PickUpFollowers.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/tweening/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/game/arcade/pickup/PickUpFixture.h"

namespace {

// Helpers for driving the car in the tests below. Holding the button is a state that lasts until
// ReleasedState(), so a test that ends a Hold() or DriveUntil() without it keeps on driving.
class PickUpPiecesTest : public PickUpTest {
 protected:
  // The menu's scene, its start menu left, the waves of traffic kept out of the way.
  Manger_Pickemup& Play() {
    Prepare(false);
    Manger_Pickemup& m = Load();
    m.MainMenu_Panel->SetActive(false);
    return m;
  }
  void Hold(int frames) {
    drive().PressedState();
    Frames(frames);
  }
  // Drives until `done` (at most `limit` seconds), holding the button.
  void DriveUntil(const std::function<bool()>& done, double limit = 20) {
    drive().PressedState();
    Until(done, limit);
  }
  Vector3 CarAt() { return car().transform().position(); }
  // Called after Play() by the tests that need an empty road. The spawned cars are children of
  // their spawner, so switching it off hides them too and a chance crash cannot end the test.
  void WithoutTraffic() {
    for (Trafiic_Spawner* s : Object::FindObjectsOfType<Trafiic_Spawner>()) s->gameObject().SetActive(false);
  }
};

TEST_F(PickUpPiecesTest, TheCarWaitsAtTheStartOfItsPathUntilTheButtonIsHeld) {
  Play();
  EXPECT_EQ(CarAt(), (Vector3{0, 0, 0}));
  // The path's tween exists from the start but is paused; the button sets its pace instead of
  // creating it.
  EXPECT_TRUE(carMover().tween().IsActive());
  EXPECT_FALSE(carMover().tween().IsPlaying());
  EXPECT_EQ(carMover().Speed(), 0);
  Seconds(1);
  EXPECT_EQ(CarAt(), (Vector3{0, 0, 0}));
  auto* engineSound = car().GetComponent<AudioSource>();
  EXPECT_EQ(engineSound->volume(), 0);
  EXPECT_TRUE(drive().BrakeLights->activeSelf());
}

TEST_F(PickUpPiecesTest, HeldTheSpeedCounterGrowsWithoutBoundWhileTheCarKeepsToItsTopSpeed) {
  Play();
  WithoutTraffic();
  // The counter gains 2 a frame, so 30 frames give 60. The car itself stops gaining at 15.
  Hold(30);
  EXPECT_FLOAT_EQ(CarManger_PickEmUp::SpeedCustom, 60);
  EXPECT_FLOAT_EQ(drive().currentSpeed, 60);
  EXPECT_FLOAT_EQ(carMover().Speed(), 15);
  EXPECT_TRUE(carMover().tween().IsPlaying());
  EXPECT_FALSE(drive().BrakeLights->activeSelf());
  auto* engineSound = car().GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(engineSound->pitch, 1);
  EXPECT_FLOAT_EQ(engineSound->volume(), 1);
  const float y = CarAt().y;
  // At 60 frames a second this is one second of driving, hence 15 units.
  Frames(60);
  EXPECT_NEAR(CarAt().y - y, 15, 0.5f);
}

struct ReleaseCase {
  const char* name;
  double seconds;
  bool slowed;
};

std::string ReleaseName(const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; }

class ReleaseTest : public PickUpPiecesTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The slow-down starts 0.05 s after the last held frame and takes the speed to the
// scene's lowest (0) in 0.5 s.
TEST_P(ReleaseTest, LettingGoSlowsTheCarOnlyAfterTheDelay) {
  Play();
  WithoutTraffic();
  // Ten frames already bring the car to its top speed, which the checks below take as the starting
  // value.
  Hold(10);
  drive().ReleasedState();
  // The delay of 0.05 s lies between the two cases: at 0.03 s the speed is untouched, at 0.1 s it
  // has begun to fall.
  Seconds(GetParam().seconds);
  if (GetParam().slowed) {
    EXPECT_LT(carMover().Speed(), 15);
  } else {
    EXPECT_FLOAT_EQ(carMover().Speed(), 15);
  }
  // Pressing again during the slow-down must cancel it and bring back the full speed within a
  // frame.
  drive().PressedState();
  Frames(1);
  EXPECT_FLOAT_EQ(carMover().Speed(), 15);
  drive().ReleasedState();
  // Longer than the delay and the slow-down together, 0.05 + 0.5 = 0.55 s.
  Seconds(0.7);
  EXPECT_FLOAT_EQ(carMover().Speed(), 0);
  EXPECT_FLOAT_EQ(CarManger_PickEmUp::SpeedCustom, 0);
  EXPECT_TRUE(drive().BrakeLights->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(PickUp, ReleaseTest,
                         ::testing::Values(ReleaseCase{"UnderTheDelay", 0.03, false},
                                           ReleaseCase{"OverTheDelay", 0.1, true}),
                         ReleaseName);

TEST_F(PickUpPiecesTest, WhileAPassengerBoardsTheButtonDoesNothing) {
  Manger_Pickemup& m = Play();
  WithoutTraffic();
  m.PassngerPicking = true;
  Hold(20);
  EXPECT_EQ(drive().currentSpeed, 0);
  EXPECT_EQ(CarAt(), (Vector3{0, 0, 0}));
  m.PassngerPicking = false;
  // The button was held all along, so the first free frame already adds its 2 without a new press.
  Frames(1);
  EXPECT_FLOAT_EQ(drive().currentSpeed, 2);
}

TEST_F(PickUpPiecesTest, APickUpStopsTheCarAndThePassengerBoardsBeforeItGoesOn) {
  Manger_Pickemup& m = Play();
  WithoutTraffic();
  GameObject* pick = Trigger("PassengerPick");
  ASSERT_TRUE(pick);
  GameObject* marker = &pick->transform().GetChild(1)->gameObject();
  GameObject* group = &pick->transform().GetChild(0)->gameObject();
  // A Ref turns empty when its object is destroyed, which the plain pointer cannot tell; the check
  // for the vanished group relies on it.
  Ref<GameObject> groupRef(group);
  auto* figure = group->transform().GetChild(0)->gameObject().GetComponent<Passenger_Handler>();
  DriveUntil([&] { return m.PassngerPicking; });
  ASSERT_TRUE(m.PassngerPicking);
  EXPECT_TRUE(Logged("Pick_Passenger_Walk"));
  EXPECT_FALSE(marker->activeSelf());
  // The walking group is taken out of the trigger, and the trigger's collider is switched off so
  // that the same passenger is not picked up twice.
  EXPECT_EQ(group->transform().parent(), nullptr);
  EXPECT_FALSE(pick->GetComponent<BoxCollider>()->enabled());
  EXPECT_EQ(m.Sounds[0]->playCount(), 1);
  EXPECT_FLOAT_EQ(m.Gamplay_Image[0]->fillAmount(), 0.565f);
  EXPECT_TRUE(figure->Ani->GetBool("Walk"));
  const Vector3 stop = CarAt();
  // 4.5 units at 3 a second; then a second to board and a second to stand.
  Seconds(1.4);
  EXPECT_TRUE(figure->Ani->GetBool("Walk"));
  Seconds(0.2);
  EXPECT_FALSE(figure->Ani->GetBool("Walk"));
  EXPECT_EQ(m.Sounds[1]->playCount(), 1);
  Seconds(1);
  // At 2.6 s the passenger stands in the car, but the car stays blocked for the last second.
  EXPECT_TRUE(figure->stand->enabled());
  EXPECT_TRUE(m.PassngerPicking);
  EXPECT_EQ(CarAt(), stop);
  Seconds(1);
  EXPECT_FALSE(m.PassngerPicking);
  EXPECT_FALSE(groupRef);  // the picked-up group is gone
  // The button is still held from DriveUntil(). Half a second at the top speed would give 7.5
  // units; asking for more than 3 leaves room for getting up to speed.
  Seconds(0.5);
  EXPECT_GT(CarAt().y, stop.y + 3);
}

TEST_F(PickUpPiecesTest, TheLastDropShowsTheCashAndWinsTheLevel) {
  Manger_Pickemup& m = Play();
  WithoutTraffic();
  // The held button takes the car through the pick-up as well, where it waits by itself, so the
  // limit is longer than usual.
  DriveUntil([this] { return Logged("Passenger Drop"); }, 30);
  ASSERT_TRUE(Logged("Passenger Drop"));
  EXPECT_FLOAT_EQ(m.Gamplay_Image[0]->fillAmount(), 1);
  EXPECT_EQ(m.Sounds[2]->playCount(), 1);
  drive().ReleasedState();
  Until([this] { return CountLines("Drop") > 0; }, 5);
  EXPECT_TRUE(Shown(m.Dollar_Particle));
  Seconds(2.1);
  EXPECT_TRUE(Logged("Level Complete"));
  EXPECT_FALSE(Shown(m.MainPlayBtn));
  EXPECT_FALSE(m.PassngerPicking);
  // The win runs as a coroutine of the manager and needs a moment to open its panel.
  Frames(2);
  EXPECT_TRUE(Shown(m.Win_Reward_Panel));
  EXPECT_EQ(PlayerPrefs::GetInt("Level_PickEmUp"), 1);
}

TEST_F(PickUpPiecesTest, TheProgressTableCoversOneToThreePassengers) {
  // The order counts the pick-ups from 0, and two triggers make one passenger. A value of -1 means
  // there is no step to show: the order is past the last passenger, as 1 of 2 triggers, or the
  // count has no bar, as 3 or 8.
  struct Row {
    int order, triggers;
    float progress;
  };
  for (Row r : {Row{0, 2, 0.565f}, Row{1, 2, -1}, Row{0, 4, 0.415f}, Row{1, 4, 0.703f}, Row{2, 4, -1},
                Row{0, 6, 0.332f}, Row{1, 6, 0.564f}, Row{2, 6, 0.8f}, Row{0, 3, -1}, Row{0, 8, -1}})
    EXPECT_FLOAT_EQ(CarDamage::PickProgress(r.order, r.triggers), r.progress) << r.order << " of " << r.triggers;
}

TEST_F(PickUpPiecesTest, OnlyTheTwoTriggerNamesAndTheTrafficCarsNameAreHeeded) {
  Manger_Pickemup& m = Play();
  GameObject* other = GameObject::Create("Lamppost");
  other->AddComponent<BoxCollider>()->SetIsTrigger(true);
  // The handlers are called directly with hand-made colliders, so the test does not depend on the
  // physics bringing the objects together.
  body().OnTriggerEnter(*other->GetComponent<Collider>());
  EXPECT_FALSE(m.PassngerPicking);
  GameObject* tagged = GameObject::Create("Van");
  // The tag alone must not count as traffic: the object's name is "Van", so no crash follows and
  // the body stays on its car.
  tagged->SetTag("TrafficCar");
  auto* box = tagged->AddComponent<BoxCollider>();
  Collision hit;
  hit.collider = box;
  body().OnCollisionEnter(hit);
  EXPECT_FALSE(Logged("Accident happend !!"));
  EXPECT_EQ(body().transform().parent(), &car().transform());
}

TEST_F(PickUpPiecesTest, ACrashFreesBothBodiesStopsEveryMoverAndPushesForASecond) {
  Manger_Pickemup& m = Play();
  // Any value other than the expected 1 will do; it proves that the crash writes the waypoint
  // itself.
  PlayerPrefs::SetInt("WayPoint", 9);
  // Held through the first traffic lane as the second wave crosses it.
  Seconds(4.55);
  DriveUntil([this] { return Logged("Accident happend !!"); }, 5);
  ASSERT_TRUE(Logged("Accident happend !!"));
  CarDamage& crashed = body();
  // The body leaves its car before the car is switched off, as a child would vanish with it. It
  // then moves on as a free body.
  EXPECT_EQ(crashed.transform().parent(), nullptr);
  EXPECT_EQ(crashed.ParentCar.get(), &car());
  EXPECT_FALSE(car().activeSelf());
  EXPECT_TRUE(crashed.CarDamageParticle->activeSelf());
  Rigidbody* traffic = crashed.rb1.get();
  ASSERT_TRUE(traffic);
  // Losing its tag and its parent, the struck car no longer belongs to the traffic, and no longer
  // being kinematic it can be pushed by forces.
  EXPECT_EQ(traffic->gameObject().tag(), "Untagged");
  EXPECT_FALSE(traffic->isKinematic());
  EXPECT_EQ(traffic->transform().parent(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("WayPoint"), 1);
  EXPECT_EQ(crashed.CarCrash->playCount(), 1);
  EXPECT_TRUE(crashed.Addforce);
  // Every mover stands still: the car, the other traffic, the passengers.
  std::vector<Vector3> before;
  auto movers = Object::FindObjectsOfType<PathMover>();
  for (PathMover* mover : movers) before.push_back(mover->transform().position());
  // Long enough for any mover still running to leave its recorded place.
  Seconds(0.6);
  EXPECT_EQ(crashed.CarBeep->playCount(), 1);
  for (size_t i = 0; i < movers.size(); ++i) EXPECT_EQ(movers[i]->transform().position(), before[i]) << i;
  // 1.1 s after the crash the push has ended, but the fail panel waits for its 2 s and is checked
  // a second later, at 2.1 s.
  Seconds(0.5);
  EXPECT_FALSE(crashed.Addforce);
  EXPECT_FALSE(Shown(m.Fail_Panel));
  Seconds(1);
  EXPECT_TRUE(Shown(m.Fail_Panel));
}

TEST_F(EngineTest, APickUpCarWithoutAMoverSaysSoAndNeverMoves) {
  // A bare object without the pick-up scene: the drive must report the missing mover and then
  // ignore the button rather than use a null pointer.
  Boot([] { GameObject::Create("Bare")->AddComponent<CarManger_PickEmUp>(); });
  Frames(1);
  auto* drive = Object::FindObjectOfType<CarManger_PickEmUp>();
  EXPECT_TRUE(Logged("Bare missing movement script!"));
  drive->PressedState();
  Seconds(1);
  EXPECT_EQ(drive->currentSpeed, 0);
  EXPECT_EQ(drive->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(PickUpPiecesTest, TheSpawnerSendsTwoCarsAWaveFromTheTemplatesOffsetByItsDraws) {
  Play();
  auto* spawner = Object::FindObjectOfType<Trafiic_Spawner>();
  ASSERT_TRUE(spawner);
  // The two lanes draw their first template separately, each from 0 to 5.
  EXPECT_GE(spawner->i, 0);
  EXPECT_LE(spawner->i, 5);
  EXPECT_GE(spawner->i1, 0);
  EXPECT_LE(spawner->i1, 5);
  std::multiset<std::string> names;
  for (Transform* child : spawner->transform().children()) names.insert(child->gameObject().name());
  // Both names are counted. If the draws are equal, the same two cars are counted twice, which
  // gives 4 instead of 1 + 1 = 2.
  EXPECT_EQ(names.count("Traffic" + std::to_string(spawner->i) + "(Clone)") +
                names.count("Traffic" + std::to_string(spawner->i1) + "(Clone)"),
            spawner->i == spawner->i1 ? 4u : 2u);
  Seconds(2.6);
  EXPECT_EQ(spawner->j, 1);
  bool second = false;
  for (Transform* child : spawner->transform().children())
    second |= child->gameObject().name() == "Traffic" + std::to_string(spawner->i + 1) + "(Clone)";
  EXPECT_TRUE(second);
  Seconds(5);
  EXPECT_EQ(spawner->j, 3);
}

TEST_F(PickUpPiecesTest, NoWavesSpawnNothingAndATemplatePastTheListIsSkippedOnce) {
  Play();
  GameObject* root = GameObject::Create("Road");
  // The object stays inactive while the spawner gets its fields, so that it does not start with an
  // empty setup.
  root->SetActive(false);
  auto* none = root->AddComponent<Trafiic_Spawner>();
  auto* path = GameObject::Create("Lane", &root->transform())->AddComponent<WaypointPath>();
  path->points = {{0, 0, 0}, {10, 0, 0}};
  none->Traffic_Path = {path, path};
  none->Traffic_cars = {Prefab{"Only", [](GameObject& go) { go.AddComponent<PathMover>(); }}};
  none->numberof_waves = 0;
  root->SetActive(true);
  Seconds(1);
  EXPECT_EQ(root->transform().childCount(), 1);  // the lane alone
  // Switching the object off and on starts the spawner again with the new wave count and delay.
  root->SetActive(false);
  none->numberof_waves = 3;
  none->delay = 0.1f;
  root->SetActive(true);
  Seconds(1);
  // Only one template exists, so the waves run past the list. That is logged once, not once for
  // each missing car.
  EXPECT_EQ(engine->log().Count("Traffic spawner Road: no template"), 1);
  // At most the lane and the two cars of a single wave.
  EXPECT_LE(root->transform().childCount(), 3);
}

TEST_F(PickUpPiecesTest, TheFollowersKeepTheCarInView) {
  Play();
  auto* rig = Object::FindObjectOfType<CameraFollowOwn>();
  auto* backdrop = Object::FindObjectOfType<CameraFollow>();
  auto* shadow = Object::FindObjectOfType<ShadowController>();
  car().transform().SetPosition({0, 10, 0});
  CarManger_PickEmUp::SpeedCustom = 0;
  // While enabled, the drive would change the static speed counter in the next frame, and the rig
  // reads its speed from there.
  drive().SetEnabled(false);  // the speed counter stays where the test puts it
  CarManger_PickEmUp::SpeedCustom = 5;
  Frames(1);
  EXPECT_FLOAT_EQ(rig->followSpeed, 5);
  // The rig moves towards the car by speed times the fixed step, while the backdrop jumps straight
  // to the car and keeps 2 units behind in z.
  EXPECT_NEAR(rig->transform().position().y, 5 * Time::fixedDeltaTime(), 1e-4f);
  EXPECT_EQ(backdrop->transform().position(), (Vector3{0, 10, 2}));
  EXPECT_NEAR(shadow->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(shadow->transform().position().y, 11, 1e-4f);
  car().transform().SetRotation(Quaternion::Euler(0, 0, 90));
  Frames(1);
  // The shadow keeps one unit from the car in a direction that depends on its angle: (0, 1) at 0
  // degrees and (1, 0) at 90, so from (0, 10) it goes to (1, 10).
  EXPECT_NEAR(shadow->transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(shadow->transform().position().y, 10, 1e-3f);
  // A lost target is reported in the log instead of being followed.
  rig->target = nullptr;
  Frames(1);
  EXPECT_TRUE(Logged("No target assigned to the SmoothFollowCamera script!"));
}

TEST_F(PickUpPiecesTest, TheMenuCarLoopsRoundItsPoints) {
  Play();
  auto* loop = Object::FindObjectOfType<CarMovment>();
  ASSERT_TRUE(loop);
  // The corner is reached after 16 / 5 = 3.2 s, which leaves 0.3 s, about 1.5 units, on the way
  // down. Heading down shows as an angle of 270.
  Seconds(3.5);  // 16 units at 5 a second to the first corner, then on down the side
  EXPECT_NEAR(loop->transform().position().x, 8, 0.2f);
  EXPECT_NEAR(loop->transform().position().y, -8, 0.6f);
  EXPECT_NEAR(loop->transform().eulerAngles().z, 270, 1);
  const Vector3 at = loop->transform().position();
  // 48 / 5 = 9.6 s brings the car back to the same place, apart from the small loss the tolerance
  // allows for.
  Seconds(9.6);  // once round the 48 units of the loop
  EXPECT_NEAR(Vector3::Distance(loop->transform().position(), at), 0, 0.6f);  // a frame lost at each corner
}

}  // namespace

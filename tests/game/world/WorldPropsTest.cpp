// The world's props, each on a small scene of its own: the doors, the spring pad, the
// explosive barrels and loose props, the grid filler, the road sign and the jet trigger.
#include <gtest/gtest.h>

#include "game/world/WorldProps.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test builds a small scene in Boot, then drives a prop by letting simulated time pass or by
// calling its trigger and collision handlers directly. A direct call fixes who enters, in what
// order and with which contact, without waiting for physics to produce it. Results are read from
// transforms, velocities, active flags and the engine's log. Pointers filled in inside Boot's
// lambda are used once it has run, and vectors are compared axis by axis, within a thousandth by
// default.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---------------------------------------------------------------- doors

struct DoorCase {
  std::string name;
  float playerDistance;
  bool opens;
};

class DoorTest : public EngineTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorTest, OpensOnlyForAPlayerCloserThanItsDistance) {
  SlidingDoor* sliding = nullptr;
  GarageDoorHandler* garage = nullptr;
  Boot([&] {
    GameObject* door = At("Door", {});
    sliding = door->AddComponent<SlidingDoor>();
    sliding->leftDoor = At("Left", {});
    sliding->leftDoor->transform().SetParent(&door->transform());
    sliding->leftOpenPosition = {-3, 0, 0};
    GameObject* gate = At("Gate", {});
    garage = gate->AddComponent<GarageDoorHandler>();
    garage->leftDoor = At("Hinge", {});
    garage->leftDoor->transform().SetParent(&gate->transform());
    garage->leftOpenRotation = Quaternion::Euler(0, 90, 0);
    At("Player", {GetParam().playerDistance, 0, 0}, "Player");
  });
  Seconds(5);
  EXPECT_EQ(sliding->isPlayerClose, GetParam().opens);
  EXPECT_EQ(garage->isPlayerClose, GetParam().opens);
  ExpectNear(sliding->leftDoor->transform().localPosition(), GetParam().opens ? Vector3{-3, 0, 0} : Vector3{});
  // The angle is measured to the open rotation, so a gate that never moved reads 90 and a fully
  // open one 0.
  float swung = Quaternion::Angle(garage->leftDoor->transform().localRotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(swung, GetParam().opens ? 0.0f : 90.0f, 0.5f);
}

// The case name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Distances, DoorTest,
                         ::testing::Values(DoorCase{"Inside", 4.9f, true}, DoorCase{"ExactlyAtTheDistance", 5, false},
                                           DoorCase{"Beyond", 8, false}),
                         [](const ::testing::TestParamInfo<DoorCase>& p) { return p.param.name; });

// The door starts with nobody to watch and has to keep looking: the player made a second later is
// found by its tag, with no call from the test.
TEST_F(EngineTest, ADoorWithoutAPlayerWaitsAndFindsTheOneThatComes) {
  SlidingDoor* door = nullptr;
  Boot([&] {
    door = At("Door", {})->AddComponent<SlidingDoor>();
    door->leftDoor = At("Left", {});
    door->leftOpenPosition = {-3, 0, 0};
  });
  Seconds(1);
  EXPECT_FALSE(door->player);
  At("Player", {2, 0, 0}, "Player");
  Seconds(5);
  EXPECT_TRUE(door->isPlayerClose);
  ExpectNear(door->leftDoor->transform().localPosition(), {-3, 0, 0});
}

// ---------------------------------------------------------------- spring pad

class SpringPadTest : public EngineTest {
 protected:
  // The two bodies stand 20 units to either side of the pad, so they count as entered only when a
  // test calls the handler. Zero gravity leaves their velocities to the pad alone. The spring
  // state lasts 0.6 s, calls AddForce 0.2 s in, and returns to Idle at its end so that it can play
  // again.
  void SetUp() override {
    Boot([this] {
      GameObject* pad = At("SpringPad", {});
      pad->AddComponent<BoxCollider>()->SetIsTrigger(true);
      Animator* animator = pad->AddComponent<Animator>();
      animator->AddState("Idle");
      animator->AddState("L3_SP1", AnimatorStateSettings{}.Length(0.6f).Event(0.2f, "AddForce"));
      animator->AddTransition(AnimatorTransitionSettings::Between("L3_SP1", "Idle").ExitTime(1));
      spring = pad->AddComponent<SpringEffect>();
      spring->delay = 1;
      spring->repeatTime = 3;
      first = Body("First", {-20, 0, 0});
      second = Body("Second", {20, 0, 0});
    });
    Physics::SetGravity({});
  }
  static Rigidbody* Body(const std::string& name, Vector3 at) {
    GameObject* go = At(name, at);
    go->AddComponent<SphereCollider>();
    return go->AddComponent<Rigidbody>();
  }
  SpringEffect* spring = nullptr;
  Rigidbody* first = nullptr;
  Rigidbody* second = nullptr;
};

// The pad holds one body at a time. Second's entry replaces First, and when Second leaves, the pad
// does not fall back on First, although First never left. AddForce logs its line even with nothing
// to throw, hence the count of 2.
TEST_F(SpringPadTest, OnlyTheLastBodyThatEnteredIsThrownAndNoneOnceItLeft) {
  spring->OnTriggerEnter(*first->GetComponent<Collider>());
  spring->OnTriggerEnter(*second->GetComponent<Collider>());
  spring->AddForce();
  ExpectNear(first->velocity(), {});
  ExpectNear(second->velocity(), {0, 10, 10});
  // Zeroed so that the last check can tell a second push from what remains of the first.
  second->SetVelocity({});
  spring->OnTriggerExit(*second->GetComponent<Collider>());
  spring->AddForce();
  ExpectNear(first->velocity(), {});
  ExpectNear(second->velocity(), {});
  EXPECT_EQ(engine->log().Count("Foreced"), 2);
}

// A car's door (no body) and the character seated in it (a kinematic body) enter just after
// the car: the push stays the car's.
TEST_F(SpringPadTest, ColliderWithoutABodyOrAKinematicBodyEnteringLastLeavesThePushToTheCar) {
  GameObject* door = At("Door", {});
  door->AddComponent<BoxCollider>();
  Rigidbody* rider = Body("Rider", {0, 5, 0});
  rider->SetIsKinematic(true);
  spring->OnTriggerEnter(*first->GetComponent<Collider>());
  spring->OnTriggerEnter(*door->GetComponent<Collider>());
  spring->OnTriggerEnter(*rider->GetComponent<Collider>());
  spring->AddForce();
  ExpectNear(first->velocity(), {0, 10, 10});
}

// No exit is reported for a destroyed body, so the pad's reference has to read as false by itself
// once the object is gone. AddForce must still get as far as its log line.
TEST_F(SpringPadTest, ADestroyedBodyIsNotThrown) {
  spring->OnTriggerEnter(*second->GetComponent<Collider>());
  Object::Destroy(&second->gameObject());
  Frames(1);
  spring->AddForce();
  EXPECT_FALSE(spring->rb);
  EXPECT_TRUE(Logged("Foreced"));
}

// With a delay of 1 and a repeat of 3 the spring state starts at 1 s and 4 s, so the throws fall
// at 1.2 s and 4.2 s. The checks come at 1.1, 1.3 and 4.3 s. No body has entered, so the log is
// the only sign of a throw.
TEST_F(SpringPadTest, TheSpringFiresAfterItsDelayAndThenEveryRepeatTime) {
  // The motion's event throws a fifth of a second into the spring's state.
  Seconds(1.1);
  EXPECT_EQ(engine->log().Count("Foreced"), 0);
  Seconds(0.2);
  EXPECT_EQ(engine->log().Count("Foreced"), 1);
  Seconds(3);
  EXPECT_EQ(engine->log().Count("Foreced"), 2);
}

// ---------------------------------------------------------------- barrels and loose props

struct BarrelCase {
  std::string name;
  Vector3 normal;
};

class BarrelTest : public EngineTest, public ::testing::WithParamInterface<BarrelCase> {};

// The normal is scaled by 8 sideways and by 10 upwards, with 1 added to its y so that a level hit
// still lifts the car. HeadOn gives {0, 10, -8}, FromAbove {0, 20, 0} and Glancing {4.8, 10,
// -6.4}.
TEST_P(BarrelTest, ATntBarrelThrowsTheCarAlongItsContactNormal) {
  CollisionDetector* detector = nullptr;
  GameObject* barrel = nullptr;
  Boot([&] {
    GameObject* car = At("Car", {}, "Player");
    car->AddComponent<BoxCollider>();
    car->AddComponent<Rigidbody>();
    detector = car->AddComponent<CollisionDetector>();
    barrel = At("Barrel", {0, 0, 3}, "TNT");
    barrel->AddComponent<BoxCollider>();
  });
  Physics::SetGravity({});
  Frames(1);
  Collision hit;
  hit.collider = barrel->GetComponent<Collider>();
  ContactPoint contact;
  contact.normal = GetParam().normal;
  hit.contacts.push_back(contact);
  detector->OnCollisionEnter(hit);
  Vector3 n = GetParam().normal;
  ExpectNear(detector->rb->velocity(), {n.x * 8, (n.y + 1) * 10, n.z * 8});
}

INSTANTIATE_TEST_SUITE_P(Normals, BarrelTest,
                         ::testing::Values(BarrelCase{"HeadOn", {0, 0, -1}}, BarrelCase{"FromAbove", {0, 1, 0}},
                                           BarrelCase{"Glancing", {0.6f, 0, -0.8f}}),
                         [](const ::testing::TestParamInfo<BarrelCase>& p) { return p.param.name; });

// A prop comes loose in two ways: the tagged cone through the car's detector, the pole through a
// component of its own. The cone is entered twice because a repeated contact must not add a second
// body. Its collider also stops being a trigger, so it is solid from then on.
TEST_F(EngineTest, PropsComeLooseWithOneRigidBodyEach) {
  CollisionDetector* detector = nullptr;
  GameObject* cone = nullptr;
  GameObject* pole = nullptr;
  Boot([&] {
    GameObject* car = At("Car", {}, "Player");
    car->AddComponent<BoxCollider>();
    car->AddComponent<Rigidbody>();
    detector = car->AddComponent<CollisionDetector>();
    cone = At("Cone", {0, 0, 10}, "AddRigidbody");
    cone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    pole = At("Pole", {0, 0, 20});
    pole->AddComponent<BoxCollider>()->SetIsTrigger(true);
    pole->AddComponent<Add_Rigidbody>();
  });
  Collider& car = *detector->GetComponent<Collider>();
  detector->OnTriggerEnter(*cone->GetComponent<Collider>());
  detector->OnTriggerEnter(*cone->GetComponent<Collider>());
  EXPECT_EQ(cone->GetComponents<Rigidbody>().size(), 1u);
  EXPECT_FALSE(cone->GetComponent<Collider>()->isTrigger());
  pole->GetComponent<Add_Rigidbody>()->OnTriggerEnter(car);
  Rigidbody* body = pole->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  // An object has at most one Rigidbody: adding another hands back the one it has.
  EXPECT_EQ(pole->AddComponent<Rigidbody>(), body);
  EXPECT_EQ(pole->GetComponents<Rigidbody>().size(), 1u);
}

// ---------------------------------------------------------------- grid filler

struct GridCase {
  std::string name;
  Vector3 size;
  float spacing;
  // Whole spacings that fit into the size, x for columns and z for rows: 10 / 2 gives 5, and 7 / 2
  // = 3.5 gives 3.
  int columns, rows;
};

class GridTest : public EngineTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, FillsItsRendererWithWholeColumnsAndRows) {
  const GridCase& c = GetParam();
  GameObject* grid = nullptr;
  Boot([&] {
    grid = At("Grid", {10, 1, 20});
    // Activation is what fills the grid, so the object stays inactive until its bounds, spacing
    // and template are set. The copies are counted right after SetActive(true), before another
    // frame runs.
    grid->SetActive(false);
    grid->AddComponent<MeshRenderer>()->bounds = {{10, 1, 20}, c.size};
    auto* spawner = grid->AddComponent<GridSpawner>();
    spawner->spacing = c.spacing;
    spawner->itemTemplate = Prefab{"Item", [](GameObject&) {}};
  });
  grid->SetActive(true);
  EXPECT_TRUE(Logged("Total objects to be spawned: " + std::to_string(c.columns * c.rows)));
  ASSERT_EQ(grid->transform().childCount(), c.columns * c.rows);
  // An empty grid has no first or last child to look at.
  if (c.columns * c.rows == 0) return;
  // Centred on the object: the first copy at the low corner, the last at the high one.
  float halfX = c.spacing * static_cast<float>(c.columns - 1) / 2, halfZ = c.spacing * static_cast<float>(c.rows - 1) / 2;
  // For FiveByThree halfX is 2 * 4 / 2 = 4 and halfZ is 2 * 2 / 2 = 2, so the corners are {6, 1,
  // 18} and {14, 1, 22}.
  ExpectNear(grid->transform().GetChild(0)->position(), {10 - halfX, 1, 20 - halfZ});
  ExpectNear(grid->transform().GetChild(c.columns * c.rows - 1)->position(), {10 + halfX, 1, 20 + halfZ});
  // Enabled again, it starts afresh.
  grid->SetActive(false);
  grid->SetActive(true);
  // The frame lets the earlier copies go before the count. If they stayed, FiveByThree would hold
  // 30 children instead of 15.
  Frames(1);
  EXPECT_EQ(grid->transform().childCount(), c.columns * c.rows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridTest,
                         ::testing::Values(GridCase{"FiveByThree", {10, 0.1f, 7}, 2, 5, 3},
                                           GridCase{"OneColumn", {2.5f, 0.1f, 9}, 2, 1, 4},
                                           GridCase{"NarrowerThanSpacingInX", {1.5f, 0.1f, 9}, 2, 0, 4},
                                           GridCase{"NarrowerThanSpacingInZ", {9, 0.1f, 1}, 2, 4, 0}),
                         [](const ::testing::TestParamInfo<GridCase>& p) { return p.param.name; });

TEST_F(EngineTest, AGridWithoutRendererOrSpacingPlacesNothing) {
  GameObject* bare = nullptr;
  GameObject* flat = nullptr;
  Boot([&] {
    bare = At("Bare", {});
    bare->AddComponent<GridSpawner>()->itemTemplate = Prefab{"Item", [](GameObject&) {}};
    flat = At("Flat", {});
    flat->AddComponent<MeshRenderer>()->bounds = {{}, {10, 1, 10}};
    auto* spawner = flat->AddComponent<GridSpawner>();
    spawner->spacing = 0;
    spawner->itemTemplate = Prefab{"Item", [](GameObject&) {}};
  });
  EXPECT_TRUE(Logged("Renderer component is missing on the parent object."));
  EXPECT_TRUE(Logged("GridSpawner spacing must be above 0; nothing placed."));
  EXPECT_EQ(bare->transform().childCount(), 0);
  EXPECT_EQ(flat->transform().childCount(), 0);
}

// ---------------------------------------------------------------- road sign

TEST_F(EngineTest, TheRoadSignFlipsOnceForTwoTapsWithinTwoSeconds) {
  RouteSign* sign = nullptr;
  Boot([&] {
    GameObject* go = At("RouteSign", {});
    Animator* animator = go->AddComponent<Animator>();
    animator->AddTrigger("66 Trigger");
    animator->AddTrigger("69 Trigger");
    animator->AddState("66");
    animator->AddState("69");
    // Each trigger is named after the state it leads to, so "69 Trigger" is what leaves 66.
    animator->AddTransition(AnimatorTransitionSettings::Between("66", "69").When(AnimatorConditionMode::If, "69 Trigger"));
    animator->AddTransition(AnimatorTransitionSettings::Between("69", "66").When(AnimatorConditionMode::If, "66 Trigger"));
    sign = go->AddComponent<RouteSign>();
  });
  sign->Tap();  // within 2 s of waking
  EXPECT_TRUE(sign->is66);
  Seconds(2.1);
  sign->Tap();
  EXPECT_FALSE(sign->is66);
  // Tap changes is66 at once, but the animator follows only when it next steps.
  Frames(2);
  EXPECT_EQ(sign->animator->currentState(), "69");
  Seconds(1);
  sign->Tap();
  EXPECT_FALSE(sign->is66);
  // The refused tap does not restart the two seconds. If it did, the next one, 1.1 s after it,
  // would be refused too.
  Seconds(1.1);
  sign->Tap();
  EXPECT_TRUE(sign->is66);
  Frames(2);
  EXPECT_EQ(sign->animator->currentState(), "66");
}

// ---------------------------------------------------------------- jet trigger

TEST_F(EngineTest, EachJetComesBackFourSecondsAfterItsOwnHiding) {
  JetEnabled* zone = nullptr;
  GameObject *first = nullptr, *second = nullptr, *bare = nullptr;
  Boot([&] {
    zone = At("JetZone", {})->AddComponent<JetEnabled>();
    auto plane = [](const std::string& name, GameObject*& jet) {
      GameObject* go = At(name, {}, "Fly");
      go->AddComponent<BoxCollider>();
      // The jet is a child of the plane that carries the tag and the collider; the zone hides the
      // child, not the plane.
      jet = At(name + "Jet", {});
      jet->transform().SetParent(&go->transform());
      return go;
    };
    plane("First", first);
    plane("Second", second);
    bare = At("Bare", {}, "Fly");
    bare->AddComponent<BoxCollider>();
  });
  zone->OnTriggerEnter(*first->transform().parent()->gameObject().GetComponent<Collider>());
  EXPECT_FALSE(first->activeSelf());
  Seconds(2);
  zone->OnTriggerEnter(*second->transform().parent()->gameObject().GetComponent<Collider>());
  // First is hidden at 0 s and due at 4 s, Second is hidden at 2 s and due at 6 s. At 4.1 s only
  // First may be back, which a single timer shared by both would get wrong.
  Seconds(2.1);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  Seconds(2);
  EXPECT_TRUE(second->activeSelf());
  zone->OnTriggerEnter(*bare->GetComponent<Collider>());
  EXPECT_TRUE(Logged("JetEnabled: 'Bare' has no object under it to hide"));
}

TEST_F(EngineTest, WingsFlapAboutTheirOwnAxisHeldAtNinetyAndMinusNinety) {
  wings* bird = nullptr;
  Boot([&] { bird = At("Bird", {})->AddComponent<wings>(); });
  bird->speed = 30;
  Seconds(0.5);
  Vector3 e = bird->transform().eulerAngles();
  // The first check shows that the wing has turned more than a degree away from x = 0. The second
  // rebuilds the rotation from the x read back with y and z at 90 and -90, so a drift in either
  // would show.
  EXPECT_GT(Quaternion::Angle(bird->transform().rotation(), Quaternion::Euler(0, 90, -90)), 1.0f);
  EXPECT_LT(Quaternion::Angle(bird->transform().rotation(), Quaternion::Euler(e.x, 90, -90)), 0.1f);
}

}  // namespace

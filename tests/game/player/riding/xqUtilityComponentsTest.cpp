// The riding module's small scene utilities: eight-way input, parent triggers, the
// billboard, particle loops, sound players and the refusable scroll view.
#include <gtest/gtest.h>

#include "game/player/riding/EightWayTypeExtension.h"
#include "game/player/riding/xqAudioPlayer.h"
#include "game/player/riding/xqIgnoreColliders.h"
#include "game/player/riding/xqUtilityComponents.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

namespace com::kestrun::games {
namespace {

TEST(EightWayTest, BandsAndClamping) {
  using W = xq8WayType;
  struct Case {
    float x, y;
    W expected;
  };
  const Case cases[] = {
      {0.5f, 0.5f, W::NorthEast},  {1, 0, W::East},          {0.7f, -0.6f, W::SouthEast}, {0, -1, W::South},
      {-0.5f, -0.5f, W::SouthWest}, {-1, 0.2f, W::West},      {-0.6f, 0.9f, W::NorthWest}, {0.1f, 0.8f, W::North},
      {0.4f, 0.4f, W::None},        {0.6f, 0.3f, W::None},    {0.25f, 1, W::None},         {0, 0, W::None},
      {0.5f, -0.25f, W::None},      {-0.24f, -0.5f, W::South},
  };
  // The coordinates are printed on failure because the rows have no names.
  for (const Case& c : cases)
    EXPECT_EQ(EightWayTypeExtension::Translate8WayType(c.x, c.y), c.expected) << c.x << ", " << c.y;
  EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector2{0.000001f, 0}), W::None);
  EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector2{1, 0}), W::East);
  EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3{0, 5, 1}), W::North);  // X and Z
  EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3{}), W::None);
  // ClampInput keeps just the sign of an axis, so 0.3 becomes a full 1 although the bands above
  // would reject it, and an exact 0 stays 0. The Vector3 form reads X and Z, which is why the 9 in
  // Y has no effect.
  EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector2{0.3f, -2}), Vector2(1, -1));
  EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector3{-0.1f, 9, 0}), Vector2(-1, 0));
}

struct RidingUtilityTest : PhysicsTest {
  void SetUp() override { Boot(); }
};

// The lifts overlap on purpose: along Z the first spans -2 to 2 and the second 1 to 5. The player,
// of radius 0.3, is moved to 0 (first), 2 (both), 4.5 (second) and 12 (neither).
TEST_F(RidingUtilityTest, ThePlayerRidesWithTheLastPlatformItEntered) {
  GameObject* first = Box("LiftA", {0, 0, 0}, {4, 2, 4}, true);
  GameObject* second = Box("LiftB", {0, 0, 3}, {4, 2, 4}, true);
  first->AddComponent<xqParentTrigger>();
  second->AddComponent<xqParentTrigger>();
  GameObject* loner = GameObject::Create("Loner");
  auto* lonely = loner->AddComponent<xqParentTrigger>();
  Rigidbody* player = Ball("Player", {0, 0, -6}, 0.3f);
  player->gameObject().SetTag("Player");
  // Without this the balls would fall during the steps and might leave the lifts by themselves.
  player->SetUseGravity(false);
  Rigidbody* crate = Ball("Crate", {0, 0, -6.5f}, 0.2f);
  crate->SetUseGravity(false);
  Steps(1);
  EXPECT_FALSE(lonely->enabled());  // no collider: it switches itself off
  EXPECT_TRUE(first->GetComponent<xqParentTrigger>()->trigger);

  player->transform().SetPosition({0, 0, 0});
  crate->transform().SetPosition({0, 0, 0.5f});
  Steps(2);
  EXPECT_EQ(player->transform().parent(), &first->transform());
  EXPECT_EQ(crate->transform().parent(), nullptr);  // only the player is carried
  player->transform().SetPosition({0, 0, 2});  // in both
  Steps(2);
  EXPECT_EQ(player->transform().parent(), &second->transform());
  player->transform().SetPosition({0, 0, 4.5f});  // out of the first only
  Steps(2);
  // Leaving a platform must not detach a player who has since been taken over by another one: the
  // exit from the first lift leaves the second as parent.
  EXPECT_EQ(player->transform().parent(), &second->transform());
  player->transform().SetPosition({0, 0, 12});
  Steps(2);
  EXPECT_EQ(player->transform().parent(), nullptr);
  // Detaching keeps the world position, so the player stays at 12 and doesn't jump by the lift's
  // offset of 3.
  EXPECT_EQ(player->transform().position(), Vector3(0, 0, 12));
}

// The pairs are absent right after setup and present one frame later, so code that relies on them
// must not run earlier in that frame. The null entry beside the door shows that gaps in a list are
// skipped, and the wheel, which is in neither list, serves as the control.
TEST_F(RidingUtilityTest, IgnoredCollidersArePairedAtTheEndOfTheFirstFrame) {
  auto* body = Box("Rider", {0, 0, 0}, {1, 2, 1})->GetComponent<BoxCollider>();
  auto* door = Box("Door", {2, 0, 0}, {1, 2, 1})->GetComponent<BoxCollider>();
  auto* seat = Box("Seat", {4, 0, 0}, {1, 2, 1})->GetComponent<BoxCollider>();
  auto* wheel = Box("Wheel", {6, 0, 0}, {1, 2, 1})->GetComponent<BoxCollider>();
  auto* ignore = body->gameObject().AddComponent<xqIgnoreColliders>();
  ignore->mainCollider = body;
  ignore->parentColliders = {door, nullptr};
  ignore->childColliders = {seat};
  EXPECT_FALSE(Physics::GetIgnoreCollision(*body, *door));
  Frames(1);
  EXPECT_TRUE(Physics::GetIgnoreCollision(*body, *door));
  EXPECT_TRUE(Physics::GetIgnoreCollision(*body, *seat));
  EXPECT_FALSE(Physics::GetIgnoreCollision(*body, *wheel));
  // Passing false undoes a pairing, so the same method both sets and lifts the ignore. The two
  // calls after it pass a null collider and a null list, and have merely to return without harm.
  std::vector<Ref<Collider>> again{door};
  ignore->IgnoreColliders(body, &again, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(*body, *door));
  ignore->IgnoreColliders(nullptr, &again, true);  // nothing to pair
  ignore->IgnoreColliders(body, nullptr, true);
}

// A negative scroll raises the camera. From 0, -0.5 gives 50; -9 is then held at the upper limit
// of 300, and 5 brings it down to the lower limit of 10. The starting height of 0 lies below that
// range, since the limits take effect with a scroll. The car stands at y 0, so the expected y is
// the height alone.
TEST_F(RidingUtilityTest, TheTopDownCameraFollowsItsTargetAtAWheelZoomedHeight) {
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition({10, 0, 5});
  auto* follow = GameObject::Create("TopCamera")->AddComponent<xqSimpleFollowTopDown>();
  Frames(1);
  EXPECT_EQ(follow->transform().position(), Vector3(0, 0, 0));  // nothing to follow yet
  follow->target = car;
  Frames(1);
  EXPECT_EQ(follow->transform().position(), Vector3(10, 0, 5));  // height 0 until the wheel turns
  engine->Subsystem<InputState>().ScrollMouse(-0.5f);
  Frames(1);
  EXPECT_EQ(follow->height.now, 50);
  EXPECT_EQ(follow->transform().position(), Vector3(10, 50, 5));
  engine->Subsystem<InputState>().ScrollMouse(-9);
  Frames(1);
  EXPECT_EQ(follow->height.now, 300);  // no higher than its range
  engine->Subsystem<InputState>().ScrollMouse(5);
  Frames(1);
  EXPECT_EQ(follow->height.now, 10);
}

// The label takes the camera's own forward direction, not the opposite one. The two cameras have
// different yaws, 90 and -45, so a label still using the old camera would fail the last check.
TEST_F(RidingUtilityTest, BillboardFacesTheCurrentMainCamera) {
  GameObject* label = GameObject::Create("Label");
  label->AddComponent<xqBillboard>();
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  Frames(2);
  EXPECT_EQ(label->transform().forward(), cam->transform().forward());
  Object::Destroy(cam);
  // One frame runs with no main camera at all, which the billboard must survive before it picks up
  // the replacement.
  Frames(1);
  GameObject* next = GameObject::Create("Camera2");
  next->SetTag("MainCamera");
  next->AddComponent<Camera>();
  next->transform().SetRotation(Quaternion::Euler(0, -45, 0));
  Frames(1);
  EXPECT_EQ(label->transform().forward(), next->transform().forward());
}

TEST_F(RidingUtilityTest, ParticleLoopsSoundsDetachAndScrolling) {
  GameObject* fx = GameObject::Create("Fx");
  std::vector<ParticleSystem*> systems;
  // The systems are made as children of the object before the component is added, because it
  // collects them when it is enabled; the count is checked with no frame in between.
  for (int i = 0; i < 3; ++i) systems.push_back(GameObject::Create("P", &fx->transform())->AddComponent<ParticleSystem>());
  auto* reset = fx->AddComponent<xqResetParticleLoop>();
  EXPECT_EQ(reset->particleCount, 3);
  reset->particleCount = 5;  // more than it holds: only those it has
  reset->ResetParticleLoop(false);
  for (ParticleSystem* p : systems) EXPECT_FALSE(p->loop);
  fx->SetActive(false);
  fx->SetActive(true);  // each enabling collects again
  // Still three and not six: enabling again replaces the earlier collection instead of adding to
  // it.
  EXPECT_EQ(reset->particleSystems.size(), 3u);

  GameObject* speaker = GameObject::Create("Speaker");
  auto* source = speaker->AddComponent<AudioSource>();
  auto* player = speaker->AddComponent<xqAudioClipListPlayer>();
  player->Source = source;
  // An empty clip list must return before the source is touched, so the play count stays 0.
  player->PlayRandom({}, true, 0.2f, 1);
  EXPECT_EQ(source->playCount(), 0);
  player->Play();  // no list asset
  EXPECT_EQ(source->playCount(), 0);
  // The player is given the address of this local, so the list has to outlive the plays that read
  // it.
  xqAudioClipListSO list;
  // A single clip makes the random choice certain, which lets the test check the name; Bell below
  // is picked the same way.
  list.list = {AudioClip{"Horn", 1}};
  player->audioClipList = &list;
  player->volume = 0.5f;
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(source->clip.name, "Horn");
  EXPECT_EQ(source->volume(), 0.5f);
  // This overload takes its clips directly and goes around the list asset. The call passes true
  // and 0, and the source is expected to loop at a pitch of exactly 1.
  player->PlayRandom({AudioClip{"Bell", 1}}, true, 0, 0.7f);
  EXPECT_EQ(source->clip.name, "Bell");
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->pitch, 1);
  player->StopAudio();
  EXPECT_FALSE(player->IsPlaying());

  GameObject* parent = GameObject::Create("Car");
  GameObject* part = GameObject::Create("Bumper", &parent->transform());
  auto* detach = part->AddComponent<xqRemoveParent>();
  int removed = 0;
  detach->OnRemoved.AddListener([&removed] { removed++; });
  detach->RemoveParent();
  EXPECT_EQ(part->transform().parent(), nullptr);
  EXPECT_EQ(removed, 1);
}

TEST_F(RidingUtilityTest, AScrollViewThatRefusesTheDragStaysPut) {
  // The returned reference is dropped; the call is there to have the event system in place before
  // the touches arrive.
  engine->Subsystem<EventSystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* view = GameObject::Create("View", &canvas->transform());
  view->AddComponent<Image>();
  view->AddComponent<RectTransform>()->sizeDelta = {200, 100};
  view->transform().SetPosition({500, 500, 0});
  auto* content = GameObject::Create("List", &view->transform())->AddComponent<RectTransform>();
  // Anchors and pivot at the top edge start the list at its top, which is normalized position 1.
  // It is 400 high in a view of 100, so it has 300 to scroll.
  content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
  content->sizeDelta = {200, 400};
  auto* scroll = view->AddComponent<xqScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  Frames(1);
  // A touch that goes up from 480 to 530 in five moves of 10, near the view's position of 500. A
  // frame runs after the press, the moves and the release, so the event system sees a drag spread
  // over time and not one jump.
  auto stroke = [this] {
    InputState& in = engine->Subsystem<InputState>();
    in.BeginTouch(0, {500, 480});
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
      in.MoveTouch(0, {500, 480.0f + 10 * static_cast<float>(i)});
      Frames(1);
    }
    in.EndTouch(0, {500, 530});
    Frames(1);
  };
  // The refused stroke comes first, while the list is still at 1. The same stroke is then repeated
  // with dragging on, which shows that the touches do reach the view and that the flag made the
  // difference.
  scroll->useDrag = false;
  stroke();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FALSE(scroll->dragging());
  scroll->useDrag = true;
  stroke();
  // Just the direction is checked. A full 50 of travel out of 300 would give about 0.83, but a
  // drag may use up part of the stroke before it starts.
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace com::kestrun::games

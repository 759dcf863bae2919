// The entry trigger beside the driver's door: which riders it accepts, the seat it
// chooses for them, and that a seated rider keeps its seat.
#include "game/player/riding/xqVehicleEntryTrigger.h"
#include "tests/support/RidingFixture.h"

namespace riding_test {
namespace {

class EntryTriggerTest : public RidingFixture<xqVehicleAssistant> {
 public:
  void SetUp() override {
    RidingFixture::SetUp();
    character->SetTag("Player");
    // A passenger door behind the driver's, so a wrong write shows.
    xqVehicleEntry rear;
    rear.entryName = "Rear";
    VehicleEntrySeat seat("RearSeat");
    seat.seat = Node("rearSeat", vehicle, {-0.4f, 0.5f, -1});
    rear.seatList.push_back(seat);
    assistant->entryList.push_back(rear);
  }

  // A trigger volume on the vehicle: it starts out of everyone's way, since it looks for
  // its entry only at the end of its first frame, and is then moved to `local`.
  xqVehicleEntryTrigger* MakeTrigger(const std::string& entry, const std::string& seat, Vector3 local) {
    GameObject* go = Node("EntryTrigger", vehicle, {0, 0, 50});
    Solid(go, {1.5f, 2, 1.5f}, {0, 1, 0})->SetIsTrigger(true);
    auto* trigger = go->AddComponent<xqVehicleEntryTrigger>();
    trigger->entryName = entry;
    trigger->seatName = seat;
    Frames(2);
    go->transform().SetLocalPosition(local);
    return trigger;
  }
  // Beside the driver's door, around the character standing there.
  xqVehicleEntryTrigger* DriverTrigger() { return MakeTrigger("Driver", "Driver", {-1.6f, 0, 0}); }
  void Face(GameObject* who, float yaw) {
    who->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
    Frames(3);
  }
  void ExpectChoice(xqVehicleRider* who, xqVehicleEntry* entry, int seat) {
    EXPECT_EQ(who->vehicleAssistant.get(), assistant);
    EXPECT_EQ(who->vehicleEntry(), entry);
    EXPECT_EQ(who->seatIndex, seat);
  }
  void ExpectNoChoice(xqVehicleRider* who) {
    EXPECT_FALSE(who->vehicleAssistant);
    EXPECT_EQ(who->vehicleEntry(), nullptr);
    EXPECT_EQ(who->seatIndex, -1);
  }
};

TEST_F(EntryTriggerTest, ARiderFacingTheVehicleGetsTheTriggersSeat) {
  xqVehicleEntryTrigger* trigger = DriverTrigger();
  Frames(3);
  EXPECT_TRUE(trigger->IsAvailable());
  EXPECT_EQ(trigger->riderObject.get(), character);
  EXPECT_EQ(trigger->vehicleRider.get(), rider);
  EXPECT_LE(trigger->angle, 90);
  ExpectChoice(rider, &Entry(), 0);
  // Boarding takes that seat without the door probe.
  rider->doorCheckCaster.useCast = false;
  Board();
  EXPECT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  EXPECT_EQ(SeatRecord().rider.get(), rider);
}

TEST_F(EntryTriggerTest, ARiderWithItsBackToTheVehicleGetsNothingUntilItTurns) {
  character->transform().SetRotation(Quaternion::Euler(0, -90, 0));
  xqVehicleEntryTrigger* trigger = DriverTrigger();
  Frames(3);
  EXPECT_EQ(trigger->riderObject.get(), character);
  EXPECT_GT(trigger->angle, 90);
  ExpectNoChoice(rider);
  Face(character, 60);
  ExpectChoice(rider, &Entry(), 0);
}

TEST_F(EntryTriggerTest, TurningAwayWhileIdleClearsOnlyTheVehicle) {
  DriverTrigger();
  Frames(3);
  Face(character, -90);
  EXPECT_FALSE(rider->vehicleAssistant);
  EXPECT_EQ(rider->seatIndex, 0);
  // Without a chosen vehicle boarding falls back to the door probe, which finds nothing
  // behind the character.
  EXPECT_FALSE(rider->FindEntry());
}

TEST_F(EntryTriggerTest, AnUnknownEntryOrSeatLeavesTheTriggerUnavailable) {
  for (auto [entry, seat] : {std::pair{"Driver", "Nobody"}, {"Nowhere", "Driver"}, {"", "Driver"}}) {
    SCOPED_TRACE(std::string(entry) + "/" + seat);
    xqVehicleEntryTrigger* trigger = MakeTrigger(entry, seat, {-1.6f, 0, 0});
    Frames(3);
    EXPECT_FALSE(trigger->IsAvailable());
    EXPECT_FALSE(trigger->riderObject);
    ExpectNoChoice(rider);
    GameObject::Destroy(&trigger->gameObject());
    Frames(1);
  }
}

TEST_F(EntryTriggerTest, ASecondRiderIsIgnoredWhileTheFirstIsHeld) {
  xqVehicleEntryTrigger* trigger = DriverTrigger();
  Frames(3);
  GameObject* other = GameObject::Create("Other");
  other->SetLayer(8);
  other->SetTag("Player");
  other->transform().SetPositionAndRotation({-2, 0, 0.4f}, Quaternion::Euler(0, 90, 0));
  other->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
  other->AddComponent<CapsuleCollider>()->SetCenter({0, 0.9f, 0});
  other->AddComponent<xqThirdPersonInput>();
  auto* second = other->AddComponent<xqVehicleRider>();
  Frames(3);
  EXPECT_EQ(trigger->riderObject.get(), character);
  ExpectNoChoice(second);
  // The first walks out: the trigger forgets it, its choice stays with it.
  character->transform().SetPosition({-10, 0, 0});
  Frames(3);
  EXPECT_FALSE(trigger->riderObject);
  ExpectChoice(rider, &Entry(), 0);
}

TEST_F(EntryTriggerTest, RidersOfOtherLayersOrTagsAreNotHeld) {
  for (auto arrange : {+[](GameObject* c) { c->SetLayer(0); }, +[](GameObject* c) { c->SetTag("Untagged"); }}) {
    arrange(character);
    xqVehicleEntryTrigger* trigger = DriverTrigger();
    Frames(3);
    EXPECT_FALSE(trigger->riderObject);
    ExpectNoChoice(rider);
    GameObject::Destroy(&trigger->gameObject());
    Frames(1);
    character->SetLayer(8);
    character->SetTag("Player");
  }
}

// The rear door's trigger holds the rider, who faces the driver's door and so gets nothing
// from it, then boards through the driver's door. Seated, the rider's colliders belong to
// the vehicle, so the trigger never hears it leave; what stays inside (the ground) must not
// write the rear seat over the one it sits in.
TEST_F(EntryTriggerTest, ARiderSeatedThroughAnotherDoorKeepsItsSeat) {
  xqVehicleEntryTrigger* rear = MakeTrigger("Rear", "RearSeat", {-2.6f, -0.2f, 0});
  Frames(3);
  ASSERT_EQ(rear->riderObject.get(), character);
  ExpectNoChoice(rider);
  Board();
  ASSERT_EQ(rider->VehicleRiderState(), VehicleRidingState::Riding);
  Seconds(1);
  EXPECT_EQ(rear->riderObject.get(), character);
  ExpectChoice(rider, &Entry(), 0);
  EXPECT_EQ(SeatRecord().rider.get(), rider);
}

}  // namespace
}  // namespace riding_test

// Vehicle entries: the seat queries over an entry list and the door poses.
#include <gtest/gtest.h>

#include "game/player/riding/xqVehicleEntry.h"
#include "game/player/riding/xqVehicleRider.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace com::kestrun::games {
namespace {

using X = VehicleEntryExtension;

// Every test starts from two entries with three seats: the passengers' entry at index 0 and the
// driver's at index 1. Tests write riders and seat states straight into the records, without any
// boarding, and then call the static queries on them. Rider and state are separate fields, which
// is why Sit writes both while some tests change only the state. Results are compared with
// addresses inside the list, so it must not be resized while a test holds such a pointer. The door
// test uses the first entry as a record for a real door object.
struct VehicleEntryTest : EngineTest {
  xqVehicleEntryList entries;
  xqVehicleRider* player = nullptr;
  xqVehicleRider* passenger = nullptr;

  void SetUp() override {
    Boot();
    player = GameObject::Create("Player")->AddComponent<xqVehicleRider>();
    // This flag is what the player queries go by; the passenger keeps the default.
    player->isPlayer = true;
    passenger = GameObject::Create("Passenger")->AddComponent<xqVehicleRider>();
    // A bus: the passengers' door first, then the driver's.
    xqVehicleEntry back;
    back.entryName = "Back";
    back.seatList = {VehicleEntrySeat("Left"), VehicleEntrySeat("Right")};
    xqVehicleEntry front;
    front.entryName = "Front";
    front.canDrive = true;
    front.seatList = {VehicleEntrySeat("Driver")};
    // The list holds copies of the two records, so later changes must go through Seat or entries
    // and not through these locals.
    entries = {back, front};
  }
  VehicleEntrySeat& Seat(int entry, int seat) {
    return entries[static_cast<size_t>(entry)].seatList[static_cast<size_t>(seat)];
  }
  // Passing a null rider with the state None frees the seat again.
  void Sit(int entry, int seat, xqVehicleRider* rider, VehicleSeatState state = VehicleSeatState::Occupied) {
    Seat(entry, seat).rider = rider;
    Seat(entry, seat).seatState = state;
  }
};

TEST_F(VehicleEntryTest, RecordsStartWithTheirDefaults) {
  xqVehicleEntry entry;
  EXPECT_EQ(entry.entryName, "No Name");
  EXPECT_EQ(entry.doorOperationType, DoorOperation::Hinge);
  EXPECT_EQ(entry.doorOperationState, DoorOperationState::Closed);
  EXPECT_FALSE(entry.DoorAnimationRoutine);
  VehicleEntrySeat seat;
  EXPECT_EQ(seat.seatName, "Default");
  EXPECT_EQ(seat.enterMatchTime.end, 0.9f);
  EXPECT_EQ(seat.duration, 1);
  EXPECT_EQ(entry.enterMatchTarget.matchTime.end, 0.9f);
  // A bare match time ends at 0, so the 0.9 seen above is set by the seat and the entry that hold
  // one.
  EXPECT_EQ(xqMatchTargetTime().end, 0);
  EXPECT_STREQ(ToString(EnterAnimation::Low_Enter_L), "Low_Enter_L");
  EXPECT_STREQ(ToString(ExitAnimation::Stand_Exit), "Stand_Exit");
}

TEST_F(VehicleEntryTest, FindingAFreeSeatPrefersTheDriversWhenAllowed) {
  struct Case {
    const char* name;
    bool includeDriver;
    bool driverTaken;
    bool ok;
    int entryIndex, seatIndex;
  };
  // The driver's seat comes second in the list, so taking simply the first free seat would fail
  // the first case, which expects entry 1.
  const Case cases[] = {
      {"driver first", true, false, true, 1, 0},
      {"passengers only", false, false, true, 0, 0},
      {"driver taken", true, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    // The cases share one list, so the driver's seat is set or freed anew for each of them.
    Sit(1, 0, c.driverTaken ? passenger : nullptr, c.driverTaken ? VehicleSeatState::Occupied : VehicleSeatState::None);
    // No entry or seat has index 9, so an output the query leaves unwritten shows up as a failure.
    int entryIndex = 9, seatIndex = 9;
    VehicleEntrySeat* seat = nullptr;
    EXPECT_EQ(X::TryGetEmptyEntrySeat(&entries, entryIndex, seat, seatIndex, c.includeDriver), c.ok) << c.name;
    EXPECT_EQ(entryIndex, c.entryIndex) << c.name;
    EXPECT_EQ(seatIndex, c.seatIndex) << c.name;
    EXPECT_EQ(seat, &Seat(c.entryIndex, c.seatIndex)) << c.name;
  }
  Sit(0, 0, passenger);
  Sit(0, 1, passenger, VehicleSeatState::Reserved);  // reserved counts as taken
  int entryIndex = 9, seatIndex = 9;
  // The pointer starts on a real seat to show that a failed search sets it to null, just as it
  // sets both indices to -1.
  VehicleEntrySeat* seat = &Seat(0, 0);
  EXPECT_FALSE(X::TryGetEmptyEntrySeat(&entries, entryIndex, seat, seatIndex, false));
  EXPECT_EQ(entryIndex, -1);
  EXPECT_EQ(seatIndex, -1);
  EXPECT_EQ(seat, nullptr);
  // The last case left the driver's seat occupied, so it is freed before the single-entry search.
  Sit(1, 0, nullptr, VehicleSeatState::None);
  EXPECT_TRUE(X::TryGetEmptyEntrySeat(&entries[1], seat, seatIndex, false));  // one entry: the switch is moot
  EXPECT_EQ(seat, &Seat(1, 0));
  EXPECT_FALSE(X::TryGetEmptyEntrySeat(nullptr, seat, seatIndex, true));
}

TEST_F(VehicleEntryTest, FindingEntriesAndSeatsByNameAndRider) {
  xqVehicleEntry* entry = nullptr;
  int seatIndex = 0;
  EXPECT_TRUE(X::GetEntry(&entries, "Back", "Right", entry, seatIndex));
  EXPECT_EQ(entry, &entries[0]);
  EXPECT_EQ(seatIndex, 1);
  // The lookup before this one succeeded, so the outputs hold its results and a miss has to reset
  // them to null and -1.
  EXPECT_FALSE(X::GetEntry(&entries, "Back", "", entry, seatIndex));
  EXPECT_EQ(entry, nullptr);
  EXPECT_EQ(seatIndex, -1);
  EXPECT_FALSE(X::GetEntry(&entries, "Roof", "Left", entry, seatIndex));
  EXPECT_FALSE(X::GetEntry(nullptr, "Back", "Left", entry, seatIndex));
  xqVehicleEntryList none;
  EXPECT_FALSE(X::GetEntry(&none, "Back", "Left", entry, seatIndex));

  // The player takes a passenger seat and the passenger the driver's, so the queries must tell the
  // driver by the entry and not by the isPlayer flag.
  Sit(0, 1, player);
  Sit(1, 0, passenger);
  EXPECT_EQ(X::GetEntry(&entries, &Seat(0, 1)), &entries[0]);
  EXPECT_EQ(X::GetEntry(&entries, nullptr), nullptr);
  EXPECT_EQ(X::GetRiderEntry(&entries, player), &entries[0]);
  // The left back seat has a null rider, yet asking for a null rider must not match it.
  EXPECT_EQ(X::GetRiderEntry(&entries, nullptr), nullptr);
  EXPECT_EQ(X::GetRiderEntrySeat(&entries, passenger), &Seat(1, 0));
  // The entry has seats 0 and 1; an index below or above that range gives null instead of reading
  // outside the list.
  EXPECT_EQ(X::GetEntrySeat(&entries[0], -1), nullptr);
  EXPECT_EQ(X::GetEntrySeat(&entries[0], 5), nullptr);
  EXPECT_EQ(X::GetPlayer(&entries), player);
  EXPECT_EQ(X::GetPlayerEntrySeat(&entries), &Seat(0, 1));
  EXPECT_EQ(X::GetDriver(&entries), passenger);
  EXPECT_EQ(X::GetDriverEntry(&entries), &entries[1]);
  EXPECT_TRUE(X::HasDriver(&entries));
  EXPECT_FALSE(X::IsPlayerDriver(&entries));
  // The last argument decides whether the entry must be a driving one. The player sits in a back
  // seat, so the answer is true without that demand and false with it.
  EXPECT_TRUE(X::IsPlayerDriver(&entries[0], 1, false));
  EXPECT_FALSE(X::IsPlayerDriver(&entries[0], 1, true));
  EXPECT_FALSE(X::IsPlayerDriver(&entries[0], -1, false));
  // An entry that cannot drive gives no value at all, which is different from a driving entry with
  // an empty list.
  EXPECT_FALSE(X::GetAllDrivers(&entries[0]).has_value());
  EXPECT_EQ(X::GetAllDrivers(&entries[1]).value(), (std::vector<xqVehicleRider*>{passenger}));
  EXPECT_EQ(X::GetAllOnBoardRiders(&entries).size(), 2u);
}

TEST_F(VehicleEntryTest, WholeVehicleStates) {
  struct Case {
    const char* name;
    VehicleSeatState a, b, c;
    bool anyOnBoard, allOccupied, allOnBoard, allEmpty;
  };
  using S = VehicleSeatState;
  // Riders count as all on board when every seat is either None or Occupied, so an empty vehicle
  // passes as well. A single Enter, Exit or Reserved seat makes it false. Reserved is neither
  // empty nor on board.
  const Case cases[] = {
      {"empty", S::None, S::None, S::None, false, false, true, true},
      {"one seated", S::Occupied, S::None, S::None, true, false, true, false},
      {"one entering", S::Occupied, S::Enter, S::None, true, false, false, false},
      {"one leaving", S::Exit, S::None, S::Occupied, true, false, false, false},
      {"reserved", S::Reserved, S::None, S::None, false, false, false, false},
      {"full", S::Occupied, S::Occupied, S::Occupied, true, true, true, false},
  };
  // Only the states are written and all three are replaced each time, so no case depends on the
  // one before or on a rider pointer.
  for (const Case& c : cases) {
    Seat(0, 0).seatState = c.a;
    Seat(0, 1).seatState = c.b;
    Seat(1, 0).seatState = c.c;
    EXPECT_EQ(X::AnyRiderOnBoard(&entries), c.anyOnBoard) << c.name;
    EXPECT_EQ(X::HasAllSeatOccupied(&entries), c.allOccupied) << c.name;
    EXPECT_EQ(X::IsAllRidersOnBoard(&entries), c.allOnBoard) << c.name;
    EXPECT_EQ(X::IsAllSeatsEmpty(&entries), c.allEmpty) << c.name;
  }
  // One entry without seats has nothing that could fail either check, so both hold.
  xqVehicleEntryList seatless(1);
  EXPECT_TRUE(X::IsAllRidersOnBoard(&seatless));
  EXPECT_TRUE(X::HasAllSeatOccupied(&seatless));
  Sit(0, 0, player, S::None);
  EXPECT_FALSE(X::IsPlayerOnBoard(&entries));  // a free seat holds no one
  Seat(0, 0).seatState = S::Enter;
  EXPECT_TRUE(X::IsPlayerOnBoard(&entries));
}

TEST_F(VehicleEntryTest, DoorPosesFollowTheirCurves) {
  GameObject* door = GameObject::Create("Door");
  xqVehicleEntry& e = entries[0];
  e.doorModel = door;
  // The closed pose is off the origin and already turned, so a pose that ignored it would be
  // noticed.
  e.originDoorLocalPosition = {1, 0.5f, 0};
  e.originDoorRotation = Quaternion::Euler(0, 10, 0);
  door->transform().SetLocalPosition(e.originDoorLocalPosition);
  door->transform().SetLocalRotation(e.originDoorRotation);

  e.doorOperationType = DoorOperation::Sliding;
  e.doorAxis = {0, 0, -1};
  // The curve gives the distance along the axis over time. At 0.25 s it is 0.5, so z goes from 0
  // to -0.5 while x and y stay.
  e.doorOpenCurve = AnimationCurve::Linear(0, 0, 0.5f, 1);
  // The closing curve also gives the distance from the closed pose, not the progress of closing,
  // so it falls from 1 to 0 and ends exactly on the original position.
  e.doorCloseCurve = AnimationCurve::Linear(0, 1, 0.5f, 0);
  X::OpenDoor(door, e, 0.25f);
  EXPECT_EQ(door->transform().localPosition(), Vector3(1, 0.5f, -0.5f));
  X::OpenDoor(door, e, e.doorOpenCurve.lastKeyTime());
  EXPECT_EQ(door->transform().localPosition(), Vector3(1, 0.5f, -1));  // one unit behind
  X::CloseDoor(door, e, e.doorCloseCurve.lastKeyTime());
  EXPECT_EQ(door->transform().localPosition(), e.originDoorLocalPosition);

  e.doorOperationType = DoorOperation::Hinge;
  e.doorAxis = {0, 1, 0};
  // For a hinge the curve's value is an angle in degrees, added to the door's original turn: 10 +
  // 70 = 80.
  e.doorOpenCurve = AnimationCurve::Linear(0, 0, 1, 70);
  X::OpenDoor(door, e, 1);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 80, 1e-3);
  // The closing curve starts at 1, so a hinge would be set to 10 + 1 = 11 degrees here. Staying at
  // 80 shows that a door of type None is not moved.
  e.doorOperationType = DoorOperation::None;
  X::CloseDoor(door, e, 0);
  EXPECT_NEAR(door->transform().localEulerAngles().y, 80, 1e-3);
  X::OpenDoor(nullptr, e, 0);  // an opening without a door

  e.doorTimer = 0.3f;
  X::Clear(&e);
  EXPECT_EQ(e.doorTimer, 0);
}

}  // namespace
}  // namespace com::kestrun::games

/*
 * Answers questions about a vehicle's entries and seats and poses its doors. Nearly all list
 * queries go through `ForEachSeat`, which walks entries and then seats in list order, so where
 * several seats match, the earliest one wins. Seats are judged by two separate things, the `rider`
 * reference and the `seatState`, and each query picks which of them it trusts. Entries and seats
 * are returned as pointers into the caller's own vectors, so they must not be kept across a change
 * to those vectors.
 */
#include "game/player/riding/xqVehicleEntry.h"

#include "game/player/riding/xqVehicleRider.h"
#include "platform/engine/GameObject.h"

namespace com::kestrun::games {

namespace {
// Indexed directly by the enum's value, so the order and number of names must follow
// `EnterAnimation`. The exit names below depend on `ExitAnimation` in the same way.
const char* const kEnterNames[] = {"None",        "Low_Enter_L",         "Low_Enter_NoDoor_L", "Low_Enter_R",
                                   "Low_Enter_NoDoor_R", "Step_Enter_L", "Step_Enter_NoDoor_L", "Step_Enter_R",
                                   "Step_Enter_NoDoor_R", "Bus_Enter",   "Bend_Enter",          "Bend_Run_Enter",
                                   "Stand_Enter"};
const char* const kExitNames[] = {"None",       "Low_Exit_L",         "Low_Exit_NoDoor_L", "Low_Exit_R",
                                  "Low_Exit_NoDoor_R", "Step_Exit_L", "Step_Exit_NoDoor_L", "Step_Exit_R",
                                  "Step_Exit_NoDoor_R", "Bus_Exit",   "Bend_Exit",          "Bend_Run_Exit",
                                  "Stand_Exit"};

// Calls `visit(entry, entryIndex, seat, seatIndex)` until it returns true.
template <class F>
bool ForEachSeat(xqVehicleEntryList* list, F&& visit) {
  // A null list behaves like an empty one: nothing is visited, and every search built on this
  // finds nothing.
  if (!list) return false;
  for (size_t e = 0; e < list->size(); ++e) {
    xqVehicleEntry& entry = (*list)[e];
    for (size_t s = 0; s < entry.seatList.size(); ++s)
      if (visit(entry, static_cast<int>(e), entry.seatList[s], static_cast<int>(s))) return true;
  }
  return false;
}

bool HoldsPlayer(const VehicleEntrySeat& seat) { return seat.rider && seat.rider->isPlayer; }

// Both pointers are set together or both stay null, so testing either one is enough.
struct Found {
  xqVehicleEntry* entry = nullptr;
  VehicleEntrySeat* seat = nullptr;
};

template <class P>
Found FirstSeat(xqVehicleEntryList* list, P&& matches) {
  Found found;
  ForEachSeat(list, [&](xqVehicleEntry& e, int, VehicleEntrySeat& s, int) {
    if (!matches(e, s)) return false;
    found = {&e, &s};
    return true;
  });
  return found;
}

Found PlayerSeat(xqVehicleEntryList* list) {
  return FirstSeat(list, [](xqVehicleEntry&, VehicleEntrySeat& s) { return HoldsPlayer(s); });
}
// A driver is whoever is referenced by a seat of an entry with `canDrive`, whatever the seat's
// state, so a rider still getting in already counts.
Found DriverSeat(xqVehicleEntryList* list) {
  return FirstSeat(list, [](xqVehicleEntry& e, VehicleEntrySeat& s) { return e.canDrive && s.rider; });
}

// Each pose is built from the stored origin, not from the door's present pose, so repeated calls
// do not add up and any `t` can be set directly. On a hinge the curve gives an angle: 60 turns the
// door 60 degrees around `doorAxis`. On a slide it gives a distance: 0.8 along an axis of (1, 0,
// 0) moves the door 0.8 from its origin on local x.
void Pose(GameObject* door, const xqVehicleEntry& entry, const AnimationCurve& curve, float t) {
  if (!door) return;
  Transform& tr = door->transform();
  switch (entry.doorOperationType) {
    case DoorOperation::Hinge:
      tr.SetLocalRotation(entry.originDoorRotation * Quaternion::AngleAxis(curve.Evaluate(t), entry.doorAxis));
      break;
    case DoorOperation::Sliding:
      tr.SetLocalPosition(entry.originDoorLocalPosition + entry.doorAxis * curve.Evaluate(t));
      break;
    case DoorOperation::None:
      break;
  }
}
}  // namespace

const char* ToString(EnterAnimation a) { return kEnterNames[static_cast<int>(a)]; }
const char* ToString(ExitAnimation a) { return kExitNames[static_cast<int>(a)]; }

// Finds the entry by name and then the seat within it. When only the seat is missing, the result
// is false but `entry` stays set, so callers must go by the return value. Only the first entry
// with the name is searched, even if a later one shares it.
bool VehicleEntryExtension::GetEntry(xqVehicleEntryList* list, const std::string& entryName,
                                     const std::string& seatName, xqVehicleEntry*& entry, int& seatIndex) {
  entry = nullptr;
  seatIndex = -1;
  if (!list || list->empty() || entryName.empty() || seatName.empty()) return false;
  for (xqVehicleEntry& e : *list)
    if (e.entryName == entryName) {
      entry = &e;
      break;
    }
  if (!entry) return false;
  for (size_t s = 0; s < entry->seatList.size(); ++s)
    if (entry->seatList[s].seatName == seatName) {
      seatIndex = static_cast<int>(s);
      return true;
    }
  return false;
}

xqVehicleEntry* VehicleEntryExtension::GetEntry(xqVehicleEntryList* list, const VehicleEntrySeat* seat) {
  if (!seat) return nullptr;
  // Compares addresses, so the seat must be the element in this list; a copy with equal contents
  // is not found.
  return FirstSeat(list, [seat](xqVehicleEntry&, VehicleEntrySeat& s) { return &s == seat; }).entry;
}

xqVehicleEntry* VehicleEntryExtension::GetRiderEntry(xqVehicleEntryList* list, const xqVehicleRider* rider) {
  // Goes through the seat, since an entry knows its riders only by way of its seats.
  return GetRiderEntrySeat(list, rider) ? GetEntry(list, GetRiderEntrySeat(list, rider)) : nullptr;
}

VehicleEntrySeat* VehicleEntryExtension::GetEntrySeat(xqVehicleEntry* entry, int seatIndex) {
  // Takes a signed index so that the -1 reported by a failed lookup is accepted here and gives
  // null.
  if (!entry || seatIndex < 0 || seatIndex >= static_cast<int>(entry->seatList.size())) return nullptr;
  return &entry->seatList[static_cast<size_t>(seatIndex)];
}

VehicleEntrySeat* VehicleEntryExtension::GetRiderEntrySeat(xqVehicleEntryList* list, const xqVehicleRider* rider) {
  if (!rider) return nullptr;
  return FirstSeat(list, [rider](xqVehicleEntry&, VehicleEntrySeat& s) { return s.rider && s.rider.get() == rider; })
      .seat;
}

xqVehicleRider* VehicleEntryExtension::GetPlayer(xqVehicleEntryList* list) {
  Found f = PlayerSeat(list);
  return f.seat ? f.seat->rider.get() : nullptr;
}
xqVehicleEntry* VehicleEntryExtension::GetPlayerEntry(xqVehicleEntryList* list) { return PlayerSeat(list).entry; }
VehicleEntrySeat* VehicleEntryExtension::GetPlayerEntrySeat(xqVehicleEntryList* list) { return PlayerSeat(list).seat; }

xqVehicleRider* VehicleEntryExtension::GetDriver(xqVehicleEntryList* list) {
  Found f = DriverSeat(list);
  return f.seat ? f.seat->rider.get() : nullptr;
}
xqVehicleEntry* VehicleEntryExtension::GetDriverEntry(xqVehicleEntryList* list) { return DriverSeat(list).entry; }
VehicleEntrySeat* VehicleEntryExtension::GetDriverEntrySeat(xqVehicleEntryList* list) { return DriverSeat(list).seat; }

// No value means that the entry is null or not for driving. Otherwise the result has one item per
// seat in seat order, with null for a seat without a rider, so positions match seat indices.
std::optional<std::vector<xqVehicleRider*>> VehicleEntryExtension::GetAllDrivers(xqVehicleEntry* entry) {
  if (!entry || !entry->canDrive) return std::nullopt;
  std::vector<xqVehicleRider*> riders;
  for (VehicleEntrySeat& s : entry->seatList) riders.push_back(s.rider.get());
  return riders;
}

std::vector<xqVehicleRider*> VehicleEntryExtension::GetAllOnBoardRiders(xqVehicleEntryList* list) {
  std::vector<xqVehicleRider*> riders;
  ForEachSeat(list, [&](xqVehicleEntry&, int, VehicleEntrySeat& s, int) {
    if (s.seatState == VehicleSeatState::Occupied) riders.push_back(s.rider.get());
    // Returning false keeps the walk going, so all seats are gathered and not just the first.
    return false;
  });
  return riders;
}

bool VehicleEntryExtension::AnyRiderOnBoard(xqVehicleEntryList* list) {
  return FirstSeat(list, [](xqVehicleEntry&, VehicleEntrySeat& s) {
           return s.seatState == VehicleSeatState::Occupied;
         }).seat != nullptr;
}

// Asks for both a seat state other than `None` and the player's reference, so a reserved seat
// counts as well as an occupied one.
bool VehicleEntryExtension::IsPlayerOnBoard(xqVehicleEntryList* list) {
  return FirstSeat(list, [](xqVehicleEntry&, VehicleEntrySeat& s) {
           return s.seatState != VehicleSeatState::None && HoldsPlayer(s);
         }).seat != nullptr;
}

bool VehicleEntryExtension::IsPlayerDriver(xqVehicleEntry* entry, int seatIndex, bool autoDrive) {
  // Under automatic driving the player in the seat is not treated as its driver.
  if (seatIndex < 0 || !entry || autoDrive) return false;
  VehicleEntrySeat* seat = GetEntrySeat(entry, seatIndex);
  return seat && HoldsPlayer(*seat);
}

// Looks only at the first seat holding the player and asks whether its entry can drive.
bool VehicleEntryExtension::IsPlayerDriver(xqVehicleEntryList* list) {
  Found f = PlayerSeat(list);
  return f.entry && f.entry->canDrive;
}

bool VehicleEntryExtension::HasDriver(xqVehicleEntryList* list) {
  VehicleEntrySeat* seat = GetDriverEntrySeat(list);
  return seat && seat->rider;
}

// Searches for a counterexample, a seat that is not `Occupied`. A null list or one without seats
// has none and therefore gives true.
bool VehicleEntryExtension::HasAllSeatOccupied(xqVehicleEntryList* list) {
  return !FirstSeat(list, [](xqVehicleEntry&, VehicleEntrySeat& s) {
            return s.seatState != VehicleSeatState::Occupied;
          }).seat;
}

// True when no seat is in transition. Empty seats do not matter: `None` beside `Occupied` gives
// true, while a single `Reserved` seat gives false.
bool VehicleEntryExtension::IsAllRidersOnBoard(xqVehicleEntryList* list) {
  return !FirstSeat(list, [](xqVehicleEntry&, VehicleEntrySeat& s) {
            return s.seatState == VehicleSeatState::Reserved || s.seatState == VehicleSeatState::Enter ||
                   s.seatState == VehicleSeatState::Exit;
          }).seat;
}

// Goes by the state alone, so a reserved seat already makes this false.
bool VehicleEntryExtension::IsAllSeatsEmpty(xqVehicleEntryList* list) {
  return !FirstSeat(list, [](xqVehicleEntry&, VehicleEntrySeat& s) {
            return s.seatState != VehicleSeatState::None;
          }).seat;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(xqVehicleEntryList* list, int& entryIndex, VehicleEntrySeat*& seat,
                                                 int& seatIndex, bool includeDriverSeat) {
  // Reset first, so a failed search leaves -1 and null rather than values from an earlier call.
  entryIndex = -1;
  seat = nullptr;
  seatIndex = -1;
  // Drivers' seats first when they may be taken, then the passengers'.
  for (int pass = includeDriverSeat ? 0 : 1; pass < 2; ++pass) {
    // Pass 0 accepts only entries that can drive and pass 1 only the rest. With a taken driver's
    // seat in entry 0 and entry 1 holding one taken and one free passenger seat, pass 0 finds
    // nothing and pass 1 reports entry 1, seat 1. Leaving out drivers' seats starts at pass 1.
    bool drivable = pass == 0;
    if (ForEachSeat(list, [&](xqVehicleEntry& e, int ei, VehicleEntrySeat& s, int si) {
          if (e.canDrive != drivable || s.seatState != VehicleSeatState::None) return false;
          entryIndex = ei;
          seat = &s;
          seatIndex = si;
          return true;
        }))
      return true;
  }
  return false;
}

// Searches a single entry for its first seat in state `None`; the outputs are reset first, as in
// the list version.
bool VehicleEntryExtension::TryGetEmptyEntrySeat(xqVehicleEntry* entry, VehicleEntrySeat*& seat, int& seatIndex,
                                                 bool) {
  seat = nullptr;
  seatIndex = -1;
  if (!entry) return false;
  for (size_t s = 0; s < entry->seatList.size(); ++s)
    if (entry->seatList[s].seatState == VehicleSeatState::None) {
      seat = &entry->seatList[s];
      seatIndex = static_cast<int>(s);
      return true;
    }
  return false;
}

// `t` goes to the curve as given, so the caller controls the timing. A null door is ignored, and
// so is an entry whose operation is `None`.
void VehicleEntryExtension::OpenDoor(GameObject* door, const xqVehicleEntry& entry, float t) {
  Pose(door, entry, entry.doorOpenCurve, t);
}

void VehicleEntryExtension::CloseDoor(GameObject* door, const xqVehicleEntry& entry, float t) {
  Pose(door, entry, entry.doorCloseCurve, t);
}

// Resets only the door's timer; the door's pose and the seats are left as they are.
void VehicleEntryExtension::Clear(xqVehicleEntry* entry) {
  if (entry) entry->doorTimer = 0;
}

}  // namespace com::kestrun::games

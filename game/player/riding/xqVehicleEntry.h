#pragma once
// A vehicle's entries: a door (or an opening) with the seats behind it, the animations
// and match targets of getting in and out, and the door's motion; the queries riders and
// vehicles run over an entry list, and the door poses.
#include <optional>
#include <string>
#include <vector>

#include "game/player/riding/xqCatmullRom.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class GameObject;

namespace com::kestrun::games {

class xqVehicleRider;

enum class VehicleType { None = 0, Car, Helicopter, Motorcycle, RowingBoat };
enum class VehicleSeatState { None = 0, Reserved = 1, Enter = 2, Occupied = 3, Exit = 4 };
enum class DoorOperation { None = 0, Hinge = 1, Sliding = 2 };
enum class DoorOperationState { Closed = 0, Opened = 1 };
// The member names are the animator state names riders play.
enum class EnterAnimation {
  None, Low_Enter_L, Low_Enter_NoDoor_L, Low_Enter_R, Low_Enter_NoDoor_R, Step_Enter_L, Step_Enter_NoDoor_L,
  Step_Enter_R, Step_Enter_NoDoor_R, Bus_Enter, Bend_Enter, Bend_Run_Enter, Stand_Enter
};
enum class ExitAnimation {
  None, Low_Exit_L, Low_Exit_NoDoor_L, Low_Exit_R, Low_Exit_NoDoor_R, Step_Exit_L, Step_Exit_NoDoor_L,
  Step_Exit_R, Step_Exit_NoDoor_R, Bus_Exit, Bend_Exit, Bend_Run_Exit, Stand_Exit
};
const char* ToString(EnterAnimation animation);
const char* ToString(ExitAnimation animation);

// A window of normalized animation time.
struct xqMatchTargetTime {
  float start = 0, end = 0;
  xqMatchTargetTime() = default;
  xqMatchTargetTime(float start_, float end_) : start(start_), end(end_) {}
};

struct xqMatchTarget {
  std::string animation;  // animator state name
  Ref<GameObject> matchTarget;
  xqMatchTargetTime matchTime{0, 0.9f};
  xqMatchTarget() = default;
  explicit xqMatchTarget(std::string animation_) : animation(std::move(animation_)) {}
};

struct VehicleEntrySeat {
  std::string seatName;
  VehicleSeatState seatState = VehicleSeatState::None;
  Ref<GameObject> seat;
  Ref<xqVehicleRider> rider;
  Ref<GameObject> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;
  Ref<GameObject> cameraPivot;
  Vector3 inventoryCameraLocalPosition;
  Vector3 inventoryCameraLocalEuler;
  EnterAnimation enterAnimation = EnterAnimation::None;
  xqMatchTargetTime enterMatchTime{0, 0.9f};
  ExitAnimation exitAnimation = ExitAnimation::None;
  xqMatchTargetTime exitMatchTime{0, 0.9f};
  bool isPlayingAnimation = false;
  xqCatmullRom spline;  // in the vehicle's local space
  float duration = 1;
  AnimationCurve enterRotationCurve, exitRotationCurve;

  VehicleEntrySeat() : seatName("Default") {}
  explicit VehicleEntrySeat(std::string name) : seatName(std::move(name)) {}
};

struct xqVehicleEntry {
  std::string entryName = "No Name";
  bool canDrive = false;
  xqMatchTarget enterMatchTarget;
  xqMatchTarget exitMatchTarget;
  Ref<GameObject> doorModel;
  DoorOperation doorOperationType = DoorOperation::Hinge;
  Vector3 doorAxis;
  DoorOperationState doorOperationState = DoorOperationState::Closed;
  Vector3 originDoorLocalPosition;
  Quaternion originDoorRotation;
  float doorTimer = 0;
  AnimationCurve doorOpenCurve, doorCloseCurve;
  CoroutineHandle DoorAnimationRoutine;
  Ref<GameObject> exitCheckPoint;
  std::vector<VehicleEntrySeat> seatList;
};

using xqVehicleEntryList = std::vector<xqVehicleEntry>;

// Lists are scanned entry by entry in order and, within an entry, seat by seat.
class VehicleEntryExtension {
 public:
  static bool GetEntry(xqVehicleEntryList* list, const std::string& entryName, const std::string& seatName,
                       xqVehicleEntry*& entry, int& seatIndex);
  static xqVehicleEntry* GetEntry(xqVehicleEntryList* list, const VehicleEntrySeat* seat);
  static xqVehicleEntry* GetRiderEntry(xqVehicleEntryList* list, const xqVehicleRider* rider);
  static VehicleEntrySeat* GetEntrySeat(xqVehicleEntry* entry, int seatIndex);
  static VehicleEntrySeat* GetRiderEntrySeat(xqVehicleEntryList* list, const xqVehicleRider* rider);
  static xqVehicleRider* GetPlayer(xqVehicleEntryList* list);
  static xqVehicleEntry* GetPlayerEntry(xqVehicleEntryList* list);
  static VehicleEntrySeat* GetPlayerEntrySeat(xqVehicleEntryList* list);
  static xqVehicleRider* GetDriver(xqVehicleEntryList* list);
  static xqVehicleEntry* GetDriverEntry(xqVehicleEntryList* list);
  static VehicleEntrySeat* GetDriverEntrySeat(xqVehicleEntryList* list);
  // A new list; none without entry or for a passenger entry.
  static std::optional<std::vector<xqVehicleRider*>> GetAllDrivers(xqVehicleEntry* entry);
  static std::vector<xqVehicleRider*> GetAllOnBoardRiders(xqVehicleEntryList* list);
  static bool AnyRiderOnBoard(xqVehicleEntryList* list);
  static bool IsPlayerOnBoard(xqVehicleEntryList* list);
  static bool IsPlayerDriver(xqVehicleEntry* entry, int seatIndex, bool autoDrive);
  static bool IsPlayerDriver(xqVehicleEntryList* list);
  static bool HasDriver(xqVehicleEntryList* list);
  static bool HasAllSeatOccupied(xqVehicleEntryList* list);
  static bool IsAllRidersOnBoard(xqVehicleEntryList* list);
  static bool IsAllSeatsEmpty(xqVehicleEntryList* list);
  static bool TryGetEmptyEntrySeat(xqVehicleEntryList* list, int& entryIndex, VehicleEntrySeat*& seat, int& seatIndex,
                                   bool includeDriverSeat);
  static bool TryGetEmptyEntrySeat(xqVehicleEntry* entry, VehicleEntrySeat*& seat, int& seatIndex,
                                   bool includeDriverSeat);
  // The door's pose at `t` seconds into its open or close curve.
  static void OpenDoor(GameObject* door, const xqVehicleEntry& entry, float t);
  static void CloseDoor(GameObject* door, const xqVehicleEntry& entry, float t);
  static void Clear(xqVehicleEntry* entry);
};

}  // namespace com::kestrun::games

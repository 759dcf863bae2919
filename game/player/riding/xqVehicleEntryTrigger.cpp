/*
 * Keeps a rider's seat choice current while it stands in the volume. One rider is held at a time:
 * entering takes hold of it, each stay event measures its facing again and writes or withdraws the
 * choice, and leaving lets go. The events do nothing until the start routine has looked up the
 * named entry and seat.
 */
#include "game/player/riding/xqVehicleEntryTrigger.h"

#include "game/player/riding/xqVehicleAssistant.h"
#include "game/player/riding/xqVehicleRider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace com::kestrun::games {

xqVehicleEntry* xqVehicleEntryTrigger::vehicleEntry() const { return vehicleAssistant ? vehicleEntry_ : nullptr; }

void xqVehicleEntryTrigger::Start() { StartCoroutine(StartRoutine()); }

Routine xqVehicleEntryTrigger::StartRoutine() {
  co_await EndOfFrame{};
  vehicleAssistant = GetComponentInParent<xqVehicleAssistant>();
  xqVehicleAssistant* vehicle = vehicleAssistant.get();
  // Without a parent vehicle or with an empty name the trigger stays unavailable.
  if (!vehicle || entryName.empty() || seatName.empty()) co_return;
  // The entry pointer leads into the vehicle's own vector, so growing or reordering entryList
  // later would leave it dangling.
  SetIsAvailable(VehicleEntryExtension::GetEntry(&vehicle->entryList, entryName, seatName, vehicleEntry_, seatIndex));
}

float xqVehicleEntryTrigger::GetAngle(const Transform& target) {
  Vector3 toTrigger = transform().position() - target.position();
  // Height is dropped: for a target at the origin facing +z, a trigger at (1, 2, 1) gives 45
  // degrees.
  toTrigger.y = 0;
  angle = Vector3::Angle(target.forward(), toTrigger);
  return angle;
}

xqVehicleRider* xqVehicleEntryTrigger::AcceptedRider(Collider& other) const {
  Transform* root = other.transform().root();
  if (!root) return nullptr;
  GameObject& go = root->gameObject();
  // The range check keeps the shift inside an int; the default mask lets only layer 8 through.
  if (go.layer() < 0 || go.layer() > 31 || (triggerLayerMask & (1 << go.layer())) == 0) return nullptr;
  if (go.tag() != triggerTag) return nullptr;
  return go.GetComponent<xqVehicleRider>();
}

void xqVehicleEntryTrigger::WriteChoice(xqVehicleRider& rider) {
  rider.vehicleAssistant = vehicleAssistant;
  rider.SetVehicleEntry(vehicleAssistant.get(), vehicleEntry());
  rider.seatIndex = seatIndex;
}

void xqVehicleEntryTrigger::OnTriggerEnter(Collider& other) {
  if (!IsAvailable() || riderObject) return;
  xqVehicleRider* rider = AcceptedRider(other);
  if (!rider) return;
  // Held even when facing away, so that OnTriggerStay can choose the seat once the rider turns.
  vehicleRider = rider;
  riderObject = &rider->gameObject();
  if (GetAngle(riderObject->transform()) <= triggerAngle && rider->VehicleRiderState() == VehicleRidingState::None)
    WriteChoice(*rider);
}

void xqVehicleEntryTrigger::OnTriggerStay(Collider& other) {
  if (!IsAvailable() || !riderObject) return;
  xqVehicleRider* rider = vehicleRider.get();
  // Only the held rider's own colliders count, and only while it is on foot: a seat
  // written into a riding rider would replace the one it sits in.
  Transform* root = other.transform().root();
  if (!rider || !root || &root->gameObject() != riderObject.get()) return;
  if (rider->VehicleRiderState() != VehicleRidingState::None) return;
  // Turning away clears only the vehicle, which is enough to make FindEntry pass over the chosen
  // seat.
  if (GetAngle(riderObject->transform()) <= triggerAngle)
    WriteChoice(*rider);
  else
    rider->vehicleAssistant = nullptr;
}

void xqVehicleEntryTrigger::OnTriggerExit(Collider& other) {
  if (!IsAvailable() || !riderObject) return;
  xqVehicleRider* rider = AcceptedRider(other);
  if (!rider || rider != vehicleRider.get()) return;
  vehicleRider = nullptr;
  riderObject = nullptr;
}

}  // namespace com::kestrun::games

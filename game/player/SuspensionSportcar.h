/*
 * Holds, for each wheel and for the shared parts, the scene objects to move, their rest pose and
 * the values of the current step. SuspensionSportcar fills the rest pose in Start and the step
 * values in each FixedUpdate. The two wheel types are separate structs, and the templates that
 * work on them handle both through equal member names.
 */
#pragma once
// The visible suspension and drivetrain of a sports car, moved with its wheel colliders:
// springs and dampers compress, knuckles follow the steering, drive shafts and the sway
// bar stretch between their ends, the wheels spin.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/WheelCollider.h"

struct FrontWheel {
  Ref<GameObject> KnuckleTarget, SteeringDummy, CamberPlate, Driveshaft, DriveshaftTarget, DriveshaftDuster, TieRod,
      TieRodEnd, SteeringRackDuster, Spring, AbsorberDuster, AbsorberCap, Wishbone, WishboneTarget, Wheel;
  Ref<WheelCollider> wheelCollider;
  // Rest pose in local space, taken by InitializeSuspension before anything moves.
  Vector3 TieRodDefPos, AbsorberCapDefPos, DriveshaftDefScale, WishboneTargetDefPos, KnuckleTargetDefPos, WCPosition;
  // Compression is Delta as a fraction of Travel, 0 when there is no travel. The Def values are
  // rest sizes, written by InitializeSuspension.
  float Delta = 0, SpringHeight = 0, AbsorberDusterHeight = 0, Travel = 0, Compression = 0, AngularVelocity = 0,
        StartTime = 0, TieRodOffset = 0, SpringDefHeight = 0, SteeringDusterDefWidth = 0, AbsorberDusterDefHeight = 0,
        DriveshaftDefWidth = 0;
  bool Grounded = false, SlowMoving = false;
  Quaternion WCRotation;
  WheelHit wheelhit;
};

// Delta, Travel, Compression, Spring and the other members the templates use must keep the names
// they have in FrontWheel, or the shared code no longer compiles for both.
struct RearWheel {
  Ref<GameObject> CamberPlate, BrakeDisk, Driveshaft, DriveshaftTarget, CVJointInner, CVJointOuter, Spring, AbsorberCap,
      Absorber, AbsorberTarget, CamberAxle, Wishbone, WishboneTarget, Wheel;
  Ref<WheelCollider> wheelCollider;
  Vector3 AbsorberCapDefPos, WCPosition, DriveshaftDefScale;
  float SpringHeight = 0, Travel = 0, Delta = 0, AngularVelocity = 0, Compression = 0, StartTime = 0,
        SpringDefHeight = 0, DriveshaftDefWidth = 0;
  bool Grounded = false, SlowMoving = false;
  Quaternion WCRotation;
  WheelHit wheelhit;
};

struct OtherElements {
  Ref<GameObject> SwayBarLeftPart, SwayBarRightPart, SwayBarBridge, SteeringRackCenter, SubframeFLeft, SubframeFRight,
      SubframeFBridge, SteeringWheel, SteeringCoupling, SteeringShaft, SubframeRLeft, SubframeRRight, SubframeRBridgeL,
      SubframeRBridgeR, DriveshaftRear1, DriveshaftRear2, CardanStart, CardanBridge, CardanEnd;
  Vector3 SubframeRLeftDefPos, SubframeRRightDefPos, SubframeRBridgeLDefScale, SubframeRBridgeRDefScale,
      SubframeFLeftDefPos, SubframeFRightDefPos, SubframeFBridgeDefScale, SwayBarBridgeDefScale;
  Quaternion SteeringWheelDefRot, SteeringCouplingDefRot;
  // The DefWidth values are world distances between two parts at rest, used as divisors; 0 turns
  // the stretch off.
  float SubframeFBridgeDefWidth = 0, SwayBarBridgeDefWidth = 0, SubframeRBridgeLDefWidth = 0,
        SubframeRBridgeRDefWidth = 0, SteeringWheelAngleFloat = 0, SteeringCouplingAngleFloat = 0;
};

class SuspensionSportcar : public Behaviour {
 public:
  // Left then right.
  std::vector<FrontWheel> frontWheels;
  // The rear wheels are handled alike whatever their order; in the front list, entry 0 feeds the
  // steering and entries 0 and 1 the sway bar.
  std::vector<RearWheel> rearWheels;
  OtherElements other;
  // Turns of the steering wheel per degree of wheel lock.
  float steeringRatio = 14;

  void Start() override;
  void FixedUpdate() override;
  void InitializeSuspension();

 private:
  void GetBasicParameters();
  void DoWheelsRadius();
  void DoSubframeWidth();
  void DoCamberToeCaster();
  void DoSteeringRack();
  void DoTieRods();
  void DoCompression();
  void DoRotation();
  void DoSwayBar();
  void DoDriveshafts();
};

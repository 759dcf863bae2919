#pragma once
// The riding module's layers in the AI characters' chain (the street's fighters and the police
// on foot): the motor, the control with its ragdoll and detection queries, the empty combat,
// melee and shooter layers, and the AI's shooter manager that arms it from its hands.
#include "game/player/riding/xqCharacterLayers.h"
#include "platform/packages/thirdperson/AIControl.h"

namespace com::kestrun::games {

class xqAIMotor : public AIMotor<xqCharacter> {};

class xqControlAI : public ControlAI<xqAIMotor> {
 public:
  bool debugMode = false;
  Ref<Ragdoll> ragdoll;

  void Start() override;
  void SetUseNavMeshAgent(bool value) { useNavMeshAgent = value; }
  int GetDetectionLayerMask() const { return detectionLayer; }
  const std::vector<std::string>& GetDetectionTags() const { return detectionTags; }
  int GetObstacleLayerMask() const { return obstacleLayer; }
  bool IsRagdolled() const;
  // A ragdolled AI is down too.
  bool IsDown() override { return IsRagdolled() || ControlAI<xqAIMotor>::IsDown(); }
};

class xqControlAICombat : public ControlAICombat<xqControlAI> {};
class xqControlAIMelee : public ControlAIMelee<xqControlAICombat> {};
class xqControlAIShooter : public ControlAIShooter<xqControlAICombat> {};
class xqAICompanion : public AICompanion {};
class xqAIHeadtrack : public AIHeadtrack {};

class xqAIShooterManager : public AIShooterManager {
 public:
  void Start() override { Init(); }
  // Arms the AI with the weapons under its hand bones, and never lets it shoot its own kind.
  void Init() override;
};

}  // namespace com::kestrun::games

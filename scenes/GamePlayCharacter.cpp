// The character on foot: the controller chain on `tpsPlayer`, its walk agent (off until the
// hub walks it to a door), ragdoll, head tracker, melee hit box and lock-on; the character
// camera on `tpsCam`.
#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqCharacterLayers.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/thirdperson/Combat.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
using namespace com::kestrun::games;

namespace {
void CharacterAnimator(Animator& animator) {
  for (const char* flag : {"Walk", "IsGrounded", "IsSprinting", "IsCrouching", "IsSliding", "IsJumping", "IgnoreFalling",
                           "isDead"})
    animator.AddBool(flag);
  for (const char* value : {"GroundDistance", "InputMagnitude", "InputVertical", "InputHorizontal"})
    animator.AddFloat(value);
  animator.AddState("Free Locomotion", AnimatorStateSettings{}.Loop().Tag("Locomotion"));
}
}  // namespace

void Character(Hub& hub) {
  GameObject* player = hub.tpsPlayer.get();
  GameObject* cam = hub.tpsCam.get();
  if (!player || !cam) return;
  player->SetLayer(8);
  CharacterAnimator(*player->GetComponent<Animator>());
  auto* controller = player->AddComponent<xqThirdPersonController>();
  player->AddComponent<xqShooterMeleeInput>();
  player->AddComponent<xqVehicleRider>()->isPlayer = true;
  player->AddComponent<Ragdoll>();
  NavMeshAgent* agent = player->AddComponent<NavMeshAgent>();
  agent->SetEnabled(false);
  player->AddComponent<LockOn>();
  player->AddComponent<PlayerCharController>();
  GameObject* hitBox = Box("hitBox", player, {0, 1.2f, 0.6f}, {0.4f, 0.4f, 0.4f}, "Ignore Ragdoll", true);
  hitBox->transform().SetLocalPosition({0, 1.2f, 0.6f});
  auto* melee = player->AddComponent<MeleeManager>();
  melee->hitBox = hitBox->AddComponent<HitBox>();
  melee->hitBox->ignoreTags = {"Player", "Ignore Ragdoll"};
  player->GetComponent<xqShooterMeleeInput>()->meleeManager = melee;

  auto* camera = cam->AddComponent<xqThirdPersonCamera>();
  camera->target = player;
  camera->lockCamera = true;  // until the world has settled (the hub's ResetTPS)
  controller->rotateTarget = cam;
  player->AddComponent<HeadTrack>()->cameraTransform = cam;
}
}  // namespace scenes::gameplay

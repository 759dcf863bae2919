// The character on foot: the controller chain on `tpsPlayer` with the shooter's rider, its walk
// agent (off until the hub walks it to a door), ragdoll, head tracker, melee hit box, rifle,
// grenades and lock-on; the character camera on `tpsCam`.
#include "game/player/CombatHud.h"
#include "game/player/PlayerCharController.h"
#include "game/world/PoliceCars.h"
#include "game/player/riding/xqCharacterLayers.h"
#include "game/player/riding/xqVehicleRiderShooter.h"
#include "game/player/riding/xqWeaponLayers.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/thirdperson/Combat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/CharacterModels.h"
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
  animator.AddState("Free Locomotion", AnimatorStateSettings{}.Loop().Tag("Armed"));
  // Vaulting puts the rifle away for its length.
  animator.AddState("Vault", AnimatorStateSettings{}.Length(1.2f));
  animator.AddBehaviour<HidingMachineBehaviour>(0, "Vault")->meshName = "rifleMesh";
}

// The rifle in hand (put away until drawn), its mesh hidden outside armed states.
void Rifle(GameObject* player, ShooterManager& shooter) {
  GameObject* rifle = build::Object("rifle", player, false);
  rifle->transform().SetLocalPosition({0.3f, 1.3f, 0.4f});
  rifle->AddComponent<Gun_Handler>();
  ShooterWeapon* weapon = rifle->AddComponent<xqShooterWeapon>();
  shooter.rWeapon = weapon;
  // The street's cars hear the rifle's hits.
  weapon->onHit.AddListener([](Collider& struck, Vector3) { OnTrafficCarShot(struck); });
  GameObject* mesh = build::Object("rifleMesh", rifle);
  mesh->AddComponent<SkinnedMeshRenderer>();
  auto* hide = mesh->AddComponent<WeaponHide>();
  hide->animator = player->GetComponent<Animator>();
  hide->tag = "Armed";
  mesh->AddComponent<HiderInTime>();
}

// The grenades at the belt, each one a ball that lies where it lands for a few seconds.
void ThrowEquipment(GameObject* player) {
  GameObject* belt = build::Object("throwEquipment", player);
  belt->transform().SetLocalPosition({0.25f, 1.4f, 0.3f});
  belt->AddComponent<ThrowManager>()->objectToThrow = Prefab{"grenade", [](GameObject& go) {
                                                               go.AddComponent<SphereCollider>()->SetRadius(0.08f);
                                                               go.AddComponent<Rigidbody>();
                                                               Object::Destroy(&go, 4);
                                                             }};
}

// The combat buttons on the character's own canvas.
void CombatButtons(Hub& hub) {
  GameObject* canvas = hub.tpsCanvas.get();
  if (!canvas) return;
  auto* hud = canvas->AddComponent<ShootingManager>();
  const struct {
    const char* name;
    Ref<GameObject> ShootingManager::*field;
    const char* input;
    bool shown;
  } buttons[] = {{"shootBtn", &ShootingManager::shootBtn, "Shot", false},
                 {"reloadBtn", &ShootingManager::reloadBtn, "Reload", false},
                 {"scopeViewBtn", &ShootingManager::scopeViewBtn, "Aim", true},
                 {"UnarmedBtn", &ShootingManager::UnarmedBtn, "WeakAttack", true},
                 {"combatBtn", &ShootingManager::combatBtn, "Block", true},
                 {"actionBtn", &ShootingManager::actionBtn, "Action", true},
                 {"lockOnBtn", &ShootingManager::lockOnBtn, "LockOn", true},
                 {"sprintBtn", &ShootingManager::sprintBtn, "Sprint", true},
                 {"buttonhandler", &ShootingManager::buttonhandler, "Jump", true}};
  for (const auto& b : buttons) {
    GameObject* button = build::Panel(b.name, canvas, b.shown);
    button->AddComponent<VirtualButton>()->inputName = b.input;
    hud->*b.field = button;
  }
  hud->punchIcon = build::Panel("punchIcon", canvas);
  hud->rifleHang = build::Object("rifleHang", hub.tpsPlayer.get());
  GameObject* switchButton = build::Panel("switchControlBtn", canvas, false);
  hub.tpsPlayer->GetComponent<PlayerCharController>()->switchControlBtn = switchButton;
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
  player->AddComponent<xqVehicleRiderShooter>()->isPlayer = true;
  player->AddComponent<Ragdoll>();
  NavMeshAgent* agent = player->AddComponent<NavMeshAgent>();
  agent->SetEnabled(false);
  player->AddComponent<LockOn>();
  player->AddComponent<PlayerCharController>();
  AddDressedCharacters(player);
  GameObject* hitBox = Box("hitBox", player, {0, 1.2f, 0.6f}, {0.4f, 0.4f, 0.4f}, "Ignore Ragdoll", true);
  hitBox->transform().SetLocalPosition({0, 1.2f, 0.6f});
  auto* melee = player->AddComponent<MeleeManager>();
  melee->hitBox = hitBox->AddComponent<HitBox>();
  melee->hitBox->ignoreTags = {"Player", "Ignore Ragdoll"};
  player->GetComponent<xqShooterMeleeInput>()->meleeManager = melee;
  auto* shooter = player->AddComponent<ShooterManager>();
  // The rifle's hands while seated, as the rider names them.
  for (const char* riding : {"CarRiding", "CarRidingAiming"}) shooter->handAdjustmentStates.push_back(riding);
  player->GetComponent<xqShooterMeleeInput>()->shooterManager = shooter;
  Rifle(player, *shooter);
  ThrowEquipment(player);
  CombatButtons(hub);
  CharacterKit(*player);

  auto* camera = cam->AddComponent<xqThirdPersonCamera>();
  camera->target = player;
  camera->lockCamera = true;  // until the world has settled (the hub's ResetTPS)
  controller->rotateTarget = cam;
  player->AddComponent<HeadTrack>()->cameraTransform = cam;
  RidingCharacter(hub);
}
}  // namespace scenes::gameplay

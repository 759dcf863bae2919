// The street's fighters and the police on foot: AI characters that look for the character on
// foot, chase it on the world's mesh and punch or shoot it; their deaths count towards the
// police and end the chase.
#include "game/player/PlayerCharController.h"
#include "game/player/riding/xqAILayers.h"
#include "game/player/riding/xqWeaponLayers.h"
#include "game/world/Enemy_Handler.h"
#include "game/world/PoliceCars.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "scenes/GamePlayAreas.h"

namespace scenes::gameplay {
using namespace com::kestrun::games;

namespace {
constexpr int kCharacterLayer = 8;

// What every AI of the streets shares: it looks for the character on foot (not the player's
// car, which carries the same tag on its own layer), behind no building, on its own agent.
template <class Control>
Control& Brain(GameObject& go, const std::string& tag) {
  go.SetTag(tag);
  auto* ai = go.AddComponent<Control>();
  ai->detectionLayer = LayerMask::Of(kCharacterLayer);
  ai->detectionTags = {"Player"};
  ai->obstacleLayer = LayerMask::Of(kBuildingLayer);
  ai->maxHealth = ai->currentHealth = 100;
  go.AddComponent<NavMeshAgent>()->speed = ai->chaseSpeed;
  go.AddComponent<xqAIHeadtrack>();
  return *ai;
}

Enemy_Handler& Handler(GameObject& go) { return *go.GetComponent<Enemy_Handler>(); }

void PoliceOfficer(GameObject& officer) {
  PersonBody(officer, *officer.AddComponent<Enemy_Handler>(), false);
  auto& ai = Brain<xqControlAIShooter>(officer, "Police");
  ai.maxDetectDistance = 25;
  Animator* animator = officer.GetComponent<Animator>();
  animator->SetBoneName(HumanBodyBones::RightHand, "RightHand");
  GameObject* hand = build::Object("RightHand", &officer);
  hand->transform().SetLocalPosition({0.3f, 1.3f, 0.2f});
  // The pistol is drawn from its holster once the officer is out.
  GameObject* pistol = build::Object("pistol", hand, false);
  auto* weapon = pistol->AddComponent<xqShooterWeapon>();
  weapon->damage = 8;
  weapon->range = 40;
  weapon->clipSize = weapon->ammo = 12;
  auto* holder = officer.AddComponent<xqSimpleHolder>();
  holder->holderObject = pistol;
  holder->weaponObject = build::Object("pistolHolster", &officer);
  officer.AddComponent<xqAIShooterManager>();
  Ref<GameObject> self = &officer;
  ai.onDead.AddListener([self](GameObject*) {
    GameObject* go = self.get();
    if (!go) return;
    Handler(*go).SpawnRagdoll();
    Handler(*go).StopChasing();
    if (PoliceCarHandler* car = go->GetComponentInParent<PoliceCarHandler>()) car->OnPoliceDeath();
  });
}
}  // namespace

void ArmFighter(GameObject& enemy) {
  auto& ai = Brain<xqControlAIMelee>(enemy, "Enemy");
  GameObject* fist = Box("fist", &enemy, {}, {0.5f, 0.5f, 0.6f}, "Untagged", true);
  fist->transform().SetLocalPosition({0, 1.2f, 0.6f});
  auto* hits = fist->AddComponent<HitBox>();
  hits->damage = 5;
  hits->ignoreTags = {"Enemy", "Police"};
  enemy.AddComponent<MeleeManager>()->hitBox = hits;
  Ref<GameObject> self = &enemy;
  ai.onDead.AddListener([self](GameObject*) {
    if (GameObject* go = self.get()) Handler(*go).SpawnRagdoll();
    if (PlayerCharController* character = PlayerCharController::instance.get()) character->CheckKilledEnemy();
  });
}

Prefab PoliceOfficers() {
  return Prefab{"policeCharacters", [](GameObject& group) {
                  for (int i = 0; i < 2; ++i) {
                    GameObject* officer = build::Object("policeOfficer", &group);
                    officer->transform().SetLocalPosition({i == 0 ? -1.0f : 1.0f, 0, 0});
                    PoliceOfficer(*officer);
                  }
                }};
}
}  // namespace scenes::gameplay

#pragma once
// The on-foot combat HUD and weapon hiding: the combat buttons, each weapon switching the
// HUD between armed and unarmed, and a weapon mesh hidden during chosen animation states.
#include <string>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class Animator;
class SkinnedMeshRenderer;

class ShootingManager : public Behaviour {
 public:
  static inline Ref<ShootingManager> instance;
  Ref<GameObject> shootBtn, reloadBtn, scopeViewBtn, UnarmedBtn, combatBtn, actionBtn, lockOnBtn, sprintBtn, punchIcon,
      riflecollectable, rifleHang, buttonhandler;
  void Start() override;
  void GunEnable();
  void DebugStatement(const std::string& text);
};

// On a weapon of the character: drawn, the HUD is armed; put away, unarmed.
class Gun_Handler : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

class WeaponHide : public Behaviour {
 public:
  Ref<Animator> animator;
  std::string tag;
  bool turned = true;
  Ref<SkinnedMeshRenderer> renderer;
  void Start() override;
  void Update() override;
  bool isPlayingAnim(const std::string& name) const;
};

class HiderInTime : public Behaviour {
 public:
  void hide(float t);
  void restore();
  Routine Hiding(float t);
};

class HidingMachineBehaviour : public StateMachineBehaviour {
 public:
  float t = 0;
  std::string meshName;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layerIndex) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layerIndex) override;

 private:
  HiderInTime* Hider() const;
};

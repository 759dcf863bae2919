#pragma once
// Small scene components of the riding module: a camera-facing billboard, a trigger that
// carries the player on moving platforms, a detach, particle loop control, a scroll view
// that can refuse dragging, an editor marker, an empty HUD hook and a top-down follow.
#include <string>
#include <vector>

#include "game/player/riding/QXTUtilities.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/ui/ScrollView.h"

namespace com::kestrun::games {

// Faces the way the main camera faces.
class xqBillboard : public Behaviour {
 public:
  std::string comment;
  Ref<Camera> mainCamera;  // looked up again whenever it is gone
  void Start() override;
  void Update() override;

 private:
  Transform* tr = nullptr;
};

// The player standing in it moves with this object.
class xqParentTrigger : public Behaviour {
 public:
  Ref<Collider> trigger;
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

class xqRemoveParent : public Behaviour {
 public:
  Event<> OnRemoved;
  void RemoveParent();
};

class xqResetParticleLoop : public Behaviour {
 public:
  std::vector<Ref<ParticleSystem>> particleSystems;
  int particleCount = 0;
  void OnEnable() override;
  void ResetParticleLoop(bool loop);
};

// A scroll view whose drag starts only while `useDrag` is set; a refused drag moves nothing.
class xqScrollRect : public ScrollRect {
 public:
  bool useDrag = true;
  void OnBeginDrag(PointerEventData& e) override {
    if (useDrag) ScrollRect::OnBeginDrag(e);
  }
  void OnDrag(PointerEventData& e) override {
    if (dragging()) ScrollRect::OnDrag(e);
  }
};

enum class GizmoType { Sphere = 0, Cube = 1 };

// An editor-only marker: nothing in the game.
class xqGizmo : public Behaviour {
 public:
  GizmoType gizmoType = GizmoType::Sphere;
  Color color = Color::white();
  float radius = 0.1f;
};

class xqPhysicsAmmo2DHUD : public Behaviour {};

// A camera above its target, zoomed by the scroll wheel.
class xqSimpleFollowTopDown : public Behaviour {
 public:
  std::string cameraZoomInput = "Mouse ScrollWheel";
  float zoomSpeed = 100;
  xqFloatMinMax height{10, 300, 0};
  Ref<GameObject> target;
  void Update() override;
  virtual void CameraZoomInput();
};

}  // namespace com::kestrun::games

#pragma once
// Motion for scene props: a back-and-forth slide on one axis, steady turns and drifts, a
// walk to a target, a centre of mass that follows a marker, and two levels of detail.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class GameObject;
class LODGroup;
class Rigidbody;

class ObjectMovement : public Behaviour {
 public:
  enum class Axis { x, y, z };
  Axis position = Axis::x;
  float speed = 1;
  float distance = 0;
  float min = 0;
  float max = 0;
  void Start() override;
  void Update() override;
};

// Turns by a fixed amount every frame, however long the frame.
class Rotate_Object : public Behaviour {
 public:
  float speed = 0;
  Vector3 Direct;
  void Update() override;
};

class Movement : public Behaviour {
 public:
  Vector3 movementVector;
  void Update() override;
};

// Sends its navigation agent to the target once the scene starts.
class MoveTo : public Behaviour {
 public:
  Ref<GameObject> target;
  void Start() override;
};

class CenterOfMassRuntimeChanger : public Behaviour {
 public:
  Ref<GameObject> Target;
  Ref<Rigidbody> rigidBody;
  Ref<GameObject> Point;  // the designer's marker; the target decides
  void Start() override;
  void Update() override;
};

class Create_LOD_Group : public Behaviour {
 public:
  Ref<LODGroup> group;
  void Start() override;
};

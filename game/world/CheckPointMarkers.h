#pragma once
// The markers that lead the player through a level: checkpoint chain nodes that show
// their distance, challenge markers with a guide line that fades while the car stands in
// them, the destination marker whose height follows the distance, and signs that keep
// turning towards the player.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class CanvasGroup;
class Collider;
class GameObject;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;

// One node of a checkpoint chain: shows the distance to the car after `startAfter`
// seconds, and hands over to the next node when a car passes.
class CheckPointHandler : public Behaviour {
 public:
  Ref<GameObject> playercar;
  Ref<GameObject> NextNode;
  Ref<Text> DistanceText;
  float startAfter = 5;
  bool startFlag = false;

  CheckPointHandler();
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

// A world challenge marker's vertical guide line, particles and label.
class CheckPointLiner : public Behaviour {
 public:
  Ref<LineRenderer> line;
  Ref<GameObject> pos1, pos2;
  float min = 0.5f, max = 3;
  float height = 0;
  Ref<GameObject> target;
  Ref<ParticleSystem> particle;
  Ref<CanvasGroup> canvasAlpha;
  Ref<SpriteRenderer> image;
  Color imageColor = Color::white();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // The car entered the marker: the HUD goes and the marker fades out over 1 s.
  void StartAnimation();
  // The car or the character left it: the HUD and the marker are back at once.
  void EndAnimation();
  // Every HUD group of the hub and its travel bar.
  void ToggleUI(bool show);

  Routine Fade(float targetAlpha, float duration);

 private:
  void Restart(float targetAlpha, float duration);
  void ApplyAlpha(float alpha);
  CoroutineHandle fade_;
};

// The destination: its arrow rises and its particles widen with the distance to the car.
class DestinationPointHandler : public Behaviour {
 public:
  float height = 0, min = 0.5f, max = 3;
  Ref<GameObject> target;
  Ref<GameObject> arrow;
  Ref<GameObject> particlesObject;

  void Start() override;
  void Update() override;
};

// Looks at the hub's player car, level with itself.
class CheckPointDirection : public Behaviour {
 public:
  Ref<GameObject> playerTransform;
  void LateUpdate() override;
};

// Looks at the object tagged "Player", level with itself.
class CheckPointLookAt : public Behaviour {
 public:
  void Update() override;
};

// Looks straight at the object tagged "UnloadPoint".
class DestinationArrow : public Behaviour {
 public:
  Ref<GameObject> target;
  void Update() override;
};

// Looks at the object tagged "Player" while it is more than 15 units away.
class SpeedCheckDirection : public Behaviour {
 public:
  Ref<GameObject> target;
  void Update() override;
};

// A type tag the scene carries on speed-limit posts.
class CheckPostSpeedLimit : public Behaviour {};

// The height a marker takes for a distance: a tenth of it, kept at the last value
// unless strictly between `min` and `max`.
float MarkerHeight(float distance, float min, float max, float current);

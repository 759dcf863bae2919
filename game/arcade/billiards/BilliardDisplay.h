#pragma once
// Small display components around the billiard table.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

class GameObject;
class SpriteRenderer;
namespace eightball {
class PottedBallsDisplay;
}

// A ball's shadow, cast away from the table's centre; it goes when the ball is potted.
class FakeShadowController : public Behaviour {
 public:
  static constexpr float kOffset = 0.04f;
  Prefab shadowTemplate;
  Ref<GameObject> ball;
  Ref<GameObject> shadow;
  Ref<GameObject> table;
  void Start() override;
  void Update() override;
};

// The table's picture for the chosen table design.
class SetTableTexture : public Behaviour {
 public:
  std::vector<std::string> sprites;
  Ref<SpriteRenderer> downside;
  void Start() override;
};

class BallUIController : public Behaviour {
 public:
  Ref<eightball::PottedBallsDisplay> display;
  void Start() override;
  // Bound in the scene: the potted balls make room for the next one.
  void moveOthersAfterPot();
};

class ChangeBallsMessageText : public Behaviour {
 public:
  std::string other;
  void changeSprite();
};

// Fits the table's width to the screen, and asks for the best quality.
class CameraAdjustSize : public Behaviour {
 public:
  float widthToBeSeen = 14.2f;
  void Start() override;
};

// The cue's hiding sprite takes the camera's background colour.
class CueHideSetColor : public Behaviour {
 public:
  void Start() override;
};

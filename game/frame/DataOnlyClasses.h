#pragma once
// Classes that carry data for the scenes and other tools, with no behaviour of their own.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/RectTransform.h"

class GameObject;

struct AttackHandle {
  std::string AnimationPlay;
  float enableAttackTriggerTime = 0;
  float disableAttackTriggerTime = 0;
  float timeToFinish = 0;
  float crossFade = 0.1f;
  float animatorSpeed = 0;
  Event<> onEnableAttackTrigger;
  Event<> onDisableAttackTrigger;
};

struct AttackSequence {
  std::vector<AttackHandle> sequence;
};

struct MultiplayerGame {};

class AndroidBackButtonHandler : public Behaviour {
 public:
  std::string title = "Exit Game";
  std::string message = "Are you sure you want to exit?";
  std::string yesButton = "Yes";
  std::string noButton = "No";
};

class AddAvatars : public Behaviour {
 public:
  std::vector<std::string> sprites;
  Prefab avatarTemplate;
};

class MoveAvatar : public Behaviour {
 public:
  Rect screenRect;
  Ref<GameObject> lastAvatar;
};

class AK_Changer : public Behaviour {};
class coinani : public Behaviour {};
class uGUITools : public Behaviour {};
class CommonOnScreenControl : public Behaviour {};

// How a gradient ramp texture is made: its colours along the ramp, its size in pixels and
// whether it runs upwards.
struct RampAsset {
  struct Key {
    float time = 0;  // 0 to 1 along the ramp
    Color color;
  };
  std::vector<Key> gradient;
  int size = 16;
  bool up = false;
  bool overwriteExisting = true;
};

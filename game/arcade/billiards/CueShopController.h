#pragma once
// One cue of the cue shop: its price and bars, whether it is owned or in use, buying it.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameObject;
class Image;
class Text;

class CueShopController : public Behaviour {
 public:
  int index = 0, additionalPower = 0, additionalAim = 0, additionalTime = 0;
  int price = 25;
  Ref<Text> priceText;
  std::vector<Ref<Image>> forceIndicators, aimIndicators, timeIndicators;
  Ref<Image> button;
  Ref<Text> buttonText;
  std::string blueSprite;
  bool own = false;

  void Start() override;
  // Bound to the cue's button.
  void buyCue();

 private:
  void ShowOwned();
};

#pragma once
// A small settings component: a switch for all sound, a music flag and a quality slider.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Ui.h"

class SettingPanel : public Behaviour {
 public:
  // True while all audio is paused.
  static inline bool issound = false;
  static inline bool ismusic = false;

  Ref<Slider> MySLider;

  void Soundfun();
  void Musicfun();
  void QualityFun();
};

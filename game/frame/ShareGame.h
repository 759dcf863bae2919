#pragma once
// Shares a text with the store link through the device's share sheet.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class ShareGame : public Behaviour {
 public:
  static inline Ref<ShareGame> instance;

  bool isProcessing = false;
  std::string shareText;
  std::string gameLink = "Download the game on play store at \n ";

  void Awake() override;
  void Start() override;
  void shareImage();
  Routine ShareScreenshot();
};

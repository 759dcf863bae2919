#pragma once
// The template's screenshot sharer and share panel, and its premium switches and small
// utilities (store page, social pages, click sound).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/media/Material.h"

namespace hypercasual2 {

class ScreenshotSharer : public Behaviour {
 public:
  static inline Ref<ScreenshotSharer> Instance;

  bool disableSharing = false;

  void Awake() override;
  void OnDestroy() override;
  // Headless there is no picture: the capture is a named texture.
  void CaptureScreenshot();
  const Texture& capturedScreenshot() const { return screenshot_; }

 private:
  Texture screenshot_;
  int captures_ = 0;
};

class ShareUIController : public Behaviour {
 public:
  Texture screenshot;
  void ImgTex(const Texture& texture) { screenshot = texture; }
};

// Premium features: present when the object is in the scene, and switched on or off there.
class PremiumFeatures : public Behaviour {
 public:
  static inline Ref<PremiumFeatures> Instance;
  bool enablePremiumFeatures = false;
  void Awake() override;
  void OnDestroy() override;
  static bool Enabled() { return Instance && Instance->enablePremiumFeatures; }
};

class Utilities {
 public:
  static constexpr const char* kFacebookPage = "https://www.facebook.com/";
  static constexpr const char* kTwitterPage = "https://twitter.com/";
  static void RateApp();
  static void OpenFacebookPage();
  static void OpenTwitterPage();
  static void ButtonClickSound();
};

}  // namespace hypercasual2

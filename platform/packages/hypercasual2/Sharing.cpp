/*
 * Keeps one reachable sharer and one premium switch object, the first of each to awake, and offers
 * static helpers that open pages and play the click sound.
 */
#include "platform/packages/hypercasual2/Sharing.h"

#include "platform/engine/Device.h"
#include "platform/packages/hypercasual2/Managers.h"

namespace hypercasual2 {

void ScreenshotSharer::Awake() {
  if (!Instance) Instance = this;
}
void ScreenshotSharer::OnDestroy() {
  if (Instance == this) Instance.reset();
}
// The count goes up first, so the captures are named "Screenshot 1", "Screenshot 2" and so on,
// each replacing the last.
void ScreenshotSharer::CaptureScreenshot() { screenshot_ = Texture{"Screenshot " + std::to_string(++captures_)}; }

void PremiumFeatures::Awake() {
  if (!Instance) Instance = this;
}
void PremiumFeatures::OnDestroy() {
  if (Instance == this) Instance.reset();
}

void Utilities::RateApp() { Application::OpenURL("market://details?id=" + Application::identifier()); }
void Utilities::OpenFacebookPage() { Application::OpenURL(kFacebookPage); }
void Utilities::OpenTwitterPage() { Application::OpenURL(kTwitterPage); }
// Silent without a SoundManager; PlaySound itself honours the sound switch.
void Utilities::ButtonClickSound() {
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->button);
}

}  // namespace hypercasual2

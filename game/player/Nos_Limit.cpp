/*
 * Spends nitro charges while the button is held and keeps the HUD, both car managers and
 * PlayerPrefs in step. Pressing clears `filling`, which lets Update drain the gauge; releasing
 * sets it again if charges remain. Despite its name, `filling` refills nothing: it only stops the
 * drain. The gauge's value lives in the image itself.
 */
#include "game/player/Nos_Limit.h"

#include "game/frame/PlayVideoAd.h"
#include "game/player/PlayerCarManager.h"
#include "game/player/RacingCarManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticState.h"
#include "platform/packages/carphysics/CarMobileControls.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
const bool registered = StaticState::Register([] { Nos_Limit::instance.reset(); });
constexpr int kRewardCharges = 2;
}

void Nos_Limit::Awake() { instance = this; }

void Nos_Limit::Start() {
  if (!PlayerPrefs::HasKey("Nitro")) PlayerPrefs::SetInt("Nitro", kRewardCharges);
  availableTimes = PlayerPrefs::GetInt("Nitro");
  // The gauge goes first because the button text depends on it as well as on the charges.
  SetGauge(PlayerPrefs::GetFloat("NosValue"));
  UpdateButtonText();
}

float Nos_Limit::gauge() const { return fillImage ? fillImage->fillAmount() : 0; }

void Nos_Limit::SetGauge(float value) {
  if (Image* image = fillImage.get()) image->SetFillAmount(value);
}

void Nos_Limit::EnableCarButton(bool enabled) {
  // Once the nitro is spent Update comes here frame after frame, so a button already in the wanted
  // state is not set again.
  if (auto* button = GetComponent<CarUIButton>(); button && button->enabled() != enabled) button->SetEnabled(enabled);
}

void Nos_Limit::Empty() {
  if (Text* t = buttonText.get()) t->text = "AD(+2)";
  EnableCarButton(false);
}

void Nos_Limit::UpdateButtonText() {
  if (Text* t = buttonText.get()) t->text = std::to_string(availableTimes);
  if (availableTimes == 0 && gauge() <= kEmptyGauge) Empty();
}

void Nos_Limit::NitroOnCars(bool on) {
  if (PlayerCarManager* car = PlayerCarManager::Instance.get()) car->NitroEnable(on);
  if (RacingCarManager* car = RacingCarManager::Instance.get()) car->NitroEnable(on);
}

void Nos_Limit::OnButtonDown() {
  // With no image the gauge reads 0, so a press does nothing.
  if (availableTimes <= 0 || gauge() == 0) return;
  PlayerPrefs::SetInt("Nitro", availableTimes);
  UpdateButtonText();
  filling = false;
  NitroOnCars(true);
  Debug::Log("Nos playing");
}

void Nos_Limit::OnButtonUp() {
  if (availableTimes > 0) filling = true;
  NitroOnCars(false);
  PlayerPrefs::SetFloat("NosValue", gauge());
}

void Nos_Limit::Update() {
  if (filling) return;
  if (gauge() > 0 && availableTimes > 0) {
    // At the default 0.5 per second a full gauge lasts about two seconds.
    SetGauge(gauge() - Time::deltaTime() * fillSpeed);
    if (gauge() <= kEmptyGauge) {
      availableTimes -= 1;
      PlayerPrefs::SetInt("Nitro", availableTimes);
      // Held across charges, nitro goes straight on with the next.
      SetGauge(availableTimes > 0 ? 1 : 0);
      UpdateButtonText();
    }
  } else if (gauge() <= kEmptyGauge && availableTimes == 0) {
    // Ends the nitro on the cars even if the button is still held.
    OnButtonUp();
    Empty();
  }
}

void Nos_Limit::nitroshow() {
  if (availableTimes != 0 || gauge() > kEmptyGauge) return;
  if (PlayVideoAd* gate = PlayVideoAd::instance.get()) {
    gate->ShowRewardedVideo(0);
    gate->Nitro_Update();
  }
}

void Nos_Limit::Nitro_Reward() {
  availableTimes = kRewardCharges;
  PlayerPrefs::SetInt("Nitro", kRewardCharges);
  UpdateButtonText();
  SetGauge(1);
  // Comes after the charges and the gauge are set: the release stores the full gauge, and it stops
  // the drain only when charges remain.
  OnButtonUp();
  Debug::Log("Nitro Given Reward");
  EnableCarButton(true);
}

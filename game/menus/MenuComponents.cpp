/*
 * Drives small menu widgets that work independently on the objects placed in their slots, skipping
 * a slot that is empty. ItemSelectionScreen passes Init down through its items to their stat bars.
 * The two colour components add their listeners in Start through a Ref to themselves, which is
 * checked on each callback, so one that arrives after the component is gone does nothing.
 */
#include "game/menus/MenuComponents.h"

#include "game/menus/MenuShow.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/media/Renderer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace {
[[maybe_unused]] const bool registered = StaticState::Register([] { Quit::scapeInput = "escape"; });

// The shop's tabs by scroll position; the values between the ranges keep the tab shown.
const float kFreeFrom = 0.95f;
const float kGoldFrom = 0.4894702f, kGoldBelow = 0.6305698f;
const float kOffersBelow = 0.1f;
}  // namespace

void VersionDisplay::Start() {
  if (!versionText) versionText = GetComponent<Text>();
  if (Text* label = versionText.get()) label->text = textBeforeVersionCode + Application::version();
}

void Quit::Update() {
  // True only in the frame the key goes down, so holding it toggles the panel once.
  if (!Input::GetKeyDown(scapeInput)) return;
  if (GameObject* panel = toggledObj.get()) panel->SetActive(!panel->activeSelf());
}

void Quit::QuitGame() { Application::Quit(); }

void StoreToggles::ChangeToggle() {
  Scrollbar* bar = scrolSlider.get();
  if (!bar) return;
  float value = bar->value();
  // Stays null between the ranges: 0.5 picks gold, while 0.7 leaves the tabs as they are.
  Toggle* chosen = nullptr;
  if (value >= kFreeFrom) chosen = free.get();
  else if (value >= kGoldFrom && value < kGoldBelow) chosen = gold.get();
  else if (value < kOffersBelow) chosen = offers.get();
  if (chosen) chosen->SetIsOn(true);
}

void ItemStats::SetHeadingTxt() {
  if (Text* heading = statHeadingTxt.get()) heading->text = statName;
}

void ItemStats::SetImageFill() {
  // The bar takes 0 to 1, so a statValue of 75 fills it to 0.75.
  if (Image* bar = statFillerImage.get()) bar->SetFillAmount(statValue / 100);
}

void ItemStats::Init() {
  SetHeadingTxt();
  SetImageFill();
}

void ItemAttributes::Init() {
  for (ItemStats& stat : itemsstats) stat.Init();
}

void ItemSelectionScreen::OnEnable() {
  for (ItemAttributes& item : items) item.Init();
}

void ItemRotationScript::FixedUpdate() {
  Transform& t = transform();
  // At speed 50 and a 0.02 s step this adds 1 degree. Multiplying on the left turns the item about
  // the world's up axis, even when it is tilted.
  t.SetRotation(Quaternion::AngleAxis(static_cast<float>(speed) * Time::fixedDeltaTime(), Vector3::up()) *
                t.rotation());
}

void ColorChangeButton::Start() {
  if (!isToggle) isToggle = GetComponent<Toggle>();
  Toggle* toggle = isToggle.get();
  if (!toggle) return;
  Ref<ColorChangeButton> self(this);
  toggle->onValueChanged.AddListener([self](bool on) {
    if (ColorChangeButton* button = self.get()) button->Apply(on);
  });
  // The listener hears changes only, so the starting look is set here.
  Apply(toggle->isOn());
}

void ColorChangeButton::Apply(bool on) {
  for (Text* label : gameObject().GetComponentsInChildren<Text>(true)) label->color = on ? selectedColor : normalColor;
  if (selectImage) SetShown(selectImage, on);
  if (normalImage) SetShown(normalImage, !on);
}

void ChangeColorOnClick::Start() {
  Ref<ChangeColorOnClick> self(this);
  if (Button* b = changeColorButton.get()) b->onClick.AddListener([self] {
      if (ChangeColorOnClick* c = self.get()) c->OnButtonClick();
    });
  // Without a valid key nothing is loaded, and clicks then find no target.
  if (!targetAssetReference.RuntimeKeyIsValid()) return;
  targetAssetReference.LoadAssetAsync()->OnLoaded([self](AssetLoadOperation& operation) {
    if (ChangeColorOnClick* c = self.get()) c->Loaded(operation);
  });
}

// A load still running when the component goes would call back into nothing.
void ChangeColorOnClick::OnDestroy() { targetAssetReference.ReleaseAsset(); }

void ChangeColorOnClick::Loaded(AssetLoadOperation& operation) {
  if (operation.status() != AssetLoadStatus::Succeeded) {
    Debug::LogError("The referenced object " + targetAssetReference.name() + " failed to load: " + operation.error());
    return;
  }
  // Until this is set, or after a failed load, OnButtonClick finds no target and does nothing.
  targetInstance = Instantiate(operation.result());
}

void ChangeColorOnClick::OnButtonClick() {
  GameObject* target = targetInstance.get();
  Renderer* renderer = target ? target->GetComponent<Renderer>() : nullptr;
  if (!renderer) return;
  // material() gives this renderer its own copy, so other objects using the same shared material
  // keep their colour.
  if (Material* own = renderer->material()) own->SetColor(newColor);
}

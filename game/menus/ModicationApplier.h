#pragma once
// On each showroom car: the body's paint and texture, and the customise button's handler.
// Also the two small helpers of the customisation panels.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/media/Material.h"

class GameObject;
class MainMenuManager;
class MeshRenderer;

class ModicationApplier : public Behaviour {
 public:
  Ref<MainMenuManager> mainmenu;
  // The paint the body gets back when the customisation is left.
  Color bodyColor = Color::white();
  Ref<MeshRenderer> bodyRenderer;
  int bodymaterialIndex = 0;
  Texture carBodyTexture;

  void OnEnable() override;
  void Start() override { UpdateStats(); }
  // Bound to the customise button on the car.
  void OnClickCustomization();
  void UpdateStats();
  // The body's shared material; null when the renderer or the entry is missing.
  Material* BodyMaterial() const;
  void SetBodyColor(const Color& color) const;
};

// On a panel: the car's customise button is hidden while the panel is shown.
class CustomizationButtonDisabled : public Behaviour {
 public:
  Ref<GameObject> panel;
  void OnEnable() override;
  void OnDisable() override;
};

// On a customisation panel: it opens with neither buy nor apply offered.
class CustomizationPanelSwitches : public Behaviour {
 public:
  Ref<GameObject> buyButton, ApplyButton;
  void OnEnable() override;
};

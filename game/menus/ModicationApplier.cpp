/*
 * Paints and textures a showroom car's body and passes its customise click to the menu, then to
 * the showroom. Colour and texture both go through BodyMaterial, which returns a shared material,
 * so a change shows on every object using it. The panel helpers switch buttons as their panels
 * open and close.
 */
#include "game/menus/ModicationApplier.h"

#include "game/menus/CarsSelection.h"
#include "game/menus/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Renderer.h"

void ModicationApplier::OnEnable() { mainmenu = FindObjectOfType<MainMenuManager>(); }

void ModicationApplier::OnClickCustomization() {
  if (MainMenuManager* menu = mainmenu.get()) menu->OnClickCustomization();
  if (CarsSelection* showroom = CarsSelection::Instance.get()) showroom->OnBackCarView();
}

Material* ModicationApplier::BodyMaterial() const {
  MeshRenderer* r = bodyRenderer.get();
  // An index equal to the list's size is already out of range: two entries allow 0 and 1.
  if (!r || bodymaterialIndex < 0 || bodymaterialIndex >= static_cast<int>(r->sharedMaterials.size())) return nullptr;
  return r->sharedMaterials[static_cast<size_t>(bodymaterialIndex)];
}

void ModicationApplier::SetBodyColor(const Color& color) const {
  if (Material* m = BodyMaterial()) m->SetColor(color);
}

void ModicationApplier::UpdateStats() {
  // Without a texture the material keeps the one it has.
  if (!carBodyTexture) return;
  if (Material* m = BodyMaterial()) m->SetMainTexture(carBodyTexture);
}

void CustomizationButtonDisabled::OnEnable() {
  if (CarsSelection* showroom = CarsSelection::Instance.get()) showroom->ShowCustomiseButton(false);
  if (GameObject* p = panel.get()) p->SetActive(true);
}

void CustomizationButtonDisabled::OnDisable() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  // The button comes back only for an owned car, judged by the showroom's index at the moment the
  // panel closes.
  if (showroom && CarsSelection::IsOwned(CarsSelection::selectedIndex)) showroom->ShowCustomiseButton(true);
}

void CustomizationPanelSwitches::OnEnable() {
  if (GameObject* b = buyButton.get()) b->SetActive(false);
  if (GameObject* a = ApplyButton.get()) a->SetActive(false);
}

// The menu's steps that reach into the showroom of its scene.
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/CarsSelection.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/ShowroomCameras.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

void MainMenuManager::CheckSelectedCarUnlocked() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (!showroom) return;
  CarsSelection::selectedIndex = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedVehicleKey);
  showroom->SpawnVehicle(CarsSelection::selectedIndex);
  showroom->UpdateValue();
}

void MainMenuManager::ShowroomOnCustomization() {
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (!showroom || !showroom->currentCar) return;
  showroom->ShowCustomiseButton(false);
  showroom->UpdateValue();
}

void MainMenuManager::ShowroomOnBackToMain(bool toMainPanel) {
  CarsSelection* showroom = CarsSelection::Instance.get();
  if (showroom && toMainPanel) {
    CheckSelectedCarUnlocked();
    if (Toggle* t = showroom->bodypaint_T.get()) t->SetEnabled(true);
    if (GameObject* stats = showroom->statsPanel.get()) stats->SetActive(true);
  }
  if (showroom && showroom->currentCar) {
    showroom->ShowCustomiseButton(true);
    showroom->UpdateCarCustomization();
    showroom->SaveSuspensionData();
  }
  if (GameObject* cam = maincamera.get())
    if (auto* orbit = cam->GetComponent<CameraRotationModified>()) orbit->SetEnabled(false);
}

// Browsing (or the profile's reset to car 0) moves the showroom's index without storing
// it; the world's parts read that index and its palette sits on the shared materials.
void MainMenuManager::ShowroomBeforeWorld() {
  CarsSelection::selectedIndex = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedVehicleKey);
  if (CarsSelection* showroom = CarsSelection::Instance.get()) showroom->UpdateValue();
}

void MainMenuManager::HideShowroomCustomiseButton() {
  if (CarsSelection* showroom = CarsSelection::Instance.get()) showroom->ShowCustomiseButton(false);
}

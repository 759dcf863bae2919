// The showroom's customisation panels, camera presets and suspension.
#include "game/menus/CarsSelection.h"
#include "game/menus/ModicationApplier.h"
#include "game/menus/ShowroomCameras.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
void ResetScroll(const Ref<Scrollbar>& bar) {
  if (Scrollbar* b = bar.get()) b->SetValue(0);
}
}  // namespace

// Each customisation view goes through here: the switch to the garage orbit comes first, then the
// target, angles, limits and distance, then the zoom range. With no garage orbit, the switch and
// its click sound still happen, but no preset is applied.
void CarsSelection::SetPreset(int target, float distanceSpeed, float xDeg, float yDeg, float ymin, float ymax,
                              float xmin, float xmax, float distance, float zoomMin, float zoomMax) {
  // Enabled first: waking up, the camera takes its angles from where it stands, which would
  // undo the preset's.
  CustomizationCameraActive();
  if (CameraRotationModified* orbit = GarageOrbit()) {
    orbit->CameraPosition(target, distanceSpeed, xDeg, yDeg, ymin, ymax, xmin, xmax, distance);
    orbit->SetZoomValue(zoomMin, zoomMax);
  }
}

// Read against SetPreset: target 1, speed 3, start at 127 by 7 degrees, vertical limits 3 to 30,
// horizontal limits 40 to 140, distance 4, zoom 2 to 4. In all these presets the starting angles
// and distance lie within their own limits; keep that when changing numbers.
void CarsSelection::OnClickRims() { SetPreset(1, 3, 127, 7, 3, 30, 40, 140, 4, 2, 4); }
// Shares the target and limits of OnClickRims and differs only in the starting angles.
void CarsSelection::OnClickRimsPaint() { SetPreset(1, 3, 90, 15, 3, 30, 40, 140, 4, 2, 4); }
void CarsSelection::OnClickSpoiler() { SetPreset(2, 2, 25, 35, 15, 60, -60, 60, 5, 3, 7); }
// The start sits on two limits: 10 degrees is the lowest vertical angle and 6 the farthest zoom.
// From there the view can only rise or move closer.
void CarsSelection::OnClickBodyPaint() { SetPreset(0, 4, 145, 10, 10, 60, -360, 360, 6, 4, 6); }
void CarsSelection::OnClickTint() { SetPreset(4, 2, 30, 25, 15, 45, -360, 360, 5, 3, 7); }
void CarsSelection::OnClickLicensePlate() { SetPreset(3, 6, 0, 15, 15, 20, -30, 30, 3, 1, 4); }
void CarsSelection::OnClickNeonLight() { SetPreset(5, 6, 145, 10, 10, 60, -360, 360, 6, 4, 7); }

// Suspension has no preset of its own and borrows the body paint view. The button panel hidden
// here comes back through SaveSuspensionData.
void CarsSelection::OnClickSuspension() {
  OnClickBodyPaint();
  Show(customizationButtonPanel, false);
  Show(carSelectbtn, false);
}

// Leaves the garage orbit as the only one enabled of the animator and the two orbits, so that they
// do not compete for the camera. Each is optional and is skipped when absent.
void CarsSelection::CustomizationCameraActive() {
  if (Animator* a = CameraAnimator()) a->SetEnabled(false);
  if (CameraRotate* orbit = FreeOrbit()) orbit->SetEnabled(false);
  if (CameraRotationModified* orbit = GarageOrbit()) orbit->SetEnabled(true);
  Show(leftBtn, false);
  Show(rightBtn, false);
  PlayClickSound();
}

// Hides all the panels before showing the requested one, so a panel that is itself in the list
// still ends up visible. A null panel just closes them all.
void CarsSelection::OnclickPanelOn(GameObject* panel) {
  for (const Ref<GameObject>* p : {&bodypaintPanel, &tintPanel, &rimPanel, &rimColorPanel, &spoilerPanel,
                                   &licensePlatePanel, &suspensionPanel, &neonlightPanel, &statsPanel})
    Show(*p, false);
  ResetScroll(bodyPaintScroll);
  if (panel) panel->SetActive(true);
  PlayClickSound();
}

// Brings the car and the panels back to their stored state: parts first, then body paint, then the
// shared materials.
void CarsSelection::UpdateCarCustomization() {
  ShowStoredParts();
  for (const auto& swatch : bodyPaintBtns)
    if (GameObject* go = swatch.get())
      if (Transform* mark = go->transform().GetChild(1)) mark->gameObject().SetActive(false);
  // Repainting from the applier's own bodyColor replaces a paint that was only being previewed.
  if (ModicationApplier* applier = CurrentApplier()) applier->SetBodyColor(applier->bodyColor);
  ApplyStoredPalettes();
  Show(customizationButtonPanel, true);
  for (const Ref<GameObject>* p : {&bodypaintPanel, &tintPanel, &rimPanel, &rimColorPanel, &spoilerPanel,
                                   &neonlightPanel})
    Show(*p, false);
  for (const Ref<Scrollbar>* s : {&bodyPaintScroll, &tintBtnsScroll, &rimColorBtnsScroll, &rimScroll,
                                  &spoilerScroll, &LicensePlateScroll})
    ResetScroll(*s);
  // Has to come after the loop that hides the panels, because it shows the body paint panel again.
  // In the opposite order, the customisation would open with that panel hidden.
  SaveSuspensionData();
  Show(fadeinOutPanel, true);
}

// Stores what the car's wheels have now, not what the sliders show. With no controller nothing is
// stored, but the panels and buttons are still restored.
void CarsSelection::SaveSuspensionData() {
  if (CarController* car = CurrentController()) {
    std::string name = CurrentCarName();
    // One left wheel stands for each axle, since the setters work on a whole axle at a time.
    PlayerPrefs::SetFloat(name + "_FrontCamber", car->FrontLeftCamber());
    PlayerPrefs::SetFloat(name + "_RearCamber", car->RearLeftCamber());
    PlayerPrefs::SetFloat(name + "_FrontSuspensionsDistance", car->FrontLeftSuspensionDistance());
    PlayerPrefs::SetFloat(name + "_RearSuspensionsDistance", car->RearLeftSuspensionDistance());
  }
  Show(bodypaintPanel, true);
  Show(customizationButtonPanel, true);
  BackToShowroomButtons();
  if (Toggle* t = bodypaint_T.get()) t->SetIsOn(true);
  PlayClickSound();
}

// A refresh moves the sliders without their handlers, so it never counts as a drag.
void CarsSelection::CheckSuspensionUnlockStatus() {
  CarController* car = CurrentController();
  if (!car) return;
  std::string name = CurrentCarName();
  // Shows the saved value if there is one, otherwise the car's present one. Only front values are
  // read, so these two sliders follow the front axle.
  if (Slider* s = camberScroll.get())
    s->SetValueWithoutNotify(PlayerPrefs::GetFloat(name + "_FrontCamber", car->FrontLeftCamber()));
  if (Slider* s = distancescroll.get())
    s->SetValueWithoutNotify(
        PlayerPrefs::GetFloat(name + "_FrontSuspensionsDistance", car->FrontLeftSuspensionDistance()));
}

// Changes the car at once but stores nothing; the value is kept only when SaveSuspensionData runs.
// A missing car or slider leaves isPressed untouched as well.
void CarsSelection::SetFrontCambersBySlider(Slider* slider) {
  CarController* car = CurrentController();
  if (!car || !slider) return;
  car->SetFrontCambers(slider->value());
  isPressed = true;
}

void CarsSelection::SetRearCambersBySlider(Slider* slider) {
  CarController* car = CurrentController();
  if (car && slider) car->SetRearCambers(slider->value());
}

void CarsSelection::SetFrontSuspensionDistancesBySlider(Slider* slider) {
  CarController* car = CurrentController();
  if (!car || !slider) return;
  car->SetFrontSuspensionsDistances(slider->value());
  isPressed = true;
}

void CarsSelection::SetRearSuspensionDistancesBySlider(Slider* slider) {
  CarController* car = CurrentController();
  if (car && slider) car->SetRearSuspensionsDistances(slider->value());
}

// The front slider handlers only raise this flag; a call with false lowers it.
void CarsSelection::OnPress(bool value) { isPressed = value; }

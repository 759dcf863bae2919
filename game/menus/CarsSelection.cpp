/*
 * Runs the showroom: it puts one car on display, fills in its figures and decides which buttons
 * its lock state allows. Browsing goes through SpawnVehicle, which replaces the model, restores
 * its stored look and calls UpdateValue. UpdateValue redraws everything from selectedIndex and the
 * car's record, so code that changes ownership calls it afterwards. Methods that switch buttons on
 * or off by hand must mind the order, since UpdateValue sets several of the same buttons through
 * ShowLockState. The car view hands the camera from its animator to an orbit script and back.
 */
#include "game/menus/CarsSelection.h"

#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/ModicationApplier.h"
#include "game/menus/ShowroomCameras.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/services/Analytics.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Ui.h"

namespace {
// These statics outlive any one showroom object, so they are put back here and not in a
// constructor.
const bool registered = StaticState::Register([] {
  CarsSelection::Instance.reset();
  CarsSelection::selectedIndex = 0;
  CarsSelection::rim_index = CarsSelection::spoiler_index = CarsSelection::LicensePlate_index = 0;
});

// Positions count from 0: the rate-us car needs a list of at least 19 cars, and child 4 is the
// fifth child.
constexpr int kRateUsCar = 18;
constexpr int kCustomiseButtonChild = 4;
// A full fade takes about ten steps of 0.1, one every 0.05 seconds, so roughly half a second.
constexpr float kFadeStep = 0.1f;
constexpr float kFadeInterval = 0.05f;

void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}
void SetSlider(const Ref<Slider>& slider, float value) {
  if (Slider* s = slider.get()) s->SetValueWithoutNotify(value);
}
// These cars and the distance cars (7, 12, 14) do not overlap, so a locked car has just one way to
// be unlocked.
bool VideoCar(int i) { return i == 1 || i == 3 || i == 4; }
// Kilometres of "TotalTraveled" a distance car's progress is shown against; 0 for others.
float DistanceTarget(int i) { return i == 7 ? 30 : i == 12 ? 50 : i == 14 ? 100 : 0; }
}  // namespace

CarsSelection::CarsSelection() {
  // Invoke finds these methods by name, so the strings must match the ones passed to it.
  Callable("HideText", [this] { HideText(); });
  Callable("SoundActive", [this] { SoundActive(); });
}

void CarsSelection::Awake() {
  // The first showroom to wake keeps the place; a later one does not replace it.
  if (!Instance) Instance = this;
}

void CarsSelection::Start() {
  // A designer's switch for trying the shop; the scene leaves it off.
  if (isTestingfreeCoins) PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, freeCoins);
  PlayVideoAd_Instance = FindObjectOfType<PlayVideoAd>();
  int stored = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedVehicleKey);
  if (stored < 0 || stored >= static_cast<int>(vehicles.size())) {
    // The key is left as it is: the world falls back on its own.
    Debug::LogError("SelectedVehicle " + std::to_string(stored) + " is not in the showroom's list of " +
                    std::to_string(vehicles.size()) + " cars; showing car 0.");
    stored = 0;
  }
  selectedIndex = stored;
  SpawnVehicle(selectedIndex);
  // Pairs image k with swatch k and stops at the shorter list, so extra entries on either side are
  // left alone.
  for (size_t k = 0; k < bodyColorImage.size() && k < bodyDefaultColor.size(); ++k)
    if (GameObject* swatch = bodyDefaultColor[k].get())
      if (Image* image = swatch->GetComponent<Image>()) image->sprite = bodyColorImage[k];
  // PlayClickSound tests whether the source is enabled, so clicks stay silent for the first
  // second, until SoundActive runs.
  if (AudioSource* s = clickSound.get()) s->SetEnabled(false);
  Invoke("SoundActive", 1);
}

void CarsSelection::SoundActive() {
  if (AudioSource* s = clickSound.get()) s->SetEnabled(true);
}

// ---------------------------------------------------------------- the car on display

void CarsSelection::SpawnVehicle(int index) {
  // Set before anything else because UpdateValue takes the car from selectedIndex, not from an
  // argument.
  selectedIndex = index;
  if (GameObject* old = currentCar.get()) Destroy(old);
  // Cleared before the checks below, so an early return does not leave currentCar referring to the
  // car being destroyed.
  currentCar = nullptr;
  if (index < 0 || index >= static_cast<int>(vehicles.size())) return;
  const Prefab& model = vehicles[static_cast<size_t>(index)].vehicleModels;
  if (!model) {
    Debug::LogError("Showroom car " + std::to_string(index) + " has no model.");
    return;
  }
  GameObject* car = Instantiate(model);
  // The keys for paint and suspension begin with the object's name, so it must equal the model's
  // name before ApplyStoredLook reads them.
  car->SetName(model.name);
  currentCar = car;
  ApplyStoredLook();
  UpdateValue();
}

// The stored body paint and suspension of the car, so that a restart loses neither.
void CarsSelection::ApplyStoredLook() {
  std::string name = CurrentCarName();
  if (ModicationApplier* applier = CurrentApplier()) {
    std::string stored = PlayerPrefs::GetString(name + "SelectedColor", "");
    Color paint;
    if (!stored.empty() && Format::ParseColorText(stored, paint)) {
      // The applier's own field is set along with the visible paint, so the two agree.
      applier->bodyColor = paint;
      applier->SetBodyColor(paint);
    } else if (!stored.empty()) {
      Debug::LogError(name + "SelectedColor '" + stored + "' is not a colour; the car keeps its paint.");
    }
  }
  if (CarController* car = CurrentController()) {
    // The left wheel's present value is the default for the pair, so a car with nothing stored
    // keeps its own setting. The three calls below work the same way.
    car->SetFrontCambers(PlayerPrefs::GetFloat(name + "_FrontCamber", car->FrontLeftCamber()));
    car->SetRearCambers(PlayerPrefs::GetFloat(name + "_RearCamber", car->RearLeftCamber()));
    car->SetFrontSuspensionsDistances(
        PlayerPrefs::GetFloat(name + "_FrontSuspensionsDistance", car->FrontLeftSuspensionDistance()));
    car->SetRearSuspensionsDistances(
        PlayerPrefs::GetFloat(name + "_RearSuspensionsDistance", car->RearLeftSuspensionDistance()));
  }
}

// Redraws the whole panel for selectedIndex and can be called again at will, as it restarts its
// own count-ups. It does not spawn a car, so currentCar should already be the one selected.
void CarsSelection::UpdateValue() {
  int i = selectedIndex;
  int count = static_cast<int>(vehicles.size());
  if (i < 0 || i >= count) return;
  const VehicleComponents& v = vehicles[static_cast<size_t>(i)];
  SetText(carNameDisplay, v.carName);
  SetText(carType, v.carType);
  if (Image* logo = displayCarLogo.get()) logo->sprite = v.carLogo;
  SetText(wheelType, v.driveType);
  SetText(carIndexDisplay, std::to_string(i + 1) + " / " + std::to_string(count));
  SetText(carWeight, std::to_string(v.weight) + "%");
  SetText(speedtime, Format::Fixed(v.speedtime, 1) + " SEC");
  SetText(carPower, std::to_string(v.hoursePower) + "HP");
  SetText(topSpeed, std::to_string(v.CartopSpeed) + " KM/H");
  // The order of the bars has to match the order of the values in attributes: speed, brake,
  // handling, power.
  const Ref<Slider>* bars[] = {&speed, &brake, &handling, &power};
  for (size_t k = 0; k < 4; ++k) SetSlider(*bars[k], static_cast<float>(v.attributes[k]));

  // There is one swatch for each car, and only the one at the car's own index is shown.
  for (size_t k = 0; k < bodyDefaultColor.size(); ++k) Show(bodyDefaultColor[k], static_cast<int>(k) == i);
  ApplyStoredPalettes();

  // Car 16 gets no rims, body paint or rim colour.
  for (const Ref<Toggle>* t : {&rim_T, &bodypaint_T, &rimColor_T})
    if (Toggle* toggle = t->get()) toggle->interactable = i != 16;
  // Cars 16, 17 and 18 get no spoiler; 15 and 19 do.
  if (Toggle* toggle = spoiler_T.get()) toggle->interactable = i < 16 || i > 18;

  const std::pair<const char*, const Ref<Toggle>*> classes[] = {{"D", &dClass}, {"A", &aClass}, {"S", &sClass},
                                                                {"C", &cClass}, {"E", &eClass}, {"B", &bClass}};
  // Shown, not chosen: the toggles' own handlers browse to their class.
  for (auto& [name, toggle] : classes)
    if (Toggle* t = toggle->get()) t->SetIsOnWithoutNotify(v.vehicleClass == name);

  // The old count-ups write to the same three numbers and labels, so they are stopped first;
  // otherwise two cars' figures would compete in one label.
  for (CoroutineHandle h : countUps_) StopCoroutine(h);
  countUps_ = {StartCoroutine(CountUp(&currentweight, static_cast<float>(v.weight), carWeight)),
               StartCoroutine(CountUp(&currentpower, static_cast<float>(v.hoursePower), carPower)),
               StartCoroutine(CountUp(&currentspeed, static_cast<float>(v.CartopSpeed), topSpeed))};

  ShowLockState(i);
  CheckSuspensionUnlockStatus();
  PlayClickSound();
}

Routine CarsSelection::CountUp(float* value, float target, Ref<Text> label) {
  *value = 0;
  while (*value < target) {
    *value = Mathf::Clamp(*value + Time::deltaTime() * target * 2, 0.0f, target);
    SetText(label, Format::Whole(*value));
    co_await NextFrame{};
  }
}

bool CarsSelection::IsOwned(int index) { return index == 0 || PrefKey::Flag(PrefKey::CarOwned(index)); }

void CarsSelection::GrantCar(int index) {
  // Has to be tested before the flag is written, because afterwards the car would count as owned
  // and the counter would not move.
  if (IsOwned(index)) return;
  PlayerPrefs::SetInt(PrefKey::CarOwned(index), 1);
  PlayerPrefs::SetInt("CarsCollected", Mathf::SaturatingAdd(PlayerPrefs::GetInt("CarsCollected"), 1));
}

// Sets the buttons for car i, which must be inside the list, since its price is read without a
// check; UpdateValue has tested it. In the garage an owned car opens the customisation panel, and
// a locked one shows togglesObjects instead.
void CarsSelection::ShowLockState(int i) {
  bool garage = MainMenuManager::isGarageOn;
  if (IsOwned(i)) {
    Show(carBuyBtn, false);
    Show(carRewardedVideobtn, false);
    Show(unlockOnDistance, false);
    Show(carSelectbtn, true);
    SetText(cashRequired, "");
    ShowCustomiseButton(true);
    if (garage) {
      Show(customizationPanel, true);
      Show(togglesObjects, false);
      // Undoes the call above: in the garage the panel is already open, so the button on the car
      // is not shown.
      ShowCustomiseButton(false);
    }
    return;
  }
  // A car not owned cannot be customised.
  ShowCustomiseButton(false);
  float distance = DistanceTarget(i);
  // One of these three is shown: car 3 offers the video, car 7 the distance bar with its 30 km
  // target, and car 5 the price in coins.
  Show(carRewardedVideobtn, VideoCar(i));
  Show(unlockOnDistance, distance > 0);
  Show(carBuyBtn, !VideoCar(i) && distance == 0);
  if (distance > 0) ShowDistanceProgress(i, distance);
  Show(carSelectbtn, false);
  SetText(cashRequired, Format::GroupedOrEmpty(vehicles[static_cast<size_t>(i)].vehiclesPrice));
  if (garage) {
    Show(customizationPanel, false);
    Show(togglesObjects, true);
  }
}

// With 12.5 km travelled towards 50, f is 0.25: the labels read 25% and "12.50/ 50KM", and the bar
// is a quarter full. The target must be above 0 because it is the divisor; ShowLockState makes
// sure of that.
void CarsSelection::ShowDistanceProgress(int, float target) {
  float travelled = PlayerPrefs::GetFloat("TotalTraveled");
  // Past the target the car waits for the world's reward; the bar stays full.
  float f = Mathf::Clamp01(travelled / target);
  SetText(showPercentage, "<color=white>UNLOCK STATUS:</color> " + Format::Fixed(f * 100, 0) + "%");
  SetText(showTravedDistance, Format::Fixed(travelled, 2) + "/ " + Format::Whole(target) + "KM");
  if (Image* bar = filldistancebar.get()) bar->SetFillAmount(f);
}

GameObject* CarsSelection::CustomiseButton() const {
  GameObject* car = currentCar.get();
  if (!car) return nullptr;
  Transform* child = car->transform().GetChild(kCustomiseButtonChild);
  if (!child) {
    Debug::LogError(car->name() + " has no customise button (fewer than five children).");
    return nullptr;
  }
  return &child->gameObject();
}

void CarsSelection::ShowCustomiseButton(bool on) const {
  if (GameObject* button = CustomiseButton()) button->SetActive(on);
}

// ---------------------------------------------------------------- browsing, buying, selecting

void CarsSelection::NextVehicle() {
  int count = static_cast<int>(vehicles.size());
  if (count == 0) return;
  // Wraps at the end: from car 19 of 20 the next is car 0.
  selectedIndex = (selectedIndex + 1) % count;
  SpawnVehicle(selectedIndex);
}

void CarsSelection::PreviousVehicle() {
  int count = static_cast<int>(vehicles.size());
  if (count == 0) return;
  // Adding count first keeps the left side from going negative, since -1 % 20 is -1 in C++. From
  // car 0 of 20 this gives 19.
  selectedIndex = (selectedIndex - 1 + count) % count;
  SpawnVehicle(selectedIndex);
}

// The loop does not stop at a match, so the last car of the class wins: with classes D, A, D a
// call for "D" shows car 2. A class that no car has leaves cn as it was.
void CarsSelection::ClassType(const std::string& vehicleClass) {
  for (size_t k = 0; k < vehicles.size(); ++k)
    if (vehicles[k].vehicleClass == vehicleClass) cn = static_cast<int>(k);
  selectedIndex = cn;
  SpawnVehicle(selectedIndex);
  UpdateValue();
}

// Stores the car on display as the one for the world and returns the panel to its showroom state.
void CarsSelection::SelectVehicle() {
  PlayerPrefs::SetInt(PlayerPrefKeys::SelectedVehicleKey, selectedIndex);
  selectedIndex = PlayerPrefs::GetInt(PlayerPrefKeys::SelectedVehicleKey);
  if (Application::internetReachability() != NetworkReachability::NotReachable)
    Analytics::LogEvent("CarSelection_" + std::to_string(selectedIndex));
  // Switches the select button on for any car, so it must run before UpdateValue, which hides the
  // button again for a locked car.
  BackToShowroomButtons();
  SetCameraBool("CustomizationOn", false);
  Show(suspensionPanel, false);
  UpdateValue();
  // Must follow UpdateValue, which can switch the customise button on for an owned car.
  ShowCustomiseButton(false);
  CameraToAnimator();
}

// Takes the same steps in the same order as SelectVehicle, but stores no choice and turns on the
// camera's "IsGarage" state.
void CarsSelection::OnClickGarage() {
  BackToShowroomButtons();
  SetCameraBool("CustomizationOn", false);
  SetCameraBool("IsGarage", true);
  Show(suspensionPanel, false);
  UpdateValue();
  ShowCustomiseButton(false);
  CameraToAnimator();
  isPressed = false;
}

void CarsSelection::BackToShowroomButtons() {
  Show(carSelectbtn, true);
  Show(leftBtn, true);
  Show(rightBtn, true);
  Show(statsPanel, true);
}

void CarsSelection::PurchaseCharacter() {
  int i = selectedIndex;
  if (i < 0 || i >= static_cast<int>(vehicles.size())) return;
  int price = vehicles[static_cast<size_t>(i)].vehiclesPrice;
  // Coins equal to the price are enough: 5000 coins buy a car of 5000 and leave 0.
  if (PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) < price) {
    Show(LowCashText, true);
    Invoke("HideText", 2);
  } else {
    PlayerPrefs::SetInt(PlayerPrefKeys::CoinsKey, PlayerPrefs::GetInt(PlayerPrefKeys::CoinsKey) - price);
    // Ownership is written before UpdateValue, so the redraw already shows the car as unlocked.
    GrantCar(i);
    PlayerPrefs::SetInt(PlayerPrefKeys::SelectedVehicleKey, i);
    UpdateValue();
  }
  PlayClickSound();
}

void CarsSelection::HideText() {
  Show(purchasedSuccessfulyText, false);
  Show(LowCashText, false);
  // Each failed purchase queues its own HideText; the first one to run drops those still waiting.
  CancelInvoke("HideText");
}

void CarsSelection::RateUsReward() {
  // The car is granted only when the showroom can also show it, so a short list leaves the
  // preferences untouched.
  if (static_cast<int>(vehicles.size()) <= kRateUsCar) {
    Debug::LogError("The rate-us car " + std::to_string(kRateUsCar) + " is not in the showroom.");
    return;
  }
  GrantCar(kRateUsCar);
  UpdateValue();
  SpawnVehicle(kRateUsCar);
}

// Writes no ownership itself: it asks the shared gate for a video and sets the gate's isCarUnlock.
// Without a gate nothing happens.
void CarsSelection::WatchVideoToUnlockCars() {
  PlayVideoAd* gate = PlayVideoAd::instance.get();
  if (!gate) return;
  gate->ShowRewardedVideo(0);
  gate->isCarUnlock = true;
}

void CarsSelection::PlayClickSound() {
  if (AudioSource* s = clickSound.get())
    if (s->enabled()) s->Play();
}

// ---------------------------------------------------------------- car view

void CarsSelection::OnTouchCar() {
  SetCameraBool("CarView", true);
  for (const Ref<CanvasGroup>* g : {&mainMenuBtnsVanvas, &carSelectionBtnsCanvas})
    if (CanvasGroup* group = g->get()) {
      group->interactable = false;
      group->blocksRaycasts = false;
    }
  StartCoroutine(HideButtons());
}

Routine CarsSelection::HideButtons() {
  // The main menu group sets the pace and the other copies its alpha, so the two stay in step. The
  // reference is tested on each round because the group may be gone after a wait.
  while (mainMenuBtnsVanvas && mainMenuBtnsVanvas->alpha() != 0) {
    mainMenuBtnsVanvas->SetAlpha(mainMenuBtnsVanvas->alpha() - kFadeStep);
    if (CanvasGroup* g = carSelectionBtnsCanvas.get()) g->SetAlpha(mainMenuBtnsVanvas->alpha());
    co_await WaitForSeconds{kFadeInterval};
  }
  // Waits for the fade to finish and switches the animator off before the orbit goes on, so the
  // two do not both move the camera.
  if (Animator* a = CameraAnimator()) a->SetEnabled(false);
  if (CameraRotate* orbit = FreeOrbit()) orbit->SetEnabled(true);
}

// Reverses OnTouchCar: the view angle goes back to 30, the animator takes the camera again and
// input returns before the buttons have faded in. The panels return to body paint, the others
// being closed first.
void CarsSelection::OnBackCarView() {
  SetCameraBool("CarView", false);
  if (GameObject* cam = mainCamera.get())
    if (Camera* c = cam->GetComponent<Camera>()) c->fieldOfView = 30;
  if (Animator* a = CameraAnimator()) a->SetEnabled(true);
  if (CameraRotate* orbit = FreeOrbit()) orbit->SetEnabled(false);
  for (const Ref<CanvasGroup>* g : {&mainMenuBtnsVanvas, &carSelectionBtnsCanvas})
    if (CanvasGroup* group = g->get()) {
      group->interactable = true;
      group->blocksRaycasts = true;
    }
  for (const Ref<GameObject>* p :
       {&tintPanel, &rimPanel, &rimColorPanel, &spoilerPanel, &suspensionPanel, &licensePlatePanel, &neonlightPanel})
    Show(*p, false);
  if (Toggle* t = bodypaint_T.get()) t->SetIsOn(true);
  Show(bodypaintPanel, true);
  StartCoroutine(ShowButtons());
  PlayClickSound();
}

// Mirrors HideButtons: the main menu group climbs to 1 and the other follows it. The camera needs
// no step here, as OnBackCarView has already switched it.
Routine CarsSelection::ShowButtons() {
  while (mainMenuBtnsVanvas && mainMenuBtnsVanvas->alpha() != 1) {
    mainMenuBtnsVanvas->SetAlpha(mainMenuBtnsVanvas->alpha() + kFadeStep);
    if (CanvasGroup* g = carSelectionBtnsCanvas.get()) g->SetAlpha(mainMenuBtnsVanvas->alpha());
    co_await WaitForSeconds{kFadeInterval};
  }
}

// ---------------------------------------------------------------- camera and small helpers

void CarsSelection::CameraToAnimator() {
  if (Animator* a = CameraAnimator()) a->SetEnabled(true);
  if (CameraRotate* orbit = FreeOrbit()) orbit->SetEnabled(false);
  if (CameraRotationModified* orbit = GarageOrbit()) orbit->SetEnabled(false);
}

// Null when the camera or its animator is missing, so callers test the result. The two orbit
// getters below behave alike.
Animator* CarsSelection::CameraAnimator() const {
  GameObject* cam = mainCamera.get();
  return cam ? cam->GetComponent<Animator>() : nullptr;
}
CameraRotate* CarsSelection::FreeOrbit() const {
  GameObject* cam = mainCamera.get();
  return cam ? cam->GetComponent<CameraRotate>() : nullptr;
}
CameraRotationModified* CarsSelection::GarageOrbit() const {
  GameObject* cam = mainCamera.get();
  return cam ? cam->GetComponent<CameraRotationModified>() : nullptr;
}

void CarsSelection::SetCameraBool(const std::string& parameter, bool value) const {
  if (Animator* a = CameraAnimator()) a->SetBool(parameter, value);
}

// Looked up on each call and not kept, because SpawnVehicle replaces the car and a kept pointer
// would refer to the old one.
CarController* CarsSelection::CurrentController() const {
  GameObject* car = currentCar.get();
  return car ? car->GetComponent<CarController>() : nullptr;
}

ModicationApplier* CarsSelection::CurrentApplier() const {
  GameObject* car = currentCar.get();
  return car ? car->GetComponent<ModicationApplier>() : nullptr;
}

std::string CarsSelection::CurrentCarName() const {
  GameObject* car = currentCar.get();
  return car ? car->name() : std::string();
}

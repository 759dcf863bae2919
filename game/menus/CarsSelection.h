/*
 * Declares the record of one car and the component that shows and sells the cars. The scene fills
 * the public fields, and methods work on the car at selectedIndex, an index into vehicles. The
 * static indices are also read by the part components on the car models, which is how a preview
 * made here reaches them. Routines and delayed calls write to the fields over several frames, so
 * state they use is kept in members.
 */
#pragma once
// The car showroom of the main menu: one car at a time from its records, its lock state
// and unlock (coins, a rewarded video, distance driven), selection for the world, and the
// customisation of parts (CarsSelectionParts.cpp), colours (CarsSelectionColors.cpp),
// suspension and camera presets (CarsSelectionCustomization.cpp).
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

// Pointers, references and Ref are enough for these, so a declaration will do; Prefab and Color
// are held by value and need their full types.
class Animator;
class AudioSource;
class Camera;
class CameraRotate;
class CameraRotationModified;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class PlayVideoAd;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class CarController;
class ModicationApplier;
struct PartKind;

// One car's data. Its position in vehicles is its identity: ownership, stored parts, the selected
// car and the special cases for single cars go by that number, so moving a record would give its
// unlocks to another car.
struct VehicleComponents {
  // The model's name begins the keys for stored paint and suspension, so renaming it loses what a
  // player saved.
  Prefab vehicleModels;
  std::string carLogo;
  std::string carName, carType, driveType;
  // Shown as a percentage, not in kilograms.
  int weight = 0;
  int hoursePower = 0;
  int CartopSpeed = 0;
  // Shown with one decimal, so 3.5 reads "3.5 SEC".
  float speedtime = 0;
  int vehiclesPrice = 0;
  // Values for the bars in this order: speed, brake, handling, power.
  std::array<int, 4> attributes{};
  // Compared as exact text with D, A, S, C, E and B; any other value leaves the six class toggles
  // off.
  std::string vehicleClass;
};

class CarsSelection : public Behaviour {
 public:
  static inline Ref<CarsSelection> Instance;
  // The car on display, which may be locked. It can differ from the stored selection until
  // SelectVehicle or PurchaseCharacter writes it.
  static inline int selectedIndex = 0;
  // The parts being previewed. The Change methods of the part components read them, so they must
  // be set before those run.
  static inline int rim_index = 0;
  static inline int spoiler_index = 0;
  static inline int LicensePlate_index = 0;

  CarsSelection();

  std::vector<VehicleComponents> vehicles;
  // Replaced by SpawnVehicle, and null when the index or the model is missing; fetch it anew after
  // any spawn.
  Ref<GameObject> currentCar;

  Ref<GameObject> mainCamera;
  Ref<GameObject> mainMenuPanel, garagePanel, customizationPanel, statsPanel, customizationButtonPanel, togglesObjects;
  // The last three are the ways to unlock a car: a locked car shows one of them, an owned car
  // none.
  Ref<GameObject> carSelectbtn, leftBtn, rightBtn, carBuyBtn, carRewardedVideobtn, unlockOnDistance;
  Ref<Text> carNameDisplay, carIndexDisplay, carType, carWeight, carPower, topSpeed, speedtime, wheelType, cashRequired,
      showPercentage, showTravedDistance;
  Ref<Image> displayCarLogo, filldistancebar;
  Ref<Slider> speed, brake, handling, power;
  Ref<Toggle> dClass, aClass, sClass, cClass, eClass, bClass;
  // The first group leads both fades and the second copies its alpha, so without the first neither
  // fades.
  Ref<CanvasGroup> mainMenuBtnsVanvas, carSelectionBtnsCanvas;
  Ref<GameObject> purchasedSuccessfulyText, LowCashText, fadeinOutPanel;
  Ref<AudioSource> clickSound;
  Ref<PlayVideoAd> PlayVideoAd_Instance;
  // Running values of the count-ups. CountUp writes through pointers to them, so they have to be
  // members and not locals.
  float currentweight = 0, currentpower = 0, currentspeed = 0;
  // Written by ClassType and kept between calls, so asking for a class without cars shows the
  // previous pick again.
  int cn = 0;
  // While set, Start overwrites the stored coins with freeCoins each time the showroom opens.
  bool isTestingfreeCoins = false;
  int freeCoins = 20000;

  // ---- parts
  std::vector<Ref<GameObject>> rimsBtn, spoilersBtn, LicensePlatesBtn;
  std::vector<int> rimPrice, spoilerPrice, LicensePlatePrice;
  Ref<Text> rimpriceText, spoilerpriceText, LicensePlatepriceText;
  Ref<GameObject> rimPurchasedBtns, spoilerPurchasedBtns, LicensePlatePurchasedBtns;
  Ref<GameObject> rimApplyBtn, spoilerApplyBtn, LicensePlateApplyBtn;
  Ref<Scrollbar> rimScroll, spoilerScroll, LicensePlateScroll;
  int lockedrim = 0, lockedSpoiler = 0, lockedLicensePlates = 0;

  // ---- colours
  std::vector<Material*> bodyMaterials;
  // bodyDefaultColor goes by car index, and bodyColorImage below holds the picture for the same
  // position.
  std::vector<Ref<GameObject>> bodyPaintBtns, bodyDefaultColor;
  std::vector<std::string> bodyColorImage;
  std::vector<Color> tintColors, rimColors, neonColors;
  Material* glassMaterial = nullptr;
  Material* rimMaterial = nullptr;
  Material* neonMaterial = nullptr;
  Ref<Text> bodyPaintpriceText, tintPriceText, RimColorPriceText, neonPriceText;
  Ref<GameObject> bodyPaintPurchasedBtns, buyTintBtns, buyRimColorBtns, buyNeonBtns;
  Ref<GameObject> bodyPaintApplyBtn, applyTintBtn, applyRimColorBtn, applyNeonBtn;
  Ref<Scrollbar> bodyPaintScroll, tintBtnsScroll, rimColorBtnsScroll, neonBtnsScroll;
  int currentbodyPaintPrice = 0, currentTintPrice = 0, currentRimColorPrice = 0, currentNeonPrice = 0;
  std::string currentColorString, currentTintString, currentRimColorString, currentNeonString;
  Color applyBodyColor, applyTintColor, applyRimColor, applyNeonColor;
  int tintindex = 0, rimcolorindex = 0, neonindex = 0;

  // ---- customisation panels and suspension
  Ref<Toggle> bodypaint_T, tint_T, rim_T, rimColor_T, spoiler_T, suspension_T, numberplate_T, neon_T;
  Ref<GameObject> bodypaintPanel, tintPanel, rimPanel, rimColorPanel, spoilerPanel, licensePlatePanel, suspensionPanel,
      neonlightPanel;
  Ref<GameObject> suspensionBuyBtn, suspensionSaveBtn;
  Ref<Slider> camberScroll, distancescroll;
  // Cleared when the garage is opened.
  bool isPressed = false;

  void Awake() override;
  void Start() override;

  // ---- showroom
  void SpawnVehicle(int index);
  // Call this after a change of ownership, because the buttons do not follow the stored flags by
  // themselves.
  void UpdateValue();
  void NextVehicle();
  void PreviousVehicle();
  void SelectVehicle();
  void PurchaseCharacter();
  // Shows the last car in the list with this class.
  void ClassType(const std::string& vehicleClass);
  void RateUsReward();
  void WatchVideoToUnlockCars();
  void OnTouchCar();
  void OnBackCarView();
  void OnClickGarage();
  void HideText();
  void PlayClickSound();
  // Car i is owned: car 0 always, any other by its flag.
  static bool IsOwned(int index);
  // Owns car `index`; "CarsCollected" counts only a car that was not owned before.
  static void GrantCar(int index);
  // The customise button on the car on display (its fifth child); null without one.
  GameObject* CustomiseButton() const;
  void ShowCustomiseButton(bool on) const;

  // Ends by giving the camera to the free orbit, so that view starts only when the buttons have
  // gone.
  Routine HideButtons();
  Routine ShowButtons();
  // `value` must outlive the routine, which writes to it over many frames. The label is taken by
  // value for the same reason.
  Routine CountUp(float* value, float target, Ref<Text> label);

  // ---- parts
  void OnChangeRim(int index);
  void ApplyRim();
  void Buy_Rim();
  void OnChangeSpoiler(int index);
  void ApplySpoiler();
  void Buy_Spoiler();
  void OnChangeLicensePlates(int index);
  void ApplyLicensePlates();
  void Buy_LicensePlate();
  void WatchVideoToUnlockParts();
  // Every part component in the scene shows its stored part.
  static void ShowStoredParts();

  // ---- colours
  void ChangeTintColor(const Color& color);
  void ChangeRimColor(const Color& color);
  void ChangeNeonColor(const Color& color);
  void ChangeChassisColor(const Color& color);
  void BuyTintColor();
  void BuyRimColor();
  void BuyNeonColor();
  void BuyBodyColor();
  void ApplyTintColor();
  void ApplyRimColor();
  void ApplyNeonColor();
  void ApplyBodyColor();
  void OnClickBodyColorChange(const std::string& code);
  void WatchVideoToUnlockColors();
  // Glass, neon and rim materials take the stored palette entries of the shown car.
  void ApplyStoredPalettes();
  void HideBodyPaintMarks();
  // The name of the car on display, empty without one.
  std::string CurrentCarName() const;

  // ---- customisation and suspension
  void OnClickRims();
  void OnClickRimsPaint();
  void OnClickSpoiler();
  void OnClickBodyPaint();
  void OnClickTint();
  void OnClickLicensePlate();
  void OnClickNeonLight();
  void OnClickSuspension();
  void CustomizationCameraActive();
  void OnclickPanelOn(GameObject* panel);
  void UpdateCarCustomization();
  void SaveSuspensionData();
  void CheckSuspensionUnlockStatus();
  void SetFrontCambersBySlider(Slider* slider);
  void SetRearCambersBySlider(Slider* slider);
  void SetFrontSuspensionDistancesBySlider(Slider* slider);
  void SetRearSuspensionDistancesBySlider(Slider* slider);
  void OnPress(bool value);

  // Called by name.
  void SoundActive();

 private:
  // Expects an index inside vehicles.
  void ShowLockState(int i);
  void ShowDistanceProgress(int i, float target);
  // Shows the select button even for a locked car, so UpdateValue has to follow.
  void BackToShowroomButtons();
  void CameraToAnimator();
  void SetCameraBool(const std::string& parameter, bool value) const;
  void PlayIntro(const Ref<GameObject>& go) const;
  void ShowPrice(const Ref<Text>& label, const std::vector<int>& prices, int index);
  bool PriceOf(const std::vector<int>& prices, int index, int& price);
  void PreviewPart(const PartKind& kind, int index, const std::vector<int>& prices, const Ref<Text>& label,
                   const Ref<GameObject>& buyGroup, const Ref<GameObject>& applyBtn);
  void ApplyPart(const PartKind& kind, int index, const std::vector<Ref<GameObject>>& buttons);
  bool BuyPart(const PartKind& kind, int locked, int previewed, const std::vector<int>& prices,
               const std::vector<Ref<GameObject>>& buttons, const Ref<GameObject>& buyGroup,
               const Ref<GameObject>& applyBtn);
  void PreviewColor(Material* material, const Color& color, const char* ownedKind, const char* selectedKind,
                    std::string& currentText, Color& applied, const Ref<GameObject>& buyGroup,
                    const Ref<GameObject>& applyBtn, const char* ownedLog);
  void BuyColor(const char* ownedKind, const std::string& currentText, int price, const Ref<GameObject>& buyGroup,
                const Ref<GameObject>& applyBtn);
  void SetPreset(int target, float distanceSpeed, float xDeg, float yDeg, float ymin, float ymax, float xmin,
                 float xmax, float distance, float zoomMin, float zoomMax);
  // Needs the new car in currentCar with its final name, as the keys are built from it.
  void ApplyStoredLook();
  CarController* CurrentController() const;
  ModicationApplier* CurrentApplier() const;
  CameraRotate* FreeOrbit() const;
  CameraRotationModified* GarageOrbit() const;
  Animator* CameraAnimator() const;
  // Handles from the last UpdateValue, kept so that the next one can stop them before it starts
  // its own.
  std::vector<CoroutineHandle> countUps_;
  bool partPriceOutOfRangeLogged_ = false;
};

// Palette entry `index`, entry 0 when outside; false for an empty palette.
bool PaletteColor(const std::vector<Color>& palette, int index, Color& out);

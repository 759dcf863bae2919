/*
 * Builds the garage and the customisation screens around one CarsSelection component, and turns
 * the player car designs into the records it shows. BuildShowroom is the way in; it takes panels,
 * click sound and camera from the manager, so those must exist first. Buttons, toggles and sliders
 * call the component through member pointers, and the helpers write what they create back into its
 * fields. Items, prices and colours are matched by position, so lists that belong together must
 * keep the same length and order. Paint, tint, rim colour and neon share one panel builder, while
 * rims, spoilers and plates share another.
 */
#include "scenes/MainMenuShowroom.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "game/menus/CarParts.h"
#include "game/menus/CarsSelection.h"
#include "game/menus/ColorSwatches.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/ModicationApplier.h"
#include "game/menus/ShowroomCameras.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Renderer.h"
#include "platform/packages/carphysics/CarController.h"
#include "platform/packages/panelanimation/PanelAnimation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "scenes/PlayerCarTable.h"
#include "scenes/SceneBuilding.h"

namespace scenes {
namespace {
using Showroom = CarsSelection;

// Framing points of the garage camera, by preset: body, rims, spoiler, plate, glass, neon.
const Vector3 kFramingPoints[] = {{0, 0.8f, 0}, {0.9f, 0.35f, 1.3f}, {0, 1.3f, -2}, {0, 0.5f, -2.2f}, {0, 1.3f, 0.3f},
                                  {0, 0.1f, 0}};
// Indexed by part number: rim 0 is free and rim 3 costs 4000. The three price lists must be as
// long as the counts passed to PartPanel, which are 4, 3 and 3.
const std::vector<int> kRimPrices = {0, 1500, 2500, 4000};
const std::vector<int> kSpoilerPrices = {1000, 2000, 3000};
const std::vector<int> kPlatePrices = {0, 500, 800};
// The fourth number is the alpha, so these tints stay partly see-through. The list feeds both the
// swatches and the component's tintColors, which keeps swatch k and colour k the same.
const std::vector<Color> kTints = {{0.1f, 0.1f, 0.1f, 0.6f}, {0.05f, 0.2f, 0.05f, 0.6f}, {0.6431372f, 0.1f, 0.1f, 0.6f},
                                   {0.1f, 0.1f, 0.5f, 0.6f}, {0.5f, 0.4f, 0, 0.6f}};
const std::vector<Color> kRimColors = {{0.75f, 0.75f, 0.75f}, {0.1f, 0.1f, 0.1f}, {1, 0.84f, 0}, {1, 0, 0}, {0, 0.4f, 1}};
const std::vector<Color> kNeonColors = {{0, 0.9f, 1}, {1, 0, 0.8f}, {0, 1, 0.2f}, {1, 0.3f, 0}, {0.6f, 0, 1}};
// Paints offered for all cars. A car's own factory paint is not in this list but is added from its
// design.
const std::vector<Color> kPaints = {{1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0.1f, 0.3f, 0.9f}, {0, 0.6f, 0.2f}, {1, 0.5f, 0}};
// Swatch k costs this times k; the first of each kind is free.
constexpr int kSwatchPriceStep = 500;
// The customise button over the car, in metres.
const Vector3 kCustomiseButtonAt{0, 1.8f, 0};
const Vector2 kCustomiseButtonSize{1.2f, 0.5f};

// Floats over the car, seen through the menu camera.
void CustomiseButton(GameObject& car, ModicationApplier& applier) {
  // Parented to the car and placed in local coordinates, so the button moves with the car.
  GameObject* holder = build::Object("CustomizeButton", &car);
  holder->transform().SetLocalPosition(kCustomiseButtonAt);
  auto* canvas = holder->AddComponent<Canvas>();
  // World space makes the canvas an object in the scene, so the size given below is measured in
  // scene units and not in pixels.
  canvas->renderMode = RenderMode::WorldSpace;
  holder->AddComponent<RectTransform>()->sizeDelta = kCustomiseButtonSize;
  Button* b = build::ButtonFor("OnClickCustomization", holder, &applier, &ModicationApplier::OnClickCustomization);
  // Stretched from corner to corner, so the clickable area fills the whole small canvas.
  b->gameObject().AddComponent<RectTransform>()->Stretch({0, 0}, {1, 1});
}

// A showroom car: the look the world's car also wears, the customise button as its fifth
// child, and a car controller for the suspension (parked: the showroom car never drives).
Prefab ShowroomCar(const PlayerCarDesign& d) {
  // The design is captured by value, because the function runs when the prefab is instantiated and
  // must not depend on the caller's reference.
  return Prefab{d.name, [d](GameObject& root) {
                  GameObject* body = CarLook(root, d, false);
                  auto* applier = root.AddComponent<ModicationApplier>();
                  applier->bodyRenderer = body->GetComponent<MeshRenderer>();
                  applier->bodyColor = d.paint;
                  applier->carBodyTexture = Texture{std::string(d.name) + "Clean"};
                  // Comes after CarLook and before BuildCar because the button's place among the
                  // car's children counts. Adding a child to the root ahead of this call would
                  // shift it.
                  CustomiseButton(root, *applier);
                  CarController* car = BuildCar(root, d.tuning);
                  // Disabling the controller stops its updates, and a kinematic body is not moved
                  // by gravity or forces. Together they keep the displayed car where it was put.
                  car->SetEnabled(false);
                  if (auto* rb = root.GetComponent<Rigidbody>()) rb->SetIsKinematic(true);
                }};
}

// Derives the figures on the stats panel from the same tuning that the car is built with, so a
// change of tuning changes the display too. The casts to int drop the fraction.
VehicleComponents Record(const PlayerCarDesign& d) {
  VehicleComponents v;
  v.vehicleModels = ShowroomCar(d);
  v.carLogo = std::string("Logo_") + d.name;
  v.carName = d.carName;
  v.carType = d.carType;
  v.driveType = d.driveType;
  // A mass of 1600 is shown as 64.
  v.weight = static_cast<int>(d.tuning.mass / 25);
  v.hoursePower = static_cast<int>(d.tuning.maxEngineTorque * 1.1f);
  v.CartopSpeed = static_cast<int>(d.tuning.topSpeed);
  // Rounding before the division by ten leaves one decimal: mass 1600 and torque 400 give 4 * 13 =
  // 52, then 5.2. The torque must not be zero.
  v.speedtime = std::round(d.tuning.mass / d.tuning.maxEngineTorque * 13) / 10;
  v.vehiclesPrice = d.vehiclesPrice;
  // Brings four figures into the 0 to 100 range of the stats bars. A top speed of 250 gives 78, a
  // grip of 1 gives 70 and 60, and a torque of 400 gives 57. A grip of 2 would give 100 and 120,
  // and the clamp cuts the latter to 100.
  v.attributes = {Mathf::Clamp(static_cast<int>(d.tuning.topSpeed / 3.2f), 0, 100),
                  Mathf::Clamp(static_cast<int>(40 + d.tuning.grip * 30), 0, 100),
                  Mathf::Clamp(static_cast<int>(d.tuning.grip * 60), 0, 100),
                  Mathf::Clamp(static_cast<int>(d.tuning.maxEngineTorque / 7), 0, 100)};
  v.vehicleClass = d.vehicleClass;
  return v;
}

// The showroom's fields hold game objects, not buttons, so that a whole button can be shown or
// hidden.
GameObject* ButtonOf(Button* b) { return &b->gameObject(); }

// A button group that slides in when offered.
GameObject* Group(const std::string& name, GameObject* parent) {
  GameObject* go = build::Panel(name, parent, false);
  go->AddComponent<PanelAnimation>();
  return go;
}

Scrollbar* Scroll(const std::string& name, GameObject* parent) {
  GameObject* go = build::Object(name, parent);
  go->AddComponent<Image>();
  return go->AddComponent<Scrollbar>();
}

// Uses a slider as a gauge: with interactable off the player cannot drag it, but code can still
// set its value.
Slider* Bar(const std::string& name, GameObject* parent, float max) {
  GameObject* go = build::Object(name, parent);
  go->AddComponent<Image>();
  auto* s = go->AddComponent<Slider>();
  s->maxValue = max;
  s->interactable = false;
  return s;
}

// A button with a lock mark (child 0) and a selection mark (child 1).
GameObject* Marked(const std::string& name, GameObject* parent) {
  // The lock mark starts visible and the selection mark hidden. Both are addressed by position, so
  // new children belong after them.
  GameObject* go = build::Object(name, parent);
  build::Object("lock", go);
  build::Object("selected", go, false);
  go->AddComponent<Image>();
  return go;
}

// Wires the car browsing and buying controls and stores them in the showroom, which needs the
// references to show or hide them later.
void BuildGarageButtons(Showroom& s, GameObject* garage) {
  s.carSelectbtn = ButtonOf(build::ButtonFor("SelectVehicle", garage, &s, &Showroom::SelectVehicle));
  s.leftBtn = ButtonOf(build::ButtonFor("PreviousVehicle", garage, &s, &Showroom::PreviousVehicle));
  s.rightBtn = ButtonOf(build::ButtonFor("NextVehicle", garage, &s, &Showroom::NextVehicle));
  s.carBuyBtn = ButtonOf(build::ButtonFor("PurchaseCharacter", garage, &s, &Showroom::PurchaseCharacter));
  s.carRewardedVideobtn =
      ButtonOf(build::ButtonFor("WatchVideoToUnlockCars", garage, &s, &Showroom::WatchVideoToUnlockCars));
  build::ButtonFor("OnTouchCar", garage, &s, &Showroom::OnTouchCar);
  build::ButtonFor("OnClickGarage", garage, &s, &Showroom::OnClickGarage);
  s.cashRequired = build::Label("cashRequired", garage, "");

  // A hidden group for cars earned by driving; its texts and bar are children, so switching the
  // group on or off covers them together.
  GameObject* distance = build::Panel("unlockOnDistance", garage, false);
  s.unlockOnDistance = distance;
  s.showPercentage = build::Label("showPercentage", distance, "");
  s.showTravedDistance = build::Label("showTravedDistance", distance, "");
  s.filldistancebar = build::Object("filldistancebar", distance)->AddComponent<Image>();

  // Both messages are complete panels that start hidden, so showing one takes no more than
  // activating it.
  s.LowCashText = build::Panel("LowCashText", garage, false);
  build::Label("Message", s.LowCashText.get(), "Not enough coins!");
  s.purchasedSuccessfulyText = build::Panel("purchasedSuccessfulyText", garage, false);
  build::Label("Message", s.purchasedSuccessfulyText.get(), "Purchased!");

  GameObject* classes = build::Panel("togglesObjects", garage);
  s.togglesObjects = classes;
  // The table holds the addresses of the fields, so the loop can fill the right one. The letter
  // names the object and is also the argument to ClassType.
  const std::pair<const char*, Ref<Toggle>*> toggles[] = {{"D", &s.dClass}, {"A", &s.aClass}, {"S", &s.sClass},
                                                          {"C", &s.cClass}, {"E", &s.eClass}, {"B", &s.bClass}};
  for (auto& [name, field] : toggles) {
    auto* t = build::Object(std::string(name) + "Class", classes)->AddComponent<Toggle>();
    t->gameObject().AddComponent<Image>();
    // The letter is copied into a string owned by the listener. Moving from one class to another
    // changes two toggles, but the one going off is ignored, so ClassType runs for the newly
    // chosen class alone.
    t->onValueChanged.AddListener([ref = Ref<Showroom>(&s), cls = std::string(name)](bool on) {
      if (Showroom* room = ref.get(); room && on) room->ClassType(cls);
    });
    *field = t;
  }
  // One CanvasGroup on the garage panel lets its controls be faded or blocked together.
  s.carSelectionBtnsCanvas = garage->AddComponent<CanvasGroup>();
}

void BuildStats(Showroom& s, GameObject* canvas) {
  GameObject* stats = build::Panel("statsPanel", canvas, false);
  s.statsPanel = stats;
  s.carNameDisplay = build::Label("carNameDisplay", stats, "");
  s.carIndexDisplay = build::Label("carIndexDisplay", stats, "");
  s.carType = build::Label("carType", stats, "");
  s.carWeight = build::Label("carWeight", stats, "");
  s.carPower = build::Label("carPower", stats, "");
  s.topSpeed = build::Label("topSpeed", stats, "");
  s.speedtime = build::Label("speedtime", stats, "");
  s.wheelType = build::Label("wheelType", stats, "");
  s.displayCarLogo = build::Object("displayCarLogo", stats)->AddComponent<Image>();
  // The maximum of 100 is the upper end of the clamp in Record, so a full bar stands for a clamped
  // value.
  s.speed = Bar("speed", stats, 100);
  s.brake = Bar("brake", stats, 100);
  s.handling = Bar("handling", stats, 100);
  s.power = Bar("power", stats, 100);
}

// ---------------------------------------------------------------- parts

struct PartPanelFields {
  const char* kind;  // "Rim", "Spoiler", "LicensePlate"
  void (Showroom::*preview)(int);
  void (Showroom::*buy)();
  void (Showroom::*apply)();
  const char* previewName;
  const char* buyName;
  const char* applyName;
};

template <class ButtonKind>
GameObject* PartPanel(Showroom& s, GameObject* parent, const std::string& panelName, const PartPanelFields& f,
                      int count, std::vector<Ref<GameObject>>& buttons, Ref<Text>& priceText,
                      Ref<GameObject>& buyGroup, Ref<GameObject>& applyBtn, Ref<Scrollbar>& scroll) {
  // Creates the hidden panel for one kind of part, then reports the pieces through the reference
  // parameters, which are the showroom's own fields. The template argument is the component that
  // carries the part's number on its button.
  GameObject* panel = build::Panel(panelName, parent, false);
  for (int k = 0; k < count; ++k) {
    GameObject* b = Marked(std::string(f.previewName) + "(" + std::to_string(k) + ")", panel);
    b->AddComponent<ButtonKind>()->buttonIndex = k;
    // Copies the member pointer out of f, because the callers pass f as a temporary that is gone
    // once the panel is built. Button 2 of the rims thus calls OnChangeRim(2) whenever it is
    // clicked.
    b->AddComponent<Button>()->onClick.AddListener([ref = Ref<Showroom>(&s), fn = f.preview, k] {
      if (Showroom* room = ref.get()) (room->*fn)(k);
    });
    // Added in order, so the button's place in the list equals its part number and its place in
    // the price list.
    buttons.emplace_back(b);
  }
  // Buying and watching a video are two ways to the same part, so they share one hidden group and
  // appear together.
  GameObject* buy = Group(std::string(f.kind) + "PurchasedBtns", panel);
  build::ButtonFor(f.buyName, buy, &s, f.buy);
  build::ButtonFor("WatchVideoToUnlockParts", buy, &s, &Showroom::WatchVideoToUnlockParts);
  priceText = build::Label(std::string(f.kind) + "priceText", buy, "");
  buyGroup = buy;
  GameObject* apply = build::Object(std::string(f.kind) + "ApplyBtn", panel, false);
  apply->AddComponent<PanelAnimation>();
  build::ButtonFor(f.applyName, apply, &s, f.apply);
  applyBtn = apply;
  scroll = Scroll(std::string(f.kind) + "Scroll", panel);
  // The panel's switch component is given the buy group and the apply button, the two controls
  // that both start hidden.
  auto* switches = panel->AddComponent<CustomizationPanelSwitches>();
  switches->buyButton = buy;
  switches->ApplyButton = apply;
  return panel;
}

// ---------------------------------------------------------------- colours

template <class Swatch>
void PaletteSwatches(GameObject* panel, const char* name, const std::vector<Color>& palette,
                     Color Swatch::*field) {
  // The colour is written through a member pointer because the swatch types name that field
  // differently, for example pickedMirrorColor for glass and pickedRimColor for rims.
  for (size_t k = 0; k < palette.size(); ++k) {
    GameObject* go = Marked(std::string(name) + "(" + std::to_string(k) + ")", panel);
    auto* swatch = go->AddComponent<Swatch>();
    swatch->*field = palette[k];
    swatch->index = static_cast<int>(k);
    // Swatch 0 costs 0 and swatch 3 costs 1500.
    swatch->colorPrice = static_cast<int>(k) * kSwatchPriceStep;
    // The click goes to the swatch's own component, which carries the colour, index and price set
    // above, so nothing else has to be captured.
    go->AddComponent<Button>()->onClick.AddListener([ref = Ref<Swatch>(swatch)] {
      if (Swatch* sw = ref.get()) sw->OnClick();
    });
  }
}

// Spells out every object name, unlike PartPanelFields, because these names share no pattern:
// "buyTintBtns" beside "bodyPaintPurchasedBtns".
struct ColorPanelFields {
  const char* panelName;
  const char* buyName;
  void (Showroom::*buy)();
  const char* applyName;
  void (Showroom::*apply)();
  const char* buyGroupName;
  const char* applyBtnName;
  const char* priceName;
  const char* scrollName;
};

// Builds the frame common to the four colour panels, with buy group, apply button and scrollbar,
// and returns it without swatches. The caller adds those, since body paint needs a different set
// from the others.
GameObject* ColorPanel(Showroom& s, GameObject* parent, const ColorPanelFields& f, Ref<Text>& price,
                       Ref<GameObject>& buyGroup, Ref<GameObject>& applyBtn, Ref<Scrollbar>& scroll) {
  GameObject* panel = build::Panel(f.panelName, parent, false);
  GameObject* buy = Group(f.buyGroupName, panel);
  build::ButtonFor(f.buyName, buy, &s, f.buy);
  build::ButtonFor("WatchVideoToUnlockColors", buy, &s, &Showroom::WatchVideoToUnlockColors);
  price = build::Label(f.priceName, buy, "");
  buyGroup = buy;
  GameObject* apply = build::Object(f.applyBtnName, panel, false);
  apply->AddComponent<PanelAnimation>();
  build::ButtonFor(f.applyName, apply, &s, f.apply);
  applyBtn = apply;
  scroll = Scroll(f.scrollName, panel);
  auto* switches = panel->AddComponent<CustomizationPanelSwitches>();
  switches->buyButton = buy;
  switches->ApplyButton = apply;
  return panel;
}

// Adds two sets of swatches to one panel: the paints on sale, then one factory paint per car. They
// go into separate lists, because the index counts paints in the first and cars in the second.
void BodyPaintSwatches(Showroom& s, GameObject* panel) {
  for (size_t k = 0; k < kPaints.size(); ++k) {
    GameObject* go = Marked("ColorsButton(" + std::to_string(k) + ")", panel);
    auto* swatch = go->AddComponent<ColorsButton>();
    swatch->pickedColor = kPaints[k];
    swatch->index = static_cast<int>(k);
    swatch->colorPrice = static_cast<int>(k) * kSwatchPriceStep;
    go->AddComponent<Button>()->onClick.AddListener([ref = Ref<ColorsButton>(swatch)] {
      if (ColorsButton* sw = ref.get()) sw->OnClick();
    });
    s.bodyPaintBtns.emplace_back(go);
  }
  // Each car's factory paint, free, shown for its own car only.
  const auto& cars = PlayerCarDesigns();
  // Walks the designs in the same order as BuildShowroom does for the vehicles, so entry k of the
  // three lists filled here belongs to vehicle k.
  for (size_t k = 0; k < cars.size(); ++k) {
    GameObject* go = Marked("bodyDefaultColor(" + std::to_string(k) + ")", panel);
    auto* swatch = go->AddComponent<ColorsButton>();
    swatch->pickedColor = cars[k].paint;
    swatch->index = static_cast<int>(k);
    // This is the number of the car, not of a paint.
    go->AddComponent<Button>()->onClick.AddListener([ref = Ref<ColorsButton>(swatch)] {
      if (ColorsButton* sw = ref.get()) sw->OnClick();
    });
    s.bodyDefaultColor.emplace_back(go);
    s.bodyColorImage.push_back(std::string("Paint_") + cars[k].name);
    // Looked up by the material name made from the car's design, with the factory paint as its
    // colour.
    s.bodyMaterials.push_back(Material::Shared(BodyMaterialName(cars[k]), cars[k].paint));
  }
}

// ---------------------------------------------------------------- suspension

void SuspensionSlider(Showroom& s, GameObject* panel, const std::string& name, Ref<Slider>& field, float max,
                      void (Showroom::*front)(Slider*), void (Showroom::*rear)(Slider*)) {
  // One slider drives both axles: a movement calls the front setter and then the rear one. They
  // are passed the slider itself, not the new value, so the listener ignores its float argument.
  GameObject* go = build::Object(name, panel);
  go->AddComponent<Image>();
  auto* slider = go->AddComponent<Slider>();
  slider->maxValue = max;
  slider->onValueChanged.AddListener([ref = Ref<Showroom>(&s), sl = Ref<Slider>(slider), front, rear](float) {
    if (Showroom* room = ref.get()) {
      (room->*front)(sl.get());
      (room->*rear)(sl.get());
    }
  });
  // Reports the start and end of a touch as well as the movement, so the showroom can tell when a
  // slider is being held.
  auto* trigger = go->AddComponent<EventTrigger>();
  trigger->onPointerDown.AddListener([ref = Ref<Showroom>(&s)] {
    if (Showroom* room = ref.get()) room->OnPress(true);
  });
  trigger->onPointerUp.AddListener([ref = Ref<Showroom>(&s)] {
    if (Showroom* room = ref.get()) room->OnPress(false);
  });
  field = slider;
}

// ---------------------------------------------------------------- the kind toggles

void KindToggle(Showroom& s, GameObject* parent, const std::string& name, Ref<Toggle>& field,
                void (Showroom::*preset)(), Ref<GameObject> Showroom::*panel) {
  // The panel is passed as a pointer to a field and not as an object. The toggles are made before
  // the kind panels, when those fields are still empty, so the field must be read at the moment of
  // the click.
  GameObject* go = build::Object(name, parent);
  go->AddComponent<Image>();
  auto* toggle = go->AddComponent<Toggle>();
  toggle->onValueChanged.AddListener([ref = Ref<Showroom>(&s), preset, panel](bool on) {
    Showroom* room = ref.get();
    // Choosing another kind also switches the old toggle off, and that event must not run the
    // preset or open the old panel.
    if (!room || !on) return;
    (room->*preset)();
    // Follows the preset call, and hands over whichever panel the field holds by now.
    room->OnclickPanelOn((room->*panel).get());
  });
  field = toggle;
}

// Creates the kind toggles first and the panels they open afterwards; this works because a toggle
// looks up its panel when used. Every panel filled in later must be stored in the field named in
// its KindToggle call, or the toggle would pass on a null panel.
void BuildCustomization(Showroom& s, GameObject* custom) {
  GameObject* kinds = build::Panel("customizationButtonPanel", custom);
  s.customizationButtonPanel = kinds;
  KindToggle(s, kinds, "bodypaint_T", s.bodypaint_T, &Showroom::OnClickBodyPaint, &Showroom::bodypaintPanel);
  KindToggle(s, kinds, "tint_T", s.tint_T, &Showroom::OnClickTint, &Showroom::tintPanel);
  KindToggle(s, kinds, "rim_T", s.rim_T, &Showroom::OnClickRims, &Showroom::rimPanel);
  KindToggle(s, kinds, "rimColor_T", s.rimColor_T, &Showroom::OnClickRimsPaint, &Showroom::rimColorPanel);
  KindToggle(s, kinds, "spoiler_T", s.spoiler_T, &Showroom::OnClickSpoiler, &Showroom::spoilerPanel);
  KindToggle(s, kinds, "suspension_T", s.suspension_T, &Showroom::OnClickSuspension, &Showroom::suspensionPanel);
  KindToggle(s, kinds, "numberplate_T", s.numberplate_T, &Showroom::OnClickLicensePlate,
             &Showroom::licensePlatePanel);
  KindToggle(s, kinds, "neon_T", s.neon_T, &Showroom::OnClickNeonLight, &Showroom::neonlightPanel);

  // The count of 4 matches the four entries of kRimPrices; the spoilers and plates below pass 3
  // for the same reason.
  s.rimPanel = PartPanel<WheelsButton>(
      s, custom, "rimPanel",
      {"rim", &Showroom::OnChangeRim, &Showroom::Buy_Rim, &Showroom::ApplyRim, "OnChangeRim", "Buy_Rim", "ApplyRim"}, 4,
      s.rimsBtn, s.rimpriceText, s.rimPurchasedBtns, s.rimApplyBtn, s.rimScroll);
  s.spoilerPanel = PartPanel<SpoilersButton>(s, custom, "spoilerPanel",
                                             {"spoiler", &Showroom::OnChangeSpoiler, &Showroom::Buy_Spoiler,
                                              &Showroom::ApplySpoiler, "OnChangeSpoiler", "Buy_Spoiler", "ApplySpoiler"},
                                             3, s.spoilersBtn, s.spoilerpriceText, s.spoilerPurchasedBtns,
                                             s.spoilerApplyBtn, s.spoilerScroll);
  s.licensePlatePanel = PartPanel<PlatesButtons>(
      s, custom, "licensePlatePanel",
      {"LicensePlate", &Showroom::OnChangeLicensePlates, &Showroom::Buy_LicensePlate, &Showroom::ApplyLicensePlates,
       "OnChangeLicensePlates", "Buy_LicensePlate", "ApplyLicensePlates"},
      3, s.LicensePlatesBtn, s.LicensePlatepriceText, s.LicensePlatePurchasedBtns, s.LicensePlateApplyBtn,
      s.LicensePlateScroll);
  s.rimPrice = kRimPrices;
  s.spoilerPrice = kSpoilerPrices;
  s.LicensePlatePrice = kPlatePrices;

  GameObject* body = ColorPanel(s, custom,
                                {"bodypaintPanel", "BuyBodyColor", &Showroom::BuyBodyColor, "ApplyBodyColor",
                                 &Showroom::ApplyBodyColor, "bodyPaintPurchasedBtns", "bodyPaintApplyBtn",
                                 "bodyPaintpriceText", "bodyPaintScroll"},
                                s.bodyPaintpriceText, s.bodyPaintPurchasedBtns, s.bodyPaintApplyBtn, s.bodyPaintScroll);
  // The colour panels are filled after ColorPanel returns, so the swatches come after the buy
  // group, apply button and scrollbar among the children.
  BodyPaintSwatches(s, body);
  s.bodypaintPanel = body;
  GameObject* tint = ColorPanel(s, custom,
                                {"tintPanel", "BuyTintColor", &Showroom::BuyTintColor, "ApplyTintColor",
                                 &Showroom::ApplyTintColor, "buyTintBtns", "applyTintBtn", "tintPriceText",
                                 "tintBtnsScroll"},
                                s.tintPriceText, s.buyTintBtns, s.applyTintBtn, s.tintBtnsScroll);
  PaletteSwatches<GlassColorButtons>(tint, "GlassColorButtons", kTints, &GlassColorButtons::pickedMirrorColor);
  s.tintPanel = tint;
  GameObject* rimColor = ColorPanel(s, custom,
                                    {"rimColorPanel", "BuyRimColor", &Showroom::BuyRimColor, "ApplyRimColor",
                                     &Showroom::ApplyRimColor, "buyRimColorBtns", "applyRimColorBtn",
                                     "RimColorPriceText", "rimColorBtnsScroll"},
                                    s.RimColorPriceText, s.buyRimColorBtns, s.applyRimColorBtn, s.rimColorBtnsScroll);
  PaletteSwatches<RimColorButtons>(rimColor, "RimColorButtons", kRimColors, &RimColorButtons::pickedRimColor);
  s.rimColorPanel = rimColor;
  GameObject* neon = ColorPanel(s, custom,
                                {"neonlightPanel", "BuyNeonColor", &Showroom::BuyNeonColor, "ApplyNeonColor",
                                 &Showroom::ApplyNeonColor, "buyNeonBtns", "applyNeonBtn", "neonPriceText",
                                 "neonBtnsScroll"},
                                s.neonPriceText, s.buyNeonBtns, s.applyNeonBtn, s.neonBtnsScroll);
  PaletteSwatches<NeonColorButtons>(neon, "NeonColorButtons", kNeonColors, &NeonColorButtons::pickedNeonColor);
  s.neonlightPanel = neon;
  // The same constants that coloured the swatches, so a saved index can be turned back into the
  // colour that was on the button.
  s.tintColors = kTints;
  s.rimColors = kRimColors;
  s.neonColors = kNeonColors;
  // Shared materials are fetched by name, so a colour change on one shows on whatever uses that
  // material.
  s.glassMaterial = Material::Shared(kGlassMaterial);
  s.rimMaterial = Material::Shared(kRimMaterial);
  s.neonMaterial = Material::Shared(kNeonMaterial);

  GameObject* suspension = build::Panel("suspensionPanel", custom, false);
  s.suspensionPanel = suspension;
  // The slider's range is the limit of the setting: camber goes up to 10 and the suspension
  // distance up to 0.4.
  SuspensionSlider(s, suspension, "camberScroll", s.camberScroll, 10, &Showroom::SetFrontCambersBySlider,
                   &Showroom::SetRearCambersBySlider);
  SuspensionSlider(s, suspension, "distancescroll", s.distancescroll, 0.4f,
                   &Showroom::SetFrontSuspensionDistancesBySlider, &Showroom::SetRearSuspensionDistancesBySlider);
  // A bare hidden object without a button component or listener; saving goes through the button
  // below.
  s.suspensionBuyBtn = build::Object("suspensionBuyBtn", suspension, false);
  s.suspensionSaveBtn = ButtonOf(build::ButtonFor("SaveSuspensionData", suspension, &s, &Showroom::SaveSuspensionData));

  // While a kind panel is open the car's customise button stays hidden.
  auto* hider = custom->AddComponent<CustomizationButtonDisabled>();
  hider->panel = kinds;
  s.fadeinOutPanel = build::Panel("showroomFade", custom, false);
}

// Places the menu camera and adds two orbit components to it. It relies on maincamera being set,
// as the pointer is used without a test, whereas a missing animator merely skips the extra
// parameter.
void BuildCameras(Showroom& s, MainMenuManager& menu) {
  GameObject* cam = menu.maincamera.get();
  cam->transform().SetPosition({0, 1.6f, -6.5f});
  cam->transform().LookAt({0, 0.8f, 0});
  if (Animator* animator = menu.MaincameraAnimator.get()) animator->AddBool("CarView");
  GameObject* points = build::Object("FramingPoints");
  auto* garageOrbit = cam->AddComponent<CameraRotationModified>();
  // The points are added in the order of kFramingPoints, so the preset number is the index into
  // targetObjects; 2, for example, frames the spoiler.
  for (size_t k = 0; k < std::size(kFramingPoints); ++k) {
    GameObject* p = build::Object("FramingPoint" + std::to_string(k), points);
    p->transform().SetPosition(kFramingPoints[k]);
    garageOrbit->targetObjects.emplace_back(p);
  }
  garageOrbit->rotateOnOff = 3;
  // Both orbits are on the same camera and start disabled, so neither moves it away from the
  // position set above.
  garageOrbit->SetEnabled(false);
  auto* freeOrbit = cam->AddComponent<CameraRotate>();
  GameObject* target = build::Object("Cam Target");
  // The same height the camera looks at above, and the same point as the first framing preset.
  target->transform().SetPosition({0, 0.8f, 0});
  freeOrbit->targetObject = target;
  freeOrbit->SetEnabled(false);
  s.mainCamera = cam;
}
}  // namespace

// Fills the garage and customisation panels that the manager already holds, so it must run after
// they, the main panel, the camera, the sounds and the top bar have been created. The vehicles are
// recorded before any control is built.
void BuildShowroom(MainMenuManager& menu, GameObject* canvas) {
  auto* s = build::Object("CarsSelection")->AddComponent<CarsSelection>();
  for (const PlayerCarDesign& d : PlayerCarDesigns()) s->vehicles.push_back(Record(d));
  s->mainMenuPanel = menu.mainPanel;
  s->garagePanel = menu.garagePanel;
  s->customizationPanel = menu.customizationPanel;
  s->clickSound = menu.clickSound;
  // Gives the top bar a CanvasGroup of its own, so it can be faded apart from the garage buttons.
  // Without a bar the field is left unset.
  if (GameObject* bar = menu.uperbar.get()) s->mainMenuBtnsVanvas = bar->AddComponent<CanvasGroup>();
  BuildGarageButtons(*s, menu.garagePanel.get());
  BuildStats(*s, canvas);
  GameObject* custom = menu.customizationPanel.get();
  BuildCustomization(*s, custom);
  // The customisation's many controls take the lower half of the screen, a band per panel.
  custom->AddComponent<RectTransform>()->Stretch({0, 0}, {1, kShowroomPanelsTop});
  // Called after BuildCustomization, when the panels have their controls, and after the stretch
  // above has fixed the area to be divided.
  build::LayOutControls(custom);
  // The way out of the car view, outside the faded button canvases.
  GameObject* carView = build::Panel("carViewPanel", canvas);
  // On a panel directly under the canvas, so it stays usable while the garage or customisation
  // panel is hidden.
  build::ButtonFor("OnBackCarView", carView, s, &Showroom::OnBackCarView);
  BuildCameras(*s, menu);
}
}  // namespace scenes

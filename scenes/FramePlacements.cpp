/*
 * Adds the supporting pieces of the startup, menu and world scenes: loading bars, store and advert
 * buttons, banners, the backdrop, camera clipping, buoys and marker arrows. The functions do not
 * build whole scenes; they attach components to panels, cameras and markers that the caller has
 * already made, so they have to run after those exist. Most placements just create objects and
 * fill in a component's fields, leaving the behaviour to that component. Two helpers, for
 * self-bound buttons and timed bars, keep the repeated parts the same.
 */
#include "scenes/FramePlacements.h"

#include "game/frame/AdPlacements.h"
#include "game/frame/CameraComponents.h"
#include "game/frame/EffectComponents.h"
#include "game/frame/InAppReviewManager.h"
#include "game/frame/MotionComponents.h"
#include "game/frame/NotificationsManagerAndroid.h"
#include "game/frame/ProgressComponents.h"
#include "game/frame/ReferencedTemplateLoader.h"
#include "game/frame/ShareGame.h"
#include "game/frame/StoreLinks.h"
#include "game/menus/MainMenuManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/ActivationEvents.h"
#include "platform/media/Camera.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/Material.h"
#include "platform/media/SpriteRenderer.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SettingsPanel.h"

namespace scenes {
namespace {
const char* const kMoreGamesAddress = "https://store.example/developer?id=citydrive";
const char* const kPromotedGames[] = {"https://store.example/apps/details?id=com.citydrive.parking",
                                      "https://store.example/apps/details?id=com.citydrive.racing",
                                      "https://store.example/apps/details?id=com.citydrive.billiards"};

// A button whose component binds its own click when the scene starts.
template <class T>
T* SelfBoundButton(const std::string& name, GameObject* parent) {
  // The Image and Button are added before T, so that T finds the Button on its own object when it
  // binds the click.
  GameObject* go = build::Object(name, parent);
  go->AddComponent<Image>();
  go->AddComponent<Button>();
  return go->AddComponent<T>();
}

// Cull distances of the world camera's layers (0 keeps the far plane): people and street
// furniture drop out well before the buildings do.
const struct {
  // Used as an index into the camera's list of distances, so it must be a valid layer number
  // there.
  int layer;
  const char* name;
  float distance;
} kWorldClipDistances[] = {{0, "Default", 0}, {9, "Buildings", 0}, {10, "Pedestrians", 120}, {25, "PlayerCar", 0},
                           {28, "StreetFurniture", 80}};

// The city skyline behind the menu's showroom, loaded in the background.
Prefab MenuBackdrop() {
  return Prefab{"CitySkylineBackdrop", [](GameObject& root) {
                  for (int i = 0; i < 5; ++i) {
                    // The blocks stand at x = -40, -20, 0, 20 and 40. Each is 14 wide, which
                    // leaves gaps of 6.
                    Vector3 at{-40.0f + 20.0f * static_cast<float>(i), 10, 80};
                    GameObject* block = build::Object("SkylineBlock" + std::to_string(i), &root);
                    block->transform().SetPosition(at);
                    // i % 3 varies the heights: 20, 26, 32, 20, 26. The centre stays at y = 10, so
                    // the lowest blocks span 0 to 20 and the tallest reaches from -6 to 26.
                    float height = 20 + 6.0f * static_cast<float>(i % 3);
                    block->AddComponent<MeshRenderer>()->bounds = {at, {14, height, 14}};
                  }
                }};
}

// Buoys along the harbour's quay, bobbing on the water at their own pace.
void HarbourBuoys() {
  GameObject* buoys = build::Object("HarbourBuoys");
  for (int i = 0; i < 4; ++i) {
    // The buoys stand in a row along z at 215, 235, 255 and 275.
    Vector3 at{310, -1.2f, 215.0f + 20.0f * static_cast<float>(i)};
    GameObject* buoy = build::Object("Buoy" + std::to_string(i), buoys);
    buoy->transform().SetPosition(at);
    buoy->AddComponent<MeshRenderer>()->bounds = {at, {1, 1.6f, 1}};
    buoy->AddComponent<Create_LOD_Group>();
    auto* bob = buoy->AddComponent<ObjectMovement>();
    bob->position = ObjectMovement::Axis::y;
    bob->distance = 0.4f;
    // Speeds run from 0.3 to 0.45 in steps of 0.05, so the buoys drift out of step instead of
    // moving as one.
    bob->speed = 0.3f + 0.05f * static_cast<float>(i);
  }
}

// A bar image and a "00%" text under `panel`, filled by a timed bar component.
template <class T>
void TimedBar(GameObject* panel) {
  // T must have the fields loadingBar and loadingText. The fill starts at 0 to agree with the
  // "00%" text.
  auto* bar = panel->AddComponent<T>();
  Image* fill = build::Object("loadingBar", panel)->AddComponent<Image>();
  fill->SetFillAmount(0);
  bar->loadingBar = fill;
  bar->loadingText = build::Label("loadingText", panel, "00%");
}
}  // namespace

void AddStartupFrameComponents(GameObject* loadingPanel) {
  build::Object("NotificationsManagerAndroid")->AddComponent<NotificationsManagerAndroid>();
  TimedBar<LoadingScene>(loadingPanel);
}

void AddMenuStoreLinks(GameObject* mainPanel) {
  build::Object("InAppReviewManager")->AddComponent<InAppReviewManager>();
  SelfBoundButton<ShareGame>("shareImage", mainPanel);
  SelfBoundButton<RateUs>("rate_us", mainPanel);
  // The link is assigned after the component was added, so it is not yet set while AddComponent
  // runs.
  SelfBoundButton<MoreGames>("More_Games", mainPanel)->link = kMoreGamesAddress;
}

// The menu's camera, fade panel, mode selection panel and main panel are used without a check and
// must be set before the call.
void AddMenuFrameComponents(MainMenuManager& menu) {
  menu.maincamera->AddComponent<QualityCamFar>();
  menu.fadeInOutPanel->AddComponent<FadeInOut>();  // fades in once, then hides
  auto* banner = menu.modeSelectionPanel->AddComponent<MediumBannerHandler>();
  banner->Small_Banner = true;

  auto* backdrop = build::Object("MenuBackdrop")->AddComponent<ReferencedTemplateLoader>();
  // Only the recipe is stored here; the blocks appear when the loader runs it.
  backdrop->templateReferences.emplace_back(MenuBackdrop());

  GameObject* carousel = build::Object("Ad_Icon", menu.mainPanel.get());
  auto* icons = carousel->AddComponent<Ad_Icon>();
  for (const char* address : kPromotedGames) {
    // The address is passed as a std::string of its own, so each button opens its own entry
    // through the one shared handler.
    Button* b = build::ButtonFor(std::string("AdIconCall(") + address + ")", carousel, icons, &Ad_Icon::AdIconCall,
                                 std::string(address));
    // All the icons start hidden; the carousel component gets them in list order and decides which
    // to show.
    b->gameObject().SetActive(false);
    icons->icons.push_back(&b->gameObject());
  }
}

// The hub's panels must exist already. Only the camera is optional.
void AddWorldFrameComponents(GamePlayManager& hub, GameObject* canvas) {
  TimedBar<BarLoading>(hub.loadingAssetsPanel.get());

  GameObject* pause = hub.pausePanel.get();
  auto* banner = pause->AddComponent<MediumBannerHandler>();
  banner->Medium_Banner = true;
  banner->Hide_Mediumbanner_OnDisable = true;
  build::ButtonFor("showAD", pause, pause->AddComponent<AdsHandler>(), &AdsHandler::showAD);

  // A level's end announces the advert, covers the screen and holds the car meanwhile.
  auto* adCall = build::Object("Ad_Call", canvas)->AddComponent<Ad_Call>();
  GameObject* adimage = build::Panel("adimage", canvas, false);
  build::Label("AdText", adimage, "Advertisement in a moment...");
  adCall->adimage = adimage;
  adCall->blackimage = build::Panel("blackimage", canvas, false);
  // The event component sits on the completed panel itself, so showing that panel is what starts
  // the advert; no other code has to call it. The Ref turns the call into nothing if Ad_Call is
  // gone.
  auto* completed = hub.completedPanel->AddComponent<ActivationEvents>();
  completed->onEnable.AddListener([ref = Ref<Ad_Call>(adCall)] {
    if (Ad_Call* call = ref.get()) call->loadingadimage();
  });

  GameObject* loading = hub.Loading.get();
  auto* screens = loading->AddComponent<Loading_Instertial>();
  // Only screen 0 starts shown, so the loading panel never opens without a picture or with several
  // at once.
  for (int i = 0; i < 4; ++i)
    screens->LoadingScreens.push_back(build::Panel("LoadingScreen" + std::to_string(i), loading, i == 0));
  GameObject* child = build::Object("LoadingChild", loading, false);
  build::Label("LoadingText", child, "Loading...");
  screens->LoadingChild = child;

  // Without a camera the clipping is skipped, but the buoys below are still placed.
  if (Camera* cam = hub.maincam.get()) {
    auto* clipping = cam->gameObject().AddComponent<CameraClipping>();
    for (const auto& entry : kWorldClipDistances)
      clipping->layerClipDistances[static_cast<size_t>(entry.layer)] = {entry.name, entry.distance};
  }
  HarbourBuoys();
}

void AddChallengeMarkerHints(GameObject& marker) {
  GameObject* hint = build::Object("ArrowHint", &marker);
  auto* arrows = hint->AddComponent<ArrowAnimation>();
  arrows->speed = 0.3f;
  for (int i = 0; i < 3; ++i) {
    GameObject* arrow = build::Object("Arrow" + std::to_string(i), hint);
    // The arrows hang at heights 6.5, 5.9 and 5.3 above the marker, and the list runs from the top
    // one down.
    arrow->transform().SetLocalPosition({0, 6.5f - 0.6f * static_cast<float>(i), 0});
    arrow->AddComponent<SpriteRenderer>()->sprite = "ArrowDown";
    arrows->_arrows.push_back(arrow);
  }
  GameObject* strip = build::Object("ArrowStrip", &marker);
  auto* line = strip->AddComponent<LineRenderer>();
  // Across the marker's entry on the road, a metre below the volume's centre.
  line->useWorldSpace = false;
  // The points are relative to the marker, since world space is off, so the 6-wide strip moves and
  // turns with it.
  line->SetPositions({{-3, -0.95f, -3}, {3, -0.95f, -3}});
  line->startWidth = line->endWidth = 1;
  line->alignment = LineAlignment::TransformZ;
  line->textureMode = LineTextureMode::Tile;
  // The line and ArrowMovement must hold the same material; otherwise the changes ArrowMovement
  // makes would not show on the strip.
  Material* scroll = Material::Shared("ChallengeArrowStrip");
  line->sharedMaterials = {scroll};
  strip->AddComponent<ArrowMovement>()->material = scroll;
}

void AddBrokenBoxEffect(GameObject& effect) { effect.AddComponent<Destroyafteronesecod>(); }

// Both sliders must already be set in the panel data, as they are used without a check.
void AddSliderFills(const SettingsPanelUi& ui) {
  for (Slider* slider : {ui.musicSlider, ui.carvolumeSlider}) {
    // The bar component sits on the slider's object, reads that slider and drives the child image
    // made below.
    auto* fill = slider->gameObject().AddComponent<ReferenceBar>();
    fill->ref_Slider = slider;
    Image* image = build::Object("Fill", &slider->gameObject())->AddComponent<Image>();
    image->raycastTarget = false;  // the slider under it takes the touches
    fill->fillImage = image;
  }
}
}  // namespace scenes

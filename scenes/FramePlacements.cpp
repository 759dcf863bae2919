#include "scenes/FramePlacements.h"

#include "game/frame/AdPlacements.h"
#include "game/frame/CameraComponents.h"
#include "game/frame/EffectComponents.h"
#include "game/frame/InAppReviewManager.h"
#include "game/frame/NotificationsManagerAndroid.h"
#include "game/frame/ProgressComponents.h"
#include "game/frame/ShareGame.h"
#include "game/frame/StoreLinks.h"
#include "game/menus/MainMenuManager.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/ActivationEvents.h"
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
  GameObject* go = build::Object(name, parent);
  go->AddComponent<Image>();
  go->AddComponent<Button>();
  return go->AddComponent<T>();
}

// A bar image and a "00%" text under `panel`, filled by a timed bar component.
template <class T>
void TimedBar(GameObject* panel) {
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
  SelfBoundButton<MoreGames>("More_Games", mainPanel)->link = kMoreGamesAddress;
}

void AddMenuFrameComponents(MainMenuManager& menu) {
  menu.maincamera->AddComponent<QualityCamFar>();
  menu.fadeInOutPanel->AddComponent<FadeInOut>();  // fades in once, then hides
  auto* banner = menu.modeSelectionPanel->AddComponent<MediumBannerHandler>();
  banner->Small_Banner = true;

  GameObject* carousel = build::Object("Ad_Icon", menu.mainPanel.get());
  auto* icons = carousel->AddComponent<Ad_Icon>();
  for (const char* address : kPromotedGames) {
    Button* b = build::ButtonFor(std::string("AdIconCall(") + address + ")", carousel, icons, &Ad_Icon::AdIconCall,
                                 std::string(address));
    b->gameObject().SetActive(false);
    icons->icons.push_back(&b->gameObject());
  }
}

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
  auto* completed = hub.completedPanel->AddComponent<ActivationEvents>();
  completed->onEnable.AddListener([ref = Ref<Ad_Call>(adCall)] {
    if (Ad_Call* call = ref.get()) call->loadingadimage();
  });

  GameObject* loading = hub.Loading.get();
  auto* screens = loading->AddComponent<Loading_Instertial>();
  for (int i = 0; i < 4; ++i)
    screens->LoadingScreens.push_back(build::Panel("LoadingScreen" + std::to_string(i), loading, i == 0));
  GameObject* child = build::Object("LoadingChild", loading, false);
  build::Label("LoadingText", child, "Loading...");
  screens->LoadingChild = child;
}

void AddSliderFills(const SettingsPanelUi& ui) {
  for (Slider* slider : {ui.musicSlider, ui.carvolumeSlider}) {
    auto* fill = slider->gameObject().AddComponent<ReferenceBar>();
    fill->ref_Slider = slider;
    Image* image = build::Object("Fill", &slider->gameObject())->AddComponent<Image>();
    image->raycastTarget = false;  // the slider under it takes the touches
    fill->fillImage = image;
  }
}
}  // namespace scenes

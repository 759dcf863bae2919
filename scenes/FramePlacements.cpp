#include "scenes/FramePlacements.h"

#include "game/frame/AdPlacements.h"
#include "game/frame/InAppReviewManager.h"
#include "game/frame/NotificationsManagerAndroid.h"
#include "game/frame/ShareGame.h"
#include "game/frame/StoreLinks.h"
#include "game/world/GamePlayManager.h"
#include "platform/engine/ActivationEvents.h"
#include "scenes/SceneBuilding.h"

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
}  // namespace

void AddStartupFrameComponents() {
  build::Object("NotificationsManagerAndroid")->AddComponent<NotificationsManagerAndroid>();
}

void AddMenuStoreLinks(GameObject* mainPanel) {
  build::Object("InAppReviewManager")->AddComponent<InAppReviewManager>();
  SelfBoundButton<ShareGame>("shareImage", mainPanel);
  SelfBoundButton<RateUs>("rate_us", mainPanel);
  SelfBoundButton<MoreGames>("More_Games", mainPanel)->link = kMoreGamesAddress;
}

void AddMenuAdPlacements(GameObject* modeSelectionPanel, GameObject* mainPanel) {
  auto* banner = modeSelectionPanel->AddComponent<MediumBannerHandler>();
  banner->Small_Banner = true;

  GameObject* carousel = build::Object("Ad_Icon", mainPanel);
  auto* icons = carousel->AddComponent<Ad_Icon>();
  for (const char* address : kPromotedGames) {
    Button* b = build::ButtonFor(std::string("AdIconCall(") + address + ")", carousel, icons, &Ad_Icon::AdIconCall,
                                 std::string(address));
    b->gameObject().SetActive(false);
    icons->icons.push_back(&b->gameObject());
  }
}

void AddWorldAdPlacements(GamePlayManager& hub, GameObject* canvas) {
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
}  // namespace scenes

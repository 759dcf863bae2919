#pragma once
// The pick-up drive's scene as the game builds it, on an engine whose start-up scene may
// hold the advertising manager. Build indices: 0 start-up, 1 menu stand-in, 2 the open
// world's place, 3 "CarPickMeUp", 4 "MainMenu", 5 "ArcadeCarPickMeUp".
#include <string>

#include "game/arcade/pickup/CarDamage.h"
#include "game/arcade/pickup/CarManger_PickEmUp.h"
#include "game/arcade/pickup/Manger_Pickemup.h"
#include "game/arcade/pickup/Passenger_Handler.h"
#include "game/arcade/pickup/PickEmUpCarMover.h"
#include "game/arcade/pickup/Trafiic_Spawner.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/SceneTable.h"
#include "tests/support/AdvertsFixture.h"

class PickUpTest : public AdvertsTest {
 public:
  static constexpr int kWorld = 2, kPickUp = 3, kArcadePickUp = 5;

  // With `adverts` the start-up scene holds a started advertising manager with the small
  // banner on; without, there is none.
  void Prepare(bool adverts = true) {
    if (adverts) {
      BootManager([](AdmobAdsManager& m) { m.Enable_SmallBanner = true; });
      manager->LoadAllAds();
      Seconds(1);
    } else {
      AddScene("Startup");
      AddScene("Menu");
    }
    AddScene("GamePlay");
    AddScene("CarPickMeUp", scenes::BuildCarPickMeUp);
    AddScene("MainMenu");
    AddScene("ArcadeCarPickMeUp", scenes::BuildCarPickMeUp);
  }
  // Loads a pick-up scene and runs its first frame (every Start has run).
  Manger_Pickemup& Load(int index = kPickUp) {
    engine->LoadSceneNow(index);
    Frames(1);
    return pickUp();
  }
  Manger_Pickemup& pickUp() { return *Manger_Pickemup::Instance; }
  GameObject& car() { return *pickUp().PlayerCar; }
  PickEmUpCarMover& carMover() { return *car().GetComponent<PickEmUpCarMover>(); }
  CarManger_PickEmUp& drive() { return *car().GetComponent<CarManger_PickEmUp>(); }
  CarDamage& body() { return *Object::FindObjectOfType<CarDamage>(); }
  int ActiveScene() const { return SceneManager::GetActiveScene().buildIndex; }

  static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  static bool Shown(const std::string& name) {
    GameObject* go = Named(name);
    return go && go->activeInHierarchy();
  }
  static std::string TextOf(const Ref<Text>& t) { return t ? t->text : "<none>"; }
  // The level's trigger of that kind, in order (0 for the first).
  static GameObject* Trigger(const std::string& kind, int order = 0) {
    GameObject* triggers = GameObject::Find("Triggers");
    if (!triggers) return nullptr;
    for (Transform* child : triggers->transform().children())
      if (child->gameObject().name() == kind && order-- == 0) return &child->gameObject();
    return nullptr;
  }
};

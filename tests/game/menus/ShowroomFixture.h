#pragma once
// The real main menu with its showroom: open it, then browse, buy and customise.
#include <string>

#include "game/menus/CarsSelection.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

class ShowroomTest : public MainMenuTest {
 protected:
  CarsSelection& Room() {
    CarsSelection* s = CarsSelection::Instance.get();
    if (!s) throw std::runtime_error("the showroom is not loaded");
    return *s;
  }
  // Opens the garage on car `index`, as browsing there would.
  void ShowCar(int index) {
    Room().SpawnVehicle(index);
    Frames(1);
  }
  // Switched on, whether or not its panel shows.
  bool Active(const Ref<GameObject>& go) const { return go && go->activeSelf(); }
  std::string TextOf(const Ref<Text>& t) const { return t ? t->text : "<none>"; }
};

/*
 * Holds the street reactions as free functions that work on the hub they are given and keep no
 * state of their own. Both report by their result whether there was anything to act on, so a
 * caller can try them on whatever it meets.
 */
#include "game/player/CarTriggers.h"

#include <map>
#include <string>

#include "game/world/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace car_triggers {
namespace {
// Gives a pointer to a hub member rather than an object, so one static table serves whichever hub
// is current. An unknown tag gives null.
Ref<GameObject> GamePlayManager::*PropFor(const std::string& tag) {
  static const std::map<std::string, Ref<GameObject> GamePlayManager::*> props = {
      {"Poll", &GamePlayManager::pollObject},          {"Dustbin", &GamePlayManager::dustbin},
      {"SignalLight", &GamePlayManager::signalLight},  {"FireHydrant", &GamePlayManager::fireHydrant},
      {"SpeedBoard120", &GamePlayManager::speedBoard}, {"StopSign", &GamePlayManager::stopSign},
      {"SignBoard", &GamePlayManager::signBoard},      {"LeftRight", &GamePlayManager::leftRightBoard},
  };
  auto it = props.find(tag);
  return it == props.end() ? nullptr : it->second;
}
}  // namespace

bool KnockDownStreetProp(GamePlayManager* hub, GameObject& prop) {
  auto field = PropFor(prop.tag());
  GameObject* replacement = hub && field ? (hub->*field).get() : nullptr;
  if (!replacement) return false;
  // Each kind has a single replacement per hub, so a second prop of that kind moves it away from
  // where the first one fell.
  replacement->transform().SetPositionAndRotation(prop.transform().position(), prop.transform().rotation());
  replacement->SetActive(true);
  prop.SetActive(false);
  return true;
}

bool ShowWeatherEffects(GamePlayManager* hub, bool show) {
  std::string weather = PlayerPrefs::GetString("Environment");
  auto* effects = !hub                 ? nullptr
                  : weather == "Rainy" ? &hub->rainParticeles
                  : weather == "Snow"  ? &hub->snowParticeles
                                       : nullptr;
  // True means the weather has an effect list, even if its entries are empty.
  if (!effects) return false;
  for (auto& effect : *effects)
    if (GameObject* go = effect.get()) go->SetActive(show);
  return true;
}
}  // namespace car_triggers

// The hub's weather: sky, sun, rain and snow, lightning, the reflection probe, the car
// body tint, cube-map reflections and the city's shared materials.
#include <array>
#include <string>

#include "game/world/GamePlayManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/media/Light.h"
#include "platform/media/RenderSettings.h"
#include "platform/store/PlayerPrefs.h"

namespace {
struct TintSet {
  // The tint of envMaterials 2, 3, 5, 6, 13, 14 and 15.
  std::array<Color, 7> tints;
};
// Paired by position with TintSet::tints: entry 4 is material 13, so by day that one gets
// Grey(0.443396f). Changing the order or length here means changing the three sets as well.
constexpr std::array<int, 7> kTintedMaterials = {2, 3, 5, 6, 13, 14, 15};
constexpr std::array<int, 4> kCubeMapped = {9, 10, 11, 13};

constexpr Color Grey(float v) { return {v, v, v, 1}; }

const TintSet kDay{{Grey(0.839623f), Color(0.9f, 0.9f, 0.9f, 0.901961f), Color(1, 1, 1, 1),
                    Color(0.627358f, 1, 0.653717f, 1), Grey(0.443396f), Grey(0.764151f),
                    Color(0.632075f, 0.629226f, 0.563501f, 1)}};
const TintSet kNight{{Grey(0.396226f), Grey(0.509434f), Grey(0.726415f), Color(0.316554f, 0.490566f, 0.32994f, 1),
                      Grey(0.179245f), Grey(0.471698f), Grey(0.226415f)}};
// Equals kDay except for the fourth tint, material 6, which turns from green to grey.
const TintSet kSnow{{Grey(0.839623f), Color(0.9f, 0.9f, 0.9f, 0.901961f), Color(1, 1, 1, 1), Grey(0.679245f),
                     Grey(0.443396f), Grey(0.764151f), Color(0.632075f, 0.629226f, 0.563501f, 1)}};

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool show) {
  for (const auto& object : objects)
    if (GameObject* go = object.get()) go->SetActive(show);
}

// Gives null for an index past the end, so a short material list skips entries. A negative index
// is not caught; the callers pass constants from the two tables above.
Material* At(const std::vector<Material*>& materials, int index) {
  return index < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

// Applies the weather stored under "Environment" in two stages: first the effects of the former
// weather go off, then one row of settings is chosen and applied. An unknown or empty name stops
// between the two, leaving sky, sun intensity and materials as they were.
void GamePlayManager::Environment() {
  ShowAll(rainParticeles, false);
  ShowAll(snowParticeles, false);
  ShowAll(thunderLighting, false);
  if (GameObject* probe = refelection.get()) probe->SetActive(false);
  if (Light* sun = directionalLight.get()) sun->SetEnabled(true);
  if (GameObject* fade = fadeInOutPanel.get()) fade->SetActive(true);
  if (SystemInfo::systemMemorySize() > 4072)
    if (GameObject* probe = refelection.get()) probe->SetActive(true);

  // Only the previous lightning loop ends: the hub's other routines (payouts, countdowns,
  // the car reset, the wreck) must survive a weather change from the phone.
  if (thunder_) StopCoroutine(thunder_);
  // Emptied so that a later call does not stop a routine that has already ended; of the four
  // weathers, Rainy alone fills it again.
  thunder_ = {};

  // The vectors and tint sets are pointed to, not copied; they belong to the hub or the constants
  // above and outlive the row.
  struct Row {
    Material* sky;
    float sun;
    const std::vector<Ref<GameObject>>* particles;
    bool lightning;
    bool tintCar;
    Color car;
    bool cubeMap;
    const std::vector<Texture>* textures;
    const TintSet* tints;
  };
  const std::string weather = PlayerPrefs::GetString("Environment");
  Row row;
  if (weather == "Sunny")
    row = {sunnySky, 0.5f, nullptr, false, true, {0.643137f, 0, 0, 1}, false, &sunnyTextures, &kDay};
  else if (weather == "Night")
    row = {nightSky, 0.1f, nullptr, false, true, {0.641509f, 0, 0, 1}, false, &nightTextures, &kNight};
  else if (weather == "Rainy")
    row = {rainySky, 0.1f, &rainParticeles, true, true, {0.698113f, 0, 0, 1}, true, &sunnyTextures, &kDay};
  else if (weather == "Snow")
    row = {snowSky, 0.3f, &snowParticeles, false, false, {}, false, &snowTextures, &kSnow};
  else
    return;

  if (row.particles) ShowAll(*row.particles, true);
  if (row.lightning) thunder_ = StartCoroutine(ThunderStart());
  RenderSettings::SetSkybox(row.sky);
  if (Light* sun = directionalLight.get()) sun->intensity = row.sun;
  // Snow has tintCar false, so the car keeps the colour it had before.
  if (row.tintCar && carMaterial) carMaterial->SetColor(row.car);
  // In dry weather and snow an empty texture is set, which removes the reflections that rain left
  // behind.
  for (int index : kCubeMapped)
    if (Material* m = At(envMaterials, index)) m->SetTexture("_Cube", row.cubeMap ? cubMapRefelection : Texture{});
  // Texture k goes to material k, and the shorter list ends the loop: 16 materials with 12
  // textures leave the last four as they are.
  for (size_t k = 0; k < envMaterials.size() && k < row.textures->size(); ++k)
    if (Material* m = envMaterials[k]) m->SetMainTexture((*row.textures)[k]);
  for (size_t i = 0; i < kTintedMaterials.size(); ++i)
    if (Material* m = At(envMaterials, kTintedMaterials[i])) m->SetColor(row.tints->tints[i]);
}

// Stores the next weather and changes nothing on screen; Environment has to run afterwards to
// apply it.
void GamePlayManager::SwitchWeather() {
  PlayerPrefs::SetString("Environment", GetNextEnvironment(PlayerPrefs::GetString("Environment")));
}

std::string GamePlayManager::GetNextEnvironment(const std::string& weather) {
  if (weather == "Sunny") return "Night";
  if (weather == "Night") return "Rainy";
  if (weather == "Rainy") return "Snow";
  // Closes the circle after Snow, and also gives a start for an empty or unknown name.
  return "Sunny";
}

// One double flash: 5 s of waiting, 0.1 s lit, 0.05 s dark, 0.03 s lit, so about 5.18 s a round.
Routine GamePlayManager::ThunderStart() {
  co_await WaitForSeconds{5};
  ShowAll(thunderLighting, true);
  co_await WaitForSeconds{0.1f};
  ShowAll(thunderLighting, false);
  co_await WaitForSeconds{0.05f};
  ShowAll(thunderLighting, true);
  co_await WaitForSeconds{0.03f};
  ShowAll(thunderLighting, false);
  // Each round starts the next and stores its handle in thunder_, so Environment stops the round
  // now running and not one that has finished.
  thunder_ = StartCoroutine(ThunderStart());
}

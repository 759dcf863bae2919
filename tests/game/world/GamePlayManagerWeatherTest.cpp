// The hub's weather: each stored weather's sky, sun, particles, tints and textures, the
// cycle of weathers, the lightning loop and the reflection probe's memory tier.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/media/Light.h"
#include "platform/media/RenderSettings.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

namespace {

// Checks what the hub does with the weather name stored under "Environment". A table of
// WeatherCase rows drives one parameterised test, which stores the name, loads the world, gives a
// few materials known colours and starts it, so that a value written by the weather can be told
// from one left alone. The other tests set up their own world, or none, and cover the order of the
// cycle, the timing of the flashes, a weather applied at run time and missing assets. A name meant
// for start-up has to be stored before StartUp or LoadAndStart runs.
struct WeatherCase {
  const char* stored;
  const char* sky;  // name of the hub's sky material, or "" for unchanged
  float sun;
  bool rain, snow, lightning, cubeMap;
  Color carTint;        // alpha 0: unchanged
  const char* texture;  // suffix of the main textures, or "" for untouched
  Color tint6;          // envMaterials[6]
  Color tint15;         // envMaterials[15]
};

// GoogleTest needs a non-empty, unique name for each row, so the row with the empty stored name
// becomes "Absent".
std::string Name(const testing::TestParamInfo<WeatherCase>& info) {
  return *info.param.stored ? info.param.stored : "Absent";
}

class WeatherTest : public WorldTest, public testing::WithParamInterface<WeatherCase> {};

// An empty list gives true for either value of active.
bool AllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const auto& o : objects)
    if (o->activeSelf() != active) return false;
  return true;
}

// The text in what goes into the failure message, since one test calls this for several materials.
void ExpectColor(Color got, Color want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST_P(WeatherTest, AppliesItsRowWhenTheWorldStarts) {
  const WeatherCase& c = GetParam();
  // The empty row skips the write, so it tests a missing key and not a stored empty string.
  if (*c.stored) PlayerPrefs::SetString("Environment", c.stored);
  PlayerPrefs::SetInt("modeselected", 1);
  GamePlayManager& hub = Load(8192);
  // These colours appear in no row of the table. They must be set between Load and StartUp, so
  // that finding them afterwards proves the weather left the material alone.
  hub.carMaterial->SetColor(Color(0.2f, 0.3f, 0.4f, 1));
  // The pointer is taken before start-up, so the check further down reads this same material and
  // not whatever slot 6 holds by then.
  Material* tinted = hub.envMaterials[6];
  tinted->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  StartUp();

  if (*c.sky) {
    // A fatal check, because the next line follows the pointer.
    ASSERT_NE(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::skybox()->name(), c.sky);
  } else {
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
  }
  EXPECT_TRUE(hub.directionalLight->enabled());
  EXPECT_FLOAT_EQ(hub.directionalLight->intensity, c.sun);
  EXPECT_TRUE(AllActive(hub.rainParticeles, c.rain));
  EXPECT_TRUE(AllActive(hub.snowParticeles, c.snow));
  // Even the rainy row expects no flash yet, because the lightning loop begins with its wait.
  EXPECT_TRUE(AllActive(hub.thunderLighting, false));
  EXPECT_TRUE(hub.fadeInOutPanel->activeSelf());
  EXPECT_TRUE(hub.refelection->activeSelf());  // 8192 MB
  // The Snow row, for example, has alpha 0 here, so the car must still show 0.2, 0.3, 0.4 from
  // before start-up.
  ExpectColor(hub.carMaterial->color(), c.carTint.a > 0 ? c.carTint : Color(0.2f, 0.3f, 0.4f, 1), "car");
  for (int index : {9, 10, 11, 13})
    EXPECT_EQ(static_cast<bool>(hub.envMaterials[index]->GetTexture("_Cube")), c.cubeMap) << index;
  for (size_t k = 0; k < hub.envMaterials.size(); ++k) {
    Texture main = hub.envMaterials[k]->mainTexture();
    // Only the part from the first underscore on is compared, so the "Day" row accepts any main
    // texture whose name ends in "_Day" after that underscore.
    if (*c.texture)
      EXPECT_EQ(main.name.substr(main.name.find('_')), std::string("_") + c.texture) << k;
    else
      EXPECT_FALSE(main) << k;
  }
  ExpectColor(tinted->color(), c.tint6.a > 0 ? c.tint6 : Color(0.5f, 0.5f, 0.5f, 1), "material 6");
  // Material 15 got no known colour before start-up, so rows that leave it unchanged have nothing
  // to compare and skip it.
  if (c.tint15.a > 0) ExpectColor(hub.envMaterials[15]->color(), c.tint15, "material 15");

  // Lightning only in the rain, 5 s after the weather was applied.
  Seconds(5.05);
  // 5.05 s lies inside the first flash, which runs from 5.0 to 5.1 s. A sample taken a little
  // later would fall into the dark gap.
  EXPECT_TRUE(AllActive(hub.thunderLighting, c.lightning));
}

// The tints that are applied all have alpha 1, so alpha 0 is free to mean "expect no change".
const Color kUnchanged{0, 0, 0, 0};
// The last two rows expect the same result: a missing name and an unknown one both leave sky,
// tints and textures alone, with the sun at 1.
INSTANTIATE_TEST_SUITE_P(
    Weathers, WeatherTest,
    testing::Values(WeatherCase{"Sunny",
                                "SunnySky",
                                0.5f,
                                false,
                                false,
                                false,
                                false,
                                {0.643137f, 0, 0, 1},
                                "Day",
                                {0.627358f, 1, 0.653717f, 1},
                                {0.632075f, 0.629226f, 0.563501f, 1}},
                    WeatherCase{"Night",
                                "NightSky",
                                0.1f,
                                false,
                                false,
                                false,
                                false,
                                {0.641509f, 0, 0, 1},
                                "Night",
                                {0.316554f, 0.490566f, 0.32994f, 1},
                                {0.226415f, 0.226415f, 0.226415f, 1}},
                    WeatherCase{"Rainy",
                                "RainySky",
                                0.1f,
                                true,
                                false,
                                true,
                                true,
                                {0.698113f, 0, 0, 1},
                                "Day",
                                {0.627358f, 1, 0.653717f, 1},
                                {0.632075f, 0.629226f, 0.563501f, 1}},
                    WeatherCase{"Snow",
                                "SnowSky",
                                0.3f,
                                false,
                                true,
                                false,
                                false,
                                kUnchanged,
                                "Snow",
                                {0.679245f, 0.679245f, 0.679245f, 1},
                                {0.632075f, 0.629226f, 0.563501f, 1}},
                    WeatherCase{"", "", 1, false, false, false, false, kUnchanged, "", kUnchanged, kUnchanged},
                    WeatherCase{"Fog", "", 1, false, false, false, false, kUnchanged, "", kUnchanged, kUnchanged}),
    Name);

TEST(WeatherCycle, GoesSunnyNightRainySnowAndBackToSunny) {
  // The last two pairs lie outside the cycle: an empty or unknown name leads to Sunny, so the
  // cycle can be entered from any stored text.
  const std::pair<const char*, const char*> cycle[] = {{"Sunny", "Night"}, {"Night", "Rainy"}, {"Rainy", "Snow"},
                                                       {"Snow", "Sunny"},  {"", "Sunny"},      {"Fog", "Sunny"}};
  for (auto [from, to] : cycle) EXPECT_EQ(GamePlayManager::GetNextEnvironment(from), to) << from;
}

TEST_F(WorldTest, SwitchWeatherStoresTheNextWeatherWithoutApplyingIt) {
  PlayerPrefs::SetString("Environment", "Rainy");
  GamePlayManager& hub = LoadAndStart();
  hub.SwitchWeather();
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Snow");
  // Snow is already stored, yet the rain still falls. The scene changes only when the weather is
  // applied.
  EXPECT_TRUE(hub.rainParticeles[0]->activeSelf());
}

TEST_F(WorldTest, LightningFlashesTwiceAndRepeatsEveryFiveAndAHalfSecondsOrSo) {
  PlayerPrefs::SetString("Environment", "Rainy");
  GamePlayManager& hub = Load();
  StartUp();
  GameObject& flash = *hub.thunderLighting[0];
  double start = Now();
  // Sample every frame for two loops and record the edges.
  std::vector<double> edges;
  // Starting from dark means that a flash already lit in the first frame would be recorded as an
  // extra edge.
  bool on = false;
  // 10.5 s ends just after the second loop's last edge at 10.36 s and long before a third loop
  // could flash.
  while (Now() - start < 10.5) {
    // The step has to stay well below the shortest phase, the second flash of 0.03 s, or edges
    // would be missed.
    Frames(1, 0.005);
    if (flash.activeSelf() != on) {
      on = flash.activeSelf();
      edges.push_back(Now() - start);
    }
  }
  // One loop waits 5 s, lights for 0.1, is dark for 0.05 and lights for 0.03, which makes 5.18 s.
  // The second loop adds that to each time: 5.18 + 5 = 10.18, and so on.
  const double expected[] = {5.0, 5.1, 5.15, 5.18, 10.18, 10.28, 10.33, 10.36};
  // Fatal, because the loop below indexes expected by the number of recorded edges.
  ASSERT_EQ(edges.size(), std::size(expected));
  // The tolerance leaves room for one 5 ms step of lateness at each of the eight edges: 8 * 0.005
  // = 0.04.
  for (size_t i = 0; i < edges.size(); ++i) EXPECT_NEAR(edges[i], expected[i], 0.04) << i;
}

TEST_F(WorldTest, SunnyAfterRainyEndsTheLightningAndTheCubeMaps) {
  PlayerPrefs::SetString("Environment", "Rainy");
  GamePlayManager& hub = LoadAndStart();
  PlayerPrefs::SetString("Environment", "Sunny");
  // Storing the name alone changes nothing in the scene; this call applies it and has to undo what
  // the rain switched on.
  hub.Environment();
  Seconds(6);
  EXPECT_FALSE(hub.thunderLighting[0]->activeSelf());
  EXPECT_FALSE(hub.rainParticeles[0]->activeSelf());
  EXPECT_FALSE(hub.envMaterials[9]->GetTexture("_Cube"));
}

TEST_F(WorldTest, TheReflectionProbeShowsOnlyAbove4072MB) {
  // Two neighbouring sizes pin the comparison as strict: 4072 itself still hides the probe.
  for (auto [memory, shown] : {std::pair{4072, false}, {4073, true}}) {
    GamePlayManager& hub = LoadAndStart(memory);
    EXPECT_EQ(hub.refelection->activeSelf(), shown) << memory;
  }
}

// A weather change from the phone must not stop the hub's other routines.
TEST_F(WorldTest, ApplyingAWeatherLeavesTheHubsOtherRoutinesRunning) {
  PlayerPrefs::SetInt("modeselected", 1);
  GamePlayManager& hub = LoadAndStart();
  // The reset holds the car kinematic and frees it a moment later. The weather is applied within
  // that time, so a weather change that stopped every routine would leave the car frozen.
  hub.OnClickResetCar();
  auto* body = Car()->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->isKinematic());
  PlayerPrefs::SetString("Environment", "Night");
  hub.Environment();
  Seconds(0.3);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(Logged("Release Car reset"));
  // The repair icon check keeps repeating too.
  Image* icon = hub.carRepairIcon->GetComponent<Image>();
  // Black is a marker: the repeating check must run within the next 1.1 s and paint the icon white
  // again.
  icon->color = Color::black();
  Seconds(1.1);
  EXPECT_EQ(icon->color, Color::white());
}

TEST_F(WorldTest, AWorldWithoutWeatherAssetsOnlyResets) {
  PlayerPrefs::SetString("Environment", "Rainy");
  GamePlayManager& hub = Load();
  // The assets are taken away between Load and StartUp, so the first weather applied already finds
  // them missing.
  hub.envMaterials.clear();
  hub.thunderLighting.clear();
  hub.directionalLight.reset();
  hub.refelection.reset();
  hub.carMaterial = nullptr;
  StartUp();
  // Six seconds reach past the first flash at 5 s, so the lightning's time also passes with an
  // empty list.
  Seconds(6);
  // The rain is still switched on, so a missing asset does not make the hub give up the whole
  // weather.
  EXPECT_TRUE(hub.rainParticeles[0]->activeSelf());
}
}  // namespace

namespace {
// Leaving a level for the next one or for free ride brings the next weather.
TEST_F(WorldTest, GoingOnFromALevelStoresTheNextWeather) {
  PlayerPrefs::SetInt("modeselected", 1);
  PlayerPrefs::SetString("Environment", "Night");
  GamePlayManager& hub = LoadAndStart();
  // The three ways out run on one hub without a reload, and each goes on from the name the last
  // one stored: Night, Rainy, Snow, Sunny.
  hub.LeaveChallange();
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Rainy");
  hub.OnClickNext();
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Snow");
  hub.OnBacktoOpenWorld();
  EXPECT_EQ(PlayerPrefs::GetString("Environment"), "Sunny");
}
}  // namespace

// Audio, camera, quality, material and particle state, as the game sets and reads it.
#include <gtest/gtest.h>

#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/Material.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/QualitySettings.h"
#include "tests/support/EngineFixture.h"

namespace {

// Exercises media components and settings as plain state: values are set through the game's calls
// and read back, with no sound or picture involved. Components follow their object's active flag
// and, for audio, the listener's pause. Quality levels and shared materials belong to the running
// engine instead, so they outlast scenes but start afresh with a new Engine. Values out of range
// are either refused, keeping the old one, or brought into range.
TEST_F(EngineTest, LinePointsOutsideTheLineAreRefusedAndLogged) {
  auto* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  line->SetPosition(2, {9, 9, 9});
  // A negative count is refused, so the line keeps both its points.
  line->SetPositionCount(-1);
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3}));
  EXPECT_EQ(line->GetPosition(5), Vector3{});
  EXPECT_TRUE(Logged("LineRenderer: point 2 is outside the line of 2"));
  line->startWidth = 2;
  line->endWidth = 0;
  // The width runs evenly from start to end: 2 + (0 - 2) * 0.25 = 1.5.
  EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);
}

TEST_F(EngineTest, QualitySettingsKeepWhatIsSetWithinTheirRanges) {
  QualitySettings::SetQualityLevel(3);
  QualitySettings::SetQualityLevel(6);  // beyond the table
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  EXPECT_TRUE(Logged("Quality level 6 is not in the quality table."));
  EXPECT_EQ(QualitySettings::names().size(), 6u);

  // Pairs of asked and kept values: a count that is not 0, 2, 4 or 8 falls to the next lower one,
  // so 3 becomes 2 and 16 becomes 8.
  const std::pair<int, int> samples[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 8}, {16, 8}};
  for (auto [asked, kept] : samples) {
    QualitySettings::SetAntiAliasing(asked);
    EXPECT_EQ(QualitySettings::antiAliasing(), kept) << asked;
  }
  QualitySettings::SetMasterTextureLimit(7);
  // Unlike the quality level, which refuses what is beyond its table, this limit is clamped: 7
  // becomes 3.
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 3);
  QualitySettings::SetShadowCascades(3);
  EXPECT_EQ(QualitySettings::shadowCascades(), 2);
  QualitySettings::SetShadows(ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);

  // The static calls answer for the newest engine, so from here on they no longer see the level 3
  // set above.
  Engine fresh;  // a relaunch starts from the defaults
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
}

TEST_F(EngineTest, AudioSourcesPlayPauseAndFollowTheListenersPause) {
  AudioSource* music = nullptr;
  AudioSource* silent = nullptr;
  // The sources are made while the scene is being set up, so playOnAwake is already set when they
  // wake.
  Boot([&] {
    music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = AudioClip{"Theme", 120};
    music->playOnAwake = true;
    silent = GameObject::Create("Silent")->AddComponent<AudioSource>();
    silent->playOnAwake = true;  // no clip: nothing to play
  });
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(silent->isPlaying());
  music->gameObject().SetActive(false);
  music->gameObject().SetActive(true);
  // Switching the object off and on must not count as a second start.
  EXPECT_EQ(music->playCount(), 1);  // only the first enable starts it

  music->SetVolume(1.5f);
  // Volume is clamped to 0..1 and not refused.
  EXPECT_FLOAT_EQ(music->volume(), 1);
  music->SetVolume(-1);
  EXPECT_FLOAT_EQ(music->volume(), 0);

  music->Pause();
  EXPECT_FALSE(music->isPlaying());
  music->UnPause();
  AudioListener::SetPause(true);
  // The listener's pause only masks the source. The source's own state is kept, so it is playing
  // again once the pause is lifted, with no new Play.
  EXPECT_FALSE(music->isPlaying());
  AudioListener::SetPause(false);
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  music->PlayOneShot(AudioClip{"Click", 0.1f});
  EXPECT_EQ(music->lastOneShot().name, "Click");
}

TEST_F(EngineTest, CamerasCullPerLayerWithinTheFarClipAndTheMainOneIsTagged) {
  Camera* other = nullptr;
  Camera* main = nullptr;
  Boot([&] {
    other = GameObject::Create("Other")->AddComponent<Camera>();
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    main = go->AddComponent<Camera>();
  });
  // The other camera was made first, so it is the tag that decides and not the order of creation.
  EXPECT_EQ(Camera::main(), main);
  main->farClipPlane = 300;
  main->layerCullDistances[9] = 80;
  main->layerCullDistances[10] = 500;
  EXPECT_FLOAT_EQ(main->CullDistance(9), 80);
  // A layer's own distance can only shorten the view: min(500, 300) = 300, while layer 9 keeps
  // min(80, 300) = 80. Layer 0, with nothing set, and layer 40, outside the table, fall back to
  // the far clip.
  EXPECT_FLOAT_EQ(main->CullDistance(10), 300);
  EXPECT_FLOAT_EQ(main->CullDistance(0), 300);
  EXPECT_FLOAT_EQ(main->CullDistance(40), 300);
  main->gameObject().SetActive(false);
  // An inactive camera is not found even with the tag, so callers must expect null.
  EXPECT_EQ(Camera::main(), nullptr);
  (void)other;
}

TEST_F(EngineTest, SharedMaterialsLastTheWholeRunAcrossSceneLoads) {
  int second = AddScene("Second");
  Boot();
  Material* body = Material::Shared("CarBody", Color::red());
  EXPECT_EQ(body->color(), Color::red());
  body->SetColor(Color::blue());
  body->SetMainTexture(Texture{"Clean"});
  body->SetTextureOffset("_MainTex", {0.5f, 0});
  engine->LoadSceneNow(second);
  Material* again = Material::Shared("CarBody", Color::red());  // the designer colour only creates it
  // The same pointer comes back after the load, so a material reference may be held across scenes
  // within one engine's run.
  EXPECT_EQ(again, body);
  EXPECT_EQ(again->color(), Color::blue());
  EXPECT_EQ(again->mainTexture().name, "Clean");
  EXPECT_EQ(again->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0}));
  EXPECT_EQ(Material::Shared("Glass")->color(), Color::white());
  EXPECT_FALSE(Material::Shared("Glass")->mainTexture());

  // A new engine has its own materials, so the blue set before is gone and the designer colour
  // applies again.
  Engine relaunch;
  EXPECT_EQ(Material::Shared("CarBody", Color::red())->color(), Color::red());
}

TEST_F(EngineTest, AParticleSystemPlaysOnlyWhileItsObjectIsActive) {
  ParticleSystem* burst = nullptr;
  Boot([&] { burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>(); });
  burst->Play();
  EXPECT_TRUE(burst->isPlaying());
  burst->gameObject().SetActive(false);
  // Playing depends on the object being active as well as on Play.
  EXPECT_FALSE(burst->isPlaying());
  burst->gameObject().SetActive(true);
  burst->Stop();
  EXPECT_FALSE(burst->isPlaying());
  // Only Play counts as a start; reactivating the object adds none.
  EXPECT_EQ(burst->playCount(), 1);
}
}  // namespace

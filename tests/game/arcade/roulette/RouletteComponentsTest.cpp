// The parts around the table: both wheels, the chips, the sound pool and the tabs.
#include <gtest/gtest.h>

#include <set>

#include "game/arcade/roulette/AudioManager.h"
#include "game/arcade/roulette/TabButton.h"
#include "game/arcade/roulette/WheelRoulette.h"
#include "tests/game/arcade/roulette/RouletteFixture.h"

namespace {

// Drives the parts around the table directly, by calling the handlers that clicks, hovers and
// toggles reach, then checks the visible or audible effect. The fixture boots the scene before
// each test, and `Seconds` lets tweens, physics and delays run. The chosen chip and the sound
// volumes are static, so a handler on one object shows its result through another class: a chip's
// click is read from `ChipManager`, a toggle's from `AudioManager`. Sounds share one rotating
// pool, so a test that follows a source must take its pointer before playing.
TEST_F(RouletteTest, EuropeanWheelsHaveThirtySevenPocketsAndAmericanOnesAddDoubleZero) {
  EuropeanWheel& european = *table->_EuroWheel;
  AmericanWheel& american = *GameObject::Create("AmericanWheel")->AddComponent<AmericanWheel>();
  // A set drops duplicates, so a set as large as the list proves that no pocket repeats. 37
  // different whole numbers from 0 to 36 also leave no gap.
  std::set<int> eu(european.numbers.begin(), european.numbers.end());
  std::set<int> am(american.numbers.begin(), american.numbers.end());
  EXPECT_EQ(european.numbers.size(), 37u);
  EXPECT_EQ(eu.size(), 37u);
  EXPECT_EQ(*eu.begin(), 0);
  EXPECT_EQ(*eu.rbegin(), 36);
  EXPECT_EQ(american.numbers.size(), 38u);
  EXPECT_EQ(am.size(), 38u);
  EXPECT_TRUE(am.count(AmericanWheel::kDoubleZero));
}

TEST_F(RouletteTest, TheWheelTurnsEachPhysicsStep) {
  Transform& wheel = table->_EuroWheel->transform();
  // Kept by value, as `wheel` is a live reference. 50 steps of 0.3 degrees make 15, well over the
  // 10 asked for.
  Quaternion before = wheel.rotation();
  Seconds(1);
  EXPECT_GT(Quaternion::Angle(before, wheel.rotation()), 10.0f);  // 0.3 degrees a step, 50 steps
}

TEST_F(RouletteTest, AChipTouchedBecomesTheSelectedOneAndTheOtherLetsGo) {
  Chip& ten = ChipOf(10);
  Chip& fifty = ChipOf(50);
  ten.OnClick();
  EXPECT_EQ(ChipManager::selected.get(), &ten);
  EXPECT_FLOAT_EQ(ChipManager::selectedValue, 10);
  EXPECT_TRUE(ten.ring->activeSelf());
  fifty.OnClick();
  EXPECT_EQ(ChipManager::selected.get(), &fifty);
  EXPECT_FALSE(ten.ring->activeSelf());
  EXPECT_TRUE(fifty.ring->activeSelf());
  // Long enough for both scale tweens to end: the chip let go and the one chosen must both rest at
  // 1.
  Seconds(0.5);
  EXPECT_NEAR(ten.transform().localScale().x, 1, 1e-4);
  EXPECT_NEAR(fifty.transform().localScale().x, 1, 1e-4);  // the shake fades out
}

TEST_F(RouletteTest, ChipsGrowUnderThePointerAndTakeNoTouchWhileBetsAreOff) {
  Chip& five = ChipOf(5);
  five.OnPointEnter();
  Seconds(0.4);
  EXPECT_NEAR(five.transform().localScale().x, 1.2f, 1e-4);
  five.OnPointExit();
  Seconds(0.3);
  EXPECT_NEAR(five.transform().localScale().x, 1, 1e-4);
  // Bets go off only after the hover checks. As nothing was selected before the click, an empty
  // selection shows that neither the hover nor the click chose the chip.
  BetSpace::EnableBets(false);
  five.OnClick();
  EXPECT_FALSE(ChipManager::selected);
}

TEST_F(RouletteTest, SoundsTakeThePoolsSourcesInTurn) {
  AudioManager& audio = *AudioManager::_Instance;
  ASSERT_EQ(audio.AudioSourcePool.size(), 15u);
  // The pool is a queue: a sound takes the front source and moves it to the back, so the pointer
  // is taken first.
  AudioSource* first = audio.AudioSourcePool.front().get();
  AudioManager::SoundPlay(2);
  EXPECT_EQ(audio.AudioSourcePool.back().get(), first);
  EXPECT_EQ(audio.auxiliarAS.get(), first);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(first->clip.name, "wheelSpin");
  // With the first sound this makes 15 plays for 15 sources, which brings `first` back to the
  // front. `StopAuxiliar` still stops it afterwards, so these plays of sound 1 have not replaced
  // the auxiliary source.
  for (int i = 0; i < 14; ++i) AudioManager::SoundPlay(1);
  EXPECT_EQ(audio.AudioSourcePool.front().get(), first);  // round again
  AudioManager::StopAuxiliar();
  EXPECT_FALSE(first->isPlaying());
  AudioManager::SoundPlay(9);
  EXPECT_TRUE(Logged("No sound number 9"));
}

TEST_F(RouletteTest, TheSoundToggleMutesAndTheSliderSetsTheMusic) {
  AudioManager& audio = *AudioManager::_Instance;
  AudioManager::SoundPlay(2);
  // On means muted. The source already playing falls silent at once, and sound 3 below, found at
  // the back of the pool, starts at volume 0.
  table->soundToggle->SetIsOn(true);
  EXPECT_FLOAT_EQ(AudioManager::SoundVolume, 0);
  EXPECT_FLOAT_EQ(audio.auxiliarAS->volume(), 0);
  AudioManager::SoundPlay(3);
  EXPECT_FLOAT_EQ(audio.AudioSourcePool.back()->volume(), 0);
  table->soundToggle->SetIsOn(false);
  EXPECT_FLOAT_EQ(AudioManager::SoundVolume, 1);
  table->volumeSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(audio.AudioSourceBGM->volume(), 0.25f);
  table->musicToggle->SetIsOn(false);
  EXPECT_FALSE(table->volumeSlider->gameObject().activeSelf());
}

TEST_F(RouletteTest, TheMusicPlaysFromTheStartUnlessTurnedDownToNothing) {
  EXPECT_TRUE(AudioManager::MusicIsPlaying());
  AudioManager::MusicStop();
  EXPECT_FALSE(AudioManager::MusicIsPlaying());
  // The volume is set to 0 while the music is stopped, so the next check sees `MusicPlay` decline
  // to start it. At 0.5 the same call does start it.
  AudioManager::_Instance->ChangeVolume(0);
  AudioManager::MusicPlay();
  EXPECT_FALSE(AudioManager::MusicIsPlaying());
  AudioManager::_Instance->ChangeVolume(0.5f);
  AudioManager::MusicPlay();
  EXPECT_TRUE(AudioManager::MusicIsPlaying());
  EXPECT_FLOAT_EQ(AudioManager::_Instance->AudioSourceBGM->volume(), 0.5f);
}

TEST_F(RouletteTest, ADelayedSoundWaitsGameTime) {
  AudioManager& audio = *AudioManager::_Instance;
  // Taken before the call, since playing moves the source to the back. The checks fall at 0.3 s
  // and 0.6 s, on either side of the 0.5 s delay.
  AudioSource* next = audio.AudioSourcePool.front().get();
  audio.SoundPlayDelayed(0, 0.5f);
  Seconds(0.3);
  EXPECT_FALSE(next->isPlaying());
  Seconds(0.3);
  EXPECT_TRUE(next->isPlaying());
}

TEST_F(RouletteTest, ATabShowsItsWindowAndHidesTheOthers) {
  table->BlockBets();
  GameObject::Find("BlockBets")->GetComponent<Button>()->Press();
  auto* settings = GameObject::Find("SettingsTab")->GetComponent<TabButton>();
  auto* rules = GameObject::Find("RulesTab")->GetComponent<TabButton>();
  PointerEventData e;
  int selected = 0;
  rules->onTabSelected.AddListener([&] { ++selected; });
  rules->OnPointerClick(e);
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(rules->window->activeSelf());
  EXPECT_FALSE(settings->window->activeSelf());
  // Hovering colours a tab that is not chosen, and leaving returns it to idle. The chosen tab
  // keeps its active colour throughout.
  settings->OnPointerEnter(e);
  EXPECT_EQ(settings->bg->color, settings->tabGroup->tabHover);
  settings->OnPointerExit(e);
  EXPECT_EQ(settings->bg->color, settings->tabGroup->tabIdle);
  EXPECT_EQ(rules->bg->color, rules->tabGroup->tabActive);
}

TEST_F(RouletteTest, ClearResultHidesTheClothsHighlightWhenThereIsOne) {
  GameObject* numbers = GameObject::Find("numberbets");
  // The highlight is looked up by name, "high" and the number, so the test makes its own for 7
  // under the cloth's number bets.
  GameObject* high = GameObject::Create("high7", &numbers->transform());
  ResultManager::ClearResult(7);
  EXPECT_FALSE(high->activeSelf());
  ResultManager::ClearResult(8);  // none: nothing happens
}

}  // namespace

// Rims, spoilers and plates: the showroom's previews, buys and applies, the part
// components' default models, the buttons' marks, and the world's car.
#include <gtest/gtest.h>

#include "game/frame/PlayVideoAd.h"
#include "game/frame/PlayerPrefKeys.h"
#include "platform/engine/Format.h"
#include "game/menus/CarParts.h"
#include "platform/media/Material.h"
#include "tests/game/menus/ShowroomFixture.h"
#include "tests/support/WorldFixture.h"

namespace {

// Follows rims, spoilers and plates from preview through buying and applying in the showroom to
// the car in the game world. Two kinds of preference carry the state: a flag per car, kind and
// index for ownership, and one index per car and kind for the applied part. The showroom tests
// call the menu's handlers and compare buttons, models and keys, while the world tests store the
// indices first and then load the world. Part looks an object up by name, and a null result there
// means the model has been removed.
GameObject* Part(const std::string& name) { return GameObject::Find(name); }

struct PreviewCase {
  std::string name;
  std::string kind;  // "Rim", "Spoiler", "Plate"
  int index;
  bool flag;
  bool offersApply;
  // Compared only where offersApply is false, as an owned part shows no price.
  std::string price;
};

class PartPreviewTest : public ShowroomTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PartPreviewTest, OffersApplyForOwnedPartsAndThePriceForOthers) {
  const PreviewCase& c = GetParam();
  // The plate word is plural while the other two are singular. It has to match the handlers
  // exactly, since it forms the preference key and is compared with customPartString below.
  const char* unlock = c.kind == "Rim" ? "UnlockedRim" : c.kind == "Spoiler" ? "UnlockedSpoiler" : "UnlockedLicensePlates";
  if (c.flag) PlayerPrefs::SetInt(PrefKey::CarPart(0, unlock, c.index), 1);
  OpenMenu();
  CarsSelection& s = Room();
  Ref<GameObject> buy, apply;
  Ref<Text> label;
  if (c.kind == "Rim") {
    s.OnChangeRim(c.index);
    buy = s.rimPurchasedBtns, apply = s.rimApplyBtn, label = s.rimpriceText;
  } else if (c.kind == "Spoiler") {
    s.OnChangeSpoiler(c.index);
    buy = s.spoilerPurchasedBtns, apply = s.spoilerApplyBtn, label = s.spoilerpriceText;
  } else {
    s.OnChangeLicensePlates(c.index);
    buy = s.LicensePlatePurchasedBtns, apply = s.LicensePlateApplyBtn, label = s.LicensePlatepriceText;
  }
  EXPECT_EQ(Active(apply), c.offersApply);
  EXPECT_EQ(Active(buy), !c.offersApply);
  if (!c.offersApply) {
    EXPECT_EQ(TextOf(label), c.price);
  }
  // Previewing also tells PlayVideoAd which part a rewarded video would unlock. This happens for
  // owned and free parts too.
  EXPECT_EQ(PlayVideoAd::instance->customPartString, unlock);
  EXPECT_EQ(PlayVideoAd::instance->customPartIndex, c.index);
}

// Index 0 is free for rims and plates, but spoiler 0 needs its flag and costs 1000. Rim 7 lies
// outside the price list: it shows 0 and still counts as locked.
INSTANTIATE_TEST_SUITE_P(Kinds, PartPreviewTest,
                         ::testing::Values(PreviewCase{"Rim0IsFree", "Rim", 0, false, true, ""},
                                           PreviewCase{"Rim2ShowsItsPrice", "Rim", 2, false, false, "2500"},
                                           PreviewCase{"Rim2Owned", "Rim", 2, true, true, ""},
                                           PreviewCase{"Spoiler0NeedsItsFlag", "Spoiler", 0, false, false, "1000"},
                                           PreviewCase{"Spoiler0Owned", "Spoiler", 0, true, true, ""},
                                           PreviewCase{"Plate0IsFree", "Plate", 0, false, true, ""},
                                           PreviewCase{"Plate1ShowsItsPrice", "Plate", 1, false, false, "500"},
                                           PreviewCase{"RimOutsideThePricesCostsPart0", "Rim", 7, false, false, "0"}),
                         [](const ::testing::TestParamInfo<PreviewCase>& p) { return p.param.name; });

TEST_F(ShowroomTest, BuyingARimTakesItsPriceOnlyWhenTheWalletHoldsIt) {
  PlayerPrefs::SetInt("Coins", 2500);
  OpenMenu();
  CarsSelection& s = Room();
  s.OnChangeRim(2);
  s.lockedrim = 1;  // the last part chosen for buying is another one: nothing is bought
  s.Buy_Rim();
  EXPECT_FALSE(PlayerPrefs::HasKey("Car0UnlockedRim2"));
  // Previewing rim 2 again puts lockedrim back to 2, so the purchase goes through. A wallet of
  // exactly 2500 is enough and ends at 0.
  s.OnChangeRim(2);
  s.Buy_Rim();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Car0UnlockedRim2"), 1);
  EXPECT_FALSE(Active(s.rimPurchasedBtns));
  EXPECT_TRUE(Active(s.rimApplyBtn));
  s.OnChangeRim(3);
  s.Buy_Rim();  // 4000 with an empty wallet
  EXPECT_FALSE(PlayerPrefs::HasKey("Car0UnlockedRim3"));
  // With 0 coins left, a missing price taken as 0 would look affordable, so this case needs its
  // own refusal.
  s.rimPrice.clear();
  s.OnChangeRim(1);
  s.Buy_Rim();  // no price listed: nothing is bought, not even for free
  EXPECT_FALSE(PlayerPrefs::HasKey("Car0UnlockedRim1"));
}

// Index 0 has two meanings. While hasDefaultTyre holds, it stands for the factory wheels; once a
// custom rim has been applied, it stands for rims[0]. The custom rims come with the separate
// tyreRubber model, which has to be switched along with them.
TEST_F(ShowroomTest, RimsKeepTheFactoryWheelsUntilACustomRimIsApplied) {
  OpenMenu();
  CarsSelection& s = Room();
  auto* rims = s.currentCar->GetComponentInChildren<RimsCustomization>();
  ASSERT_NE(rims, nullptr);
  EXPECT_TRUE(rims->defaultTyre->activeSelf());
  EXPECT_FALSE(rims->rims[0]->activeSelf());
  s.OnChangeRim(0);
  s.ApplyRim();  // rim 0 on a car with factory wheels: the factory wheels
  EXPECT_TRUE(rims->defaultTyre->activeSelf());
  EXPECT_FALSE(rims->tyreRubber->activeSelf());
  // Rim 2 gets its flag first, as it is not free. Applying it turns the factory tyre off and the
  // rim and its rubber on together.
  PlayerPrefs::SetInt("Car0UnlockedRim2", 1);
  s.OnChangeRim(2);
  s.ApplyRim();
  EXPECT_TRUE(rims->rims[2]->activeSelf());
  EXPECT_TRUE(rims->tyreRubber->activeSelf());
  EXPECT_FALSE(rims->defaultTyre->activeSelf());
  s.OnChangeRim(0);
  s.ApplyRim();  // from now on rim 0 is the first custom rim
  EXPECT_FALSE(rims->hasDefaultTyre);
  EXPECT_TRUE(rims->rims[0]->activeSelf());
  EXPECT_FALSE(rims->rims[2]->activeSelf());
  EXPECT_FALSE(rims->defaultTyre->activeSelf());
}

TEST_F(ShowroomTest, PartButtonsMarkTheAppliedPartAndLockEvenPartZero) {
  PlayerPrefs::SetInt("Car0UnlockedRim2", 1);
  PlayerPrefs::SetInt("Car0CarRims", 2);
  OpenMenu();
  CarsSelection& s = Room();
  Menu().GoToGarage();
  s.customizationPanel->SetActive(true);
  s.rimPanel->SetActive(true);
  // The buttons refresh their marks in a frame, and for that the garage and both panels have to be
  // open.
  Frames(1);
  // Relies on the order of the button's children: the lock first, the applied mark second.
  auto lock = [&](int k) { return s.rimsBtn[k]->transform().GetChild(0)->gameObject().activeSelf(); };
  auto mark = [&](int k) { return s.rimsBtn[k]->transform().GetChild(1)->gameObject().activeSelf(); };
  EXPECT_TRUE(lock(0)) << "part 0 shows the lock mark until its flag is set";
  EXPECT_FALSE(lock(2));
  EXPECT_TRUE(lock(3));
  EXPECT_TRUE(mark(2));
  EXPECT_FALSE(mark(0));
  // Writing the key directly is enough, so the buttons read the store again while they are shown.
  // Rim 3 gets the mark although it is locked, because the mark follows the stored index alone.
  PlayerPrefs::SetInt("Car0CarRims", 3);
  Frames(1);
  EXPECT_TRUE(mark(3));
  EXPECT_FALSE(mark(2));
}

// Opening the menu puts the stored parts on the car. The previews change models and the shared
// glass but not the store, so UpdateCarCustomization can return to index 1 for all three. No
// unlock flag is set for these parts: the restore goes by the applied index.
TEST_F(ShowroomTest, LeavingTheCustomisationRestoresStoredPartsAndPalettes) {
  PlayerPrefs::SetInt("Car0CarRims", 1);
  PlayerPrefs::SetInt("Car0CarSpoilers", 1);
  PlayerPrefs::SetInt("Car0SelectedTintColor", 1);
  OpenMenu();
  CarsSelection& s = Room();
  auto* rims = s.currentCar->GetComponentInChildren<RimsCustomization>();
  auto* spoilers = s.currentCar->GetComponentInChildren<SpoilersCustomization>();
  EXPECT_TRUE(rims->rims[1]->activeSelf());
  s.OnChangeRim(3);
  s.OnChangeSpoiler(2);
  s.ChangeTintColor(s.tintColors[3]);  // a colour not owned: previewed on the shared glass
  EXPECT_TRUE(rims->rims[3]->activeSelf());
  EXPECT_EQ(Format::ColorText(s.glassMaterial->color()), Format::ColorText(s.tintColors[3]));
  EXPECT_TRUE(Active(s.buyTintBtns));
  s.UpdateCarCustomization();
  EXPECT_TRUE(rims->rims[1]->activeSelf());
  EXPECT_FALSE(rims->rims[3]->activeSelf());
  EXPECT_TRUE(spoilers->spoilers[1]->activeSelf());
  EXPECT_FALSE(spoilers->spoilers[2]->activeSelf());
  EXPECT_EQ(Format::ColorText(s.glassMaterial->color()), Format::ColorText(s.tintColors[1]));
}

TEST_F(ShowroomTest, ARewardedVideoUnlocksThePartLastPreviewedForTheCarShown) {
  OpenMenu();
  CarsSelection& s = Room();
  // The switch to car 2 comes before the preview and the reward, and the key must name that car:
  // Car2UnlockedSpoiler1.
  s.SpawnVehicle(2);
  s.OnChangeSpoiler(1);
  s.WatchVideoToUnlockParts();
  PlayVideoAd::instance->Res();
  EXPECT_EQ(PlayerPrefs::GetInt("Car2UnlockedSpoiler1"), 1);
  EXPECT_FALSE(Active(s.spoilerPurchasedBtns));
  EXPECT_TRUE(PlayVideoAd::instance->customPartString.empty());
  // A second reward without a new preview writes no key.
  PlayVideoAd::instance->isPartsUnlock = true;
  PlayVideoAd::instance->Res();
  // The first reward emptied the part's name. Joining car 2 and index 1 without it would give the
  // stray key Car21.
  EXPECT_FALSE(PlayerPrefs::HasKey("Car21"));
}

// ---------------------------------------------------------------- the world's car

class WorldCarPartsTest : public WorldTest {};

TEST_F(WorldCarPartsTest, TheWorldCarKeepsOnlyItsStoredParts) {
  PlayerPrefs::SetInt("SelectedVehicle", 2);
  // The selected index is also held in a static member, which is not part of the store, so the
  // test sets it to match the preference.
  CarsSelection::selectedIndex = 2;
  PlayerPrefs::SetInt("Car2CarRims", 2);
  PlayerPrefs::SetInt("Car2CarSpoilers", 1);
  PlayerPrefs::SetInt("Car2CarLicensePlates", 2);
  GamePlayManager& hub = LoadAndStart();
  ASSERT_EQ(hub.playerVehicle->name(), "Coupe");
  Frames(1);
  // The lists name the models the stored indices 2, 1 and 2 rule out, and those they keep. As a
  // custom rim is stored, tyreRubber stays and the factory tyre goes.
  for (const char* gone : {"Rim0", "Rim1", "Rim3", "Spoiler0", "Spoiler2", "Plate0", "Plate1"})
    EXPECT_EQ(Part(gone), nullptr) << gone;
  for (const char* kept : {"Rim2", "Spoiler1", "Plate2", "tyreRubber"}) EXPECT_NE(Part(kept), nullptr) << kept;
  EXPECT_EQ(Part("defaultTyre"), nullptr);
}

// There are four rim models, 0 to 3, so a stored 9 falls back to rim 0 and the others are still
// removed.
TEST_F(WorldCarPartsTest, AStoredPartOutsideTheModelsKeepsPartZeroAndLogsOnce) {
  PlayerPrefs::SetInt("SelectedVehicle", 2);
  CarsSelection::selectedIndex = 2;
  PlayerPrefs::SetInt("Car2CarRims", 9);
  GamePlayManager& hub = LoadAndStart();
  ASSERT_TRUE(hub.playerVehicle);
  Frames(1);
  EXPECT_NE(Part("Rim0"), nullptr);
  EXPECT_EQ(Part("Rim1"), nullptr);
  int logged = 0;
  // Adds one for each entry containing the phrase, so a message repeated on later frames or by
  // another component would raise the count above 1.
  for (const LogEntry& e : engine->log().entries()) logged += e.message.find("part 9 is not among its 4 models") != std::string::npos;
  EXPECT_EQ(logged, 1);
}
}  // namespace

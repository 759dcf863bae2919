// The showroom on the real menu scene: lock states, distance progress, buying, browsing,
// the car view's fades and the suspension kept per car.
#include <gtest/gtest.h>

#include "game/frame/PlayVideoAd.h"
#include "game/menus/ShowroomCameras.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Format.h"
#include "platform/media/Material.h"
#include "platform/packages/carphysics/CarController.h"
#include "tests/game/menus/ShowroomFixture.h"

namespace {

// Each row names a car, whether it is owned beforehand, and what the showroom must then show.
// Exactly one of the four control flags is true in each row, so a car offers one way forward at a
// time: pay coins, watch a video, drive the distance or select it.
struct LockCase {
  std::string name;
  int car;
  bool owned;
  bool buy, video, distance, select;
  std::string price;
};

class ShowroomLockTest : public ShowroomTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShowroomLockTest, ShowsTheControlsOfItsUnlock) {
  const LockCase& c = GetParam();
  // The key is written before the menu opens, so the showroom finds it from its first refresh. A
  // row that is not owned leaves the key absent instead of storing 0.
  if (c.owned) PlayerPrefs::SetInt("Car" + std::to_string(c.car), 1);
  OpenMenu();
  ShowCar(c.car);
  CarsSelection& s = Room();
  EXPECT_EQ(Active(s.carBuyBtn), c.buy);
  EXPECT_EQ(Active(s.carRewardedVideobtn), c.video);
  EXPECT_EQ(Active(s.unlockOnDistance), c.distance);
  EXPECT_EQ(Active(s.carSelectbtn), c.select);
  EXPECT_EQ(TextOf(s.cashRequired), c.price);
  // The customise button on the car shows for owned cars only.
  GameObject* button = s.CustomiseButton();
  ASSERT_NE(button, nullptr);
  // Car 0 counts as owned without any key, which is why its row has owned false and still expects
  // the select button and this one.
  EXPECT_EQ(button->activeSelf(), c.owned || c.car == 0);
}

// Price text appears only in rows that expect the buy button. The amounts cover no separator
// (999), one (25,000) and two (1,234,567); owned, video and distance cars expect an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cars, ShowroomLockTest,
    ::testing::Values(LockCase{"Car0WithAnEmptyStore", 0, false, false, false, false, true, ""},
                      LockCase{"VideoCar1", 1, false, false, true, false, false, ""},
                      LockCase{"VideoCar1Owned", 1, true, false, false, false, true, ""},
                      LockCase{"CoinCar5", 5, false, true, false, false, false, "25,000"},
                      LockCase{"CoinCar5Owned", 5, true, false, false, false, true, ""},
                      LockCase{"DistanceCar7", 7, false, false, false, true, false, ""},
                      LockCase{"DistanceCar12", 12, false, false, false, true, false, ""},
                      LockCase{"DistanceCar14Owned", 14, true, false, false, false, true, ""},
                      LockCase{"Car13At999", 13, false, true, false, false, false, "999"},
                      LockCase{"Car15AtAMillion", 15, false, true, false, false, false, "1,234,567"}),
    [](const ::testing::TestParamInfo<LockCase>& p) { return p.param.name; });

// Expected texts and bar fill for one stored distance. For example 15 km towards car 7's 30 km is
// 15 / 30 = 0.5, shown as "50%" with the bar half full.
struct DistanceCase {
  std::string name;
  float travelled;
  int car;
  std::string percent, distance;
  float fill;
};

class ShowroomDistanceTest : public ShowroomTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(ShowroomDistanceTest, ShowsTheProgressClampedToTheTarget) {
  const DistanceCase& c = GetParam();
  PlayerPrefs::SetFloat("TotalTraveled", c.travelled);
  OpenMenu();
  ShowCar(c.car);
  EXPECT_EQ(TextOf(Room().showPercentage), "<color=white>UNLOCK STATUS:</color> " + c.percent);
  // The distance text keeps the real total while the percentage and the bar stop at the target:
  // 150 km for car 7 reads "150.00/ 30KM" beside "100%" and a fill of 1.
  EXPECT_EQ(TextOf(Room().showTravedDistance), c.distance);
  EXPECT_FLOAT_EQ(Room().filldistancebar->fillAmount(), c.fill);
}

INSTANTIATE_TEST_SUITE_P(Distances, ShowroomDistanceTest,
                         ::testing::Values(DistanceCase{"Car7At15Km", 15, 7, "50%", "15.00/ 30KM", 0.5f},
                                           DistanceCase{"Car12At15Km", 15, 12, "30%", "15.00/ 50KM", 0.3f},
                                           DistanceCase{"Car14At15Km", 15, 14, "15%", "15.00/ 100KM", 0.15f},
                                           DistanceCase{"Car7At150Km", 150, 7, "100%", "150.00/ 30KM", 1},
                                           DistanceCase{"Car14At150Km", 150, 14, "100%", "150.00/ 100KM", 1}),
                         [](const ::testing::TestParamInfo<DistanceCase>& p) { return p.param.name; });

TEST(ShowroomPriceText, GroupsThousandsAndLeavesZeroEmpty) {
  EXPECT_EQ(Format::GroupedOrEmpty(0), "");
  EXPECT_EQ(Format::GroupedOrEmpty(999), "999");
  EXPECT_EQ(Format::GroupedOrEmpty(25000), "25,000");
  EXPECT_EQ(Format::GroupedOrEmpty(1234567), "1,234,567");
  // The minus sign does not count as a digit when grouping, so -1500 becomes "-1,500". Negative
  // amounts are printed; only zero gives the empty text.
  EXPECT_EQ(Format::GroupedOrEmpty(-1500), "-1,500");
}

TEST_F(ShowroomTest, BuyingWithExactlyThePriceLeavesNothingAndSelectsTheCar) {
  // Car 5 costs 25,000, so the wallet holds exactly the price. The purchase has to accept equality
  // and leave 25000 - 25000 = 0.
  PlayerPrefs::SetInt("Coins", 25000);
  OpenMenu();
  ShowCar(5);
  Room().PurchaseCharacter();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Car5"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 5);
  // The counter has no stored value at the start, so the first purchase brings it to 1.
  EXPECT_EQ(PlayerPrefs::GetInt("CarsCollected"), 1);
  EXPECT_TRUE(Active(Room().carSelectbtn));
}

TEST_F(ShowroomTest, AShortWalletShowsTheLowCashTextForTwoSeconds) {
  // One coin below the price of car 5, the largest amount that must still be refused.
  PlayerPrefs::SetInt("Coins", 24999);
  OpenMenu();
  ShowCar(5);
  Room().PurchaseCharacter();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 24999);
  // HasKey tells an absent key from a stored 0, so this proves that the refused purchase wrote
  // nothing for the car.
  EXPECT_FALSE(PlayerPrefs::HasKey("Car5"));
  EXPECT_TRUE(Active(Room().LowCashText));
  Seconds(1.9);
  EXPECT_TRUE(Active(Room().LowCashText));
  // Brings the total to 2.1 s, just past the two seconds after which the text is hidden; the check
  // at 1.9 s shows it does not go early.
  Seconds(0.2);
  EXPECT_FALSE(Active(Room().LowCashText));
}

// The first tap's hide runs at 2 s and cancels the second tap's, due at 3 s.
TEST_F(ShowroomTest, TwoShortTapsASecondApartHideOnceAtTheFirstTapsTime) {
  PlayerPrefs::SetInt("Coins", 10);
  OpenMenu();
  ShowCar(5);
  Room().PurchaseCharacter();
  Seconds(1);
  Room().PurchaseCharacter();
  Seconds(1.1);
  EXPECT_FALSE(Active(Room().LowCashText));
  // The text is switched on by hand at 2.1 s, because a second hide could not be noticed on a text
  // that is already hidden. The next wait runs to 3.6 s, well past the 3 s at which that hide
  // would have fired.
  Room().LowCashText->SetActive(true);
  Seconds(1.5);
  EXPECT_TRUE(Active(Room().LowCashText)) << "the second hide was not cancelled";
}

TEST_F(ShowroomTest, BrowsingWrapsAtBothEndsAndClassesPickTheirLastCar) {
  OpenMenu();
  int last = static_cast<int>(Room().vehicles.size()) - 1;
  // The last car must lie beyond index 16, the one class "E" picks below; otherwise that choice
  // could pass without the showroom having moved.
  ASSERT_GE(last, 18);
  ShowCar(last);
  Room().NextVehicle();
  EXPECT_EQ(CarsSelection::selectedIndex, 0);
  // The index is a static number and the car a spawned object, so both are checked: a step has to
  // change the two together.
  EXPECT_EQ(Room().currentCar->name(), "Hatchback");
  Room().PreviousVehicle();
  EXPECT_EQ(CarsSelection::selectedIndex, last);
  Room().ClassType("E");
  EXPECT_EQ(CarsSelection::selectedIndex, 16);
  EXPECT_EQ(Room().currentCar->name(), "Buggy");
  EXPECT_TRUE(Room().eClass->isOn());
  Room().ClassType("Z");  // no car of that class: the last choice stays
  EXPECT_EQ(CarsSelection::selectedIndex, 16);
  // Browsing stores nothing.
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedVehicle"));
}

TEST_F(ShowroomTest, CarsSixteenToEighteenOfferOnlyTheirParts) {
  OpenMenu();
  CarsSelection& s = Room();
  struct Row {
    int car;
    bool rims, spoiler;
  };
  // Car 15 is the comparison row with all parts on offer. The rows run in one open menu, so each
  // ShowCar must also undo the previous car's state: the rims go off for car 16 and come back on
  // for car 17.
  for (Row r : {Row{15, true, true}, Row{16, false, false}, Row{17, true, false}, Row{18, true, false}}) {
    SCOPED_TRACE(r.car);
    ShowCar(r.car);
    EXPECT_EQ(s.rim_T->interactable, r.rims);
    // Body paint and rim colour have no column of their own because they are expected to follow
    // the rims toggle in these four rows.
    EXPECT_EQ(s.bodypaint_T->interactable, r.rims);
    EXPECT_EQ(s.rimColor_T->interactable, r.rims);
    EXPECT_EQ(s.spoiler_T->interactable, r.spoiler);
  }
}

TEST_F(ShowroomTest, TheCountUpsEndOnPlainNumbersAfterHalfASecond) {
  OpenMenu();
  ShowCar(2);
  // Slightly longer than the half second of the count-up, so the texts have reached their end
  // values. They must equal the car's fields as std::to_string prints them, without thousands
  // separators.
  Seconds(0.6);
  const VehicleComponents& v = Room().vehicles[2];
  EXPECT_EQ(TextOf(Room().carWeight), std::to_string(v.weight));
  EXPECT_EQ(TextOf(Room().carPower), std::to_string(v.hoursePower));
  EXPECT_EQ(TextOf(Room().topSpeed), std::to_string(v.CartopSpeed));
}

TEST_F(ShowroomTest, AStoredCarOutsideTheListShowsCarZeroAndKeepsTheKey) {
  PlayerPrefs::SetInt("SelectedVehicle", 40);
  OpenMenu();
  EXPECT_TRUE(Logged("SelectedVehicle 40 is not in the showroom's list of 19 cars; showing car 0."));
  EXPECT_EQ(CarsSelection::selectedIndex, 0);
  EXPECT_EQ(Room().currentCar->name(), "Hatchback");
  // Falling back to car 0 changes only what is shown. The stored 40 stays in the preferences and
  // is not overwritten with the fallback.
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 40);
  // The static index is set directly to a value no browsing step would give. UpdateValue must
  // return before using it on the list, so the name of car 0 stays on display.
  CarsSelection::selectedIndex = 99;
  Room().UpdateValue();  // outside the list: nothing happens
  EXPECT_EQ(TextOf(Room().carNameDisplay), Room().vehicles[0].carName);
}

TEST_F(ShowroomTest, TheRateUsCarAndAGrantOfAnOwnedCarCountOnce) {
  OpenMenu();
  Room().RateUsReward();
  // The second grant finds the car owned already, so CarsCollected stays at 1 instead of counting
  // calls.
  Room().RateUsReward();
  EXPECT_EQ(PlayerPrefs::GetInt("Car18"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CarsCollected"), 1);
  EXPECT_EQ(Room().currentCar->name(), "Cabrio");
  // The gate's car reward for a car already owned counts nothing either.
  PlayVideoAd::instance->isCarUnlock = true;
  PlayVideoAd::instance->Res();
  EXPECT_EQ(PlayerPrefs::GetInt("CarsCollected"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 18);
}

TEST_F(ShowroomTest, TheCarViewFadesTheButtonsOutAndBackIn) {
  OpenMenu();
  CarsSelection& s = Room();
  s.OnTouchCar();
  // Input is cut off at once, before any time passes, while the alpha values need the fade to run.
  // Buttons that are still fading therefore cannot be pressed.
  EXPECT_FALSE(s.mainMenuBtnsVanvas->interactable);
  EXPECT_FALSE(s.carSelectionBtnsCanvas->blocksRaycasts);
  Seconds(1);
  EXPECT_EQ(s.mainMenuBtnsVanvas->alpha(), 0);
  EXPECT_EQ(s.carSelectionBtnsCanvas->alpha(), 0);
  // The camera changes hands here: its Animator goes off and CameraRotate takes over.
  // OnBackCarView has to switch CameraRotate off again.
  EXPECT_FALSE(s.mainCamera->GetComponent<Animator>()->enabled());
  EXPECT_TRUE(s.mainCamera->GetComponent<CameraRotate>()->enabled());
  s.OnBackCarView();
  Seconds(1);
  EXPECT_EQ(s.mainMenuBtnsVanvas->alpha(), 1);
  EXPECT_TRUE(s.mainMenuBtnsVanvas->interactable);
  EXPECT_FALSE(s.mainCamera->GetComponent<CameraRotate>()->enabled());
  // The body-paint kind switches on, and with it the garage camera's body view.
  EXPECT_TRUE(s.bodypaint_T->isOn());
  EXPECT_TRUE(Active(s.bodypaintPanel));
  EXPECT_TRUE(s.mainCamera->GetComponent<CameraRotationModified>()->enabled());
}

// ---------------------------------------------------------------- suspension

TEST_F(ShowroomTest, StoredSuspensionIsAppliedAtSpawnAndKeptByTheWayBack) {
  // Front and rear get different values, 4 against 3 and 0.3 against 0.1, so mixed-up axles would
  // show. The keys start with the car's object name, not its index.
  PlayerPrefs::SetFloat("Coupe_FrontCamber", 4);
  PlayerPrefs::SetFloat("Coupe_RearCamber", 3);
  PlayerPrefs::SetFloat("Coupe_FrontSuspensionsDistance", 0.3f);
  PlayerPrefs::SetFloat("Coupe_RearSuspensionsDistance", 0.1f);
  PlayerPrefs::SetInt("SelectedVehicle", 2);
  PlayerPrefs::SetInt("Car2", 1);
  OpenMenu();
  CarController* car = Room().currentCar->GetComponent<CarController>();
  ASSERT_NE(car, nullptr);
  EXPECT_FLOAT_EQ(car->FrontLeftCamber(), 4);
  EXPECT_FLOAT_EQ(car->RearLeftCamber(), 3);
  EXPECT_FLOAT_EQ(car->FrontLeftSuspensionDistance(), 0.3f);
  EXPECT_FLOAT_EQ(car->RearLeftSuspensionDistance(), 0.1f);
  // The one camber slider shows the front value, 4, although the rear is stored as 3.
  EXPECT_FLOAT_EQ(Room().camberScroll->value(), 4);
  EXPECT_FALSE(Room().isPressed) << "a refresh moved the sliders as a drag";

  // Going to the garage and back without touching a slider must write back the values that were
  // loaded. The rear camber stays 3 and is not levelled to the slider's 4.
  Menu().GoToGarage();
  Menu().OnBackToMain();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Coupe_FrontCamber"), 4);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Coupe_RearCamber"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Coupe_RearSuspensionsDistance"), 0.1f);
}

TEST_F(ShowroomTest, TheSlidersSetTheCarAndFreezeTheCameraUntilTheGarageButton) {
  OpenMenu();
  CarsSelection& s = Room();
  // Setting the value counts as a drag: it puts the single camber value on both axles and raises
  // isPressed, which stays up until OnClickGarage.
  s.camberScroll->SetValue(6);
  CarController* car = s.currentCar->GetComponent<CarController>();
  EXPECT_FLOAT_EQ(car->FrontLeftCamber(), 6);
  EXPECT_FLOAT_EQ(car->RearLeftCamber(), 6);
  EXPECT_TRUE(s.isPressed);
  s.SaveSuspensionData();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Hatchback_FrontCamber"), 6);
  s.OnClickGarage();
  EXPECT_FALSE(s.isPressed);
}

// ---------------------------------------------------------------- the menu's showroom steps

TEST_F(ShowroomTest, TheWayBackReturnsTheShowroomToTheStoredCar) {
  PlayerPrefs::SetInt("SelectedVehicle", 2);
  OpenMenu();
  Menu().GoToGarage();
  Room().NextVehicle();
  EXPECT_EQ(Room().currentCar->name(), "Pickup");
  Menu().OnBackToMain();
  EXPECT_EQ(CarsSelection::selectedIndex, 2);
  // The index is back on the stored car as soon as OnBackToMain returns; the spawned car is
  // checked after one more frame.
  Frames(1);
  EXPECT_EQ(Room().currentCar->name(), "Coupe");
  EXPECT_TRUE(Active(Room().statsPanel));
  EXPECT_FALSE(Room().mainCamera->GetComponent<CameraRotationModified>()->enabled());
}

TEST_F(ShowroomTest, TheUnlockAnimationHidesTheCustomiseButton) {
  OpenMenu();
  // The button has to be visible first, or the check after the animation would prove nothing.
  ASSERT_TRUE(Room().CustomiseButton()->activeSelf());
  Menu().UnlockedAnimation();
  EXPECT_FALSE(Room().CustomiseButton()->activeSelf());
}

TEST_F(ShowroomTest, ACarWithoutItsCustomiseButtonIsLoggedAndSkipped) {
  OpenMenu();
  // The new object has no children, so the lookup of the button by child position must give null
  // and log the object's name. A null current car below also gives null.
  GameObject* bare = GameObject::Create("Bare");
  Room().currentCar = bare;
  EXPECT_EQ(Room().CustomiseButton(), nullptr);
  EXPECT_TRUE(Logged("Bare has no customise button (fewer than five children)."));
  Menu().UnlockedAnimation();  // skipped, no crash
  Room().currentCar = nullptr;
  EXPECT_EQ(Room().CustomiseButton(), nullptr);
}
}  // namespace

namespace {
// Browsing moves the showroom's index and the shared palette; every world start puts both
// back on the stored car first.
TEST_F(ShowroomTest, BrowsingThenStartingTheWorldGivesTheWorldCarTheStoredCarsLook) {
  // The stored car 2 has rims 2 and tint 3, while car 5 has 1 and 1. Since no value is shared,
  // anything left over from browsing shows up in the world car.
  PlayerPrefs::SetInt("SelectedVehicle", 2);
  PlayerPrefs::SetInt("Car2", 1);
  PlayerPrefs::SetInt("Car2CarRims", 2);
  PlayerPrefs::SetInt("Car2SelectedTintColor", 3);
  PlayerPrefs::SetInt("Car5CarRims", 1);
  PlayerPrefs::SetInt("Car5SelectedTintColor", 1);
  OpenMenu();
  // The tint is copied now because the showroom belongs to the menu scene, which is replaced
  // before the comparison at the end.
  Color storedTint = Room().tintColors[3];
  Menu().GoToGarage();
  Room().SpawnVehicle(5);
  EXPECT_EQ(CarsSelection::selectedIndex, 5);
  Menu().DirectStart();
  // The index must be back before the world scene loads, so it is checked straight after the call
  // and before any time passes.
  EXPECT_EQ(CarsSelection::selectedIndex, 2);
  Seconds(10);
  ASSERT_EQ(engine->activeScene().name, "GamePlay");
  Frames(2);
  GameObject* car = GameObject::Find("Coupe");
  ASSERT_NE(car, nullptr);
  EXPECT_NE(GameObject::Find("Rim2"), nullptr);
  EXPECT_EQ(GameObject::Find("Rim1"), nullptr);
  // The glass colour is read from the shared material, which the showroom's preview of car 5 could
  // have changed. Both colours are compared as text.
  EXPECT_EQ(Format::ColorText(Material::Shared("CarGlass")->color()), Format::ColorText(storedTint));
}
}  // namespace

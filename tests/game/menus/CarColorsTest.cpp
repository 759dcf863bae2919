// Colours: the key texts, the swatches' rules, the shared materials, and body paint kept
// across a restart.
#include <gtest/gtest.h>

#include "game/frame/PlayVideoAd.h"
#include "game/menus/ColorSwatches.h"
#include "game/menus/ModicationApplier.h"
#include "platform/engine/Format.h"
#include "platform/media/Material.h"
#include "tests/game/menus/ShowroomFixture.h"

namespace {

// Checks the text form of colours and the showroom rules built on it. Ownership is stored per car
// name and colour text, so writer and reader must round a colour alike; tint, neon and rim choices
// are stored as palette indices, body paint as a colour text. Materials are shared by name, which
// lets a preview appear on the car at once and also means it has to be undone from the stored
// choice. Preferences that the menu reads while opening are set before OpenMenu.
struct ColorTextCase {
  std::string name;
  Color color;
  std::string text;
};

class ColorKeyTextTest : public ::testing::TestWithParam<ColorTextCase> {};

// Compares texts and not floats: 0.6431372 comes back as 0.643, a different number with the same
// text. The keys depend on that text being stable.
TEST_P(ColorKeyTextTest, RoundsEachChannelToThreeDecimalsAndReadsBack) {
  const ColorTextCase& c = GetParam();
  EXPECT_EQ(Format::ColorText(c.color), c.text);
  Color back;
  ASSERT_TRUE(Format::ParseColorText(c.text, back));
  EXPECT_EQ(Format::ColorText(back), c.text);
}

// The second case rounds 0.6431372 down to 0.643; the third sits at half a thousandth, 0.0005, and
// must give 0.001.
INSTANTIATE_TEST_SUITE_P(
    Colors, ColorKeyTextTest,
    ::testing::Values(ColorTextCase{"OpaqueRed", {1, 0, 0, 1}, "RGBA(1.000, 0.000, 0.000, 1.000)"},
                      ColorTextCase{"FourthDecimalDropped", {0.6431372f, 0, 0, 1}, "RGBA(0.643, 0.000, 0.000, 1.000)"},
                      ColorTextCase{"HalfRoundsAwayFromZero", {0.0005f, 0, 0, 1}, "RGBA(0.001, 0.000, 0.000, 1.000)"}),
    [](const ::testing::TestParamInfo<ColorTextCase>& p) { return p.param.name; });

// The inputs break one rule each: empty, three channels, no closing bracket, lower case, a letter
// for a number, a trailing space, and nan. The output colour starts as green and must still be
// green, so a failed parse leaves it untouched.
TEST(ColorKeyText, TextsThatAreNotColoursDoNotParse) {
  Color c = Color::green();
  for (const char* bad : {"", "RGBA(1, 2, 3)", "RGBA(1.000, 0.000, 0.000, 1.000", "rgba(1,0,0,1)",
                          "RGBA(a, 0.000, 0.000, 1.000)", "RGBA(1.000, 0.000, 0.000, 1.000) ", "RGBA(nan, 0, 0, 1)"})
    EXPECT_FALSE(Format::ParseColorText(bad, c)) << bad;
  EXPECT_EQ(Format::ColorText(c), Format::ColorText(Color::green()));
}

// Gives null if the object is not found or lacks the component, so the caller asserts before using
// it.
GlassColorButtons* TintSwatch(int index) {
  GameObject* go = GameObject::Find("GlassColorButtons(" + std::to_string(index) + ")");
  return go ? go->GetComponent<GlassColorButtons>() : nullptr;
}

TEST_F(ShowroomTest, SwatchesOwnFreeColoursAndMarkTheStoredOne) {
  PlayerPrefs::SetInt("Car0SelectedTintColor", 2);
  OpenMenu();
  CarsSelection& s = Room();
  s.customizationPanel->SetActive(true);
  s.tintPanel->SetActive(true);
  // The swatches need a frame after their panels are switched on to write the free colours' keys
  // and set their marks.
  Frames(1);
  GlassColorButtons* free = TintSwatch(0);
  GlassColorButtons* priced = TintSwatch(2);
  ASSERT_TRUE(free && priced);
  EXPECT_EQ(PlayerPrefs::GetInt("HatchbackOwnedTintColor" + Format::ColorText(free->pickedMirrorColor)), 1);
  EXPECT_TRUE(free->unlocked);
  // Child 0 is the lock mark and child 1 the mark of the stored choice. They are independent:
  // swatch 2 shows both, as its index is stored although its colour is not owned.
  EXPECT_FALSE(free->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(priced->unlocked);
  EXPECT_TRUE(priced->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(priced->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_FALSE(free->transform().GetChild(1)->gameObject().activeSelf());

  // A locked swatch previews its colour and offers the buy group; buying does not charge.
  PlayerPrefs::SetInt("Coins", 1000);
  priced->OnClick();
  EXPECT_EQ(Format::ColorText(s.glassMaterial->color()), Format::ColorText(priced->pickedMirrorColor));
  EXPECT_TRUE(Active(s.buyTintBtns));
  EXPECT_FALSE(Active(s.applyTintBtn));
  EXPECT_EQ(TextOf(s.tintPriceText), "1000");
  s.BuyTintColor();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1000);
  // Buying records the colour under the car's name and brings up the apply button; the palette
  // index belongs to the separate apply step.
  EXPECT_TRUE(PlayerPrefs::HasKey("HatchbackOwnedTintColor" + Format::ColorText(priced->pickedMirrorColor)));
  EXPECT_TRUE(Active(s.applyTintBtn));
  s.ApplyTintColor();
  EXPECT_EQ(PlayerPrefs::GetInt("Car0SelectedTintColor"), 2);
  EXPECT_TRUE(Logged("Tinit Selected"));
}

TEST_F(ShowroomTest, AnUnownedRimColourIsNeverOfferedForApplying) {
  OpenMenu();
  CarsSelection& s = Room();
  PlayerPrefs::SetInt("HatchbackOwnedRimColor" + Format::ColorText(s.rimColors[0]), 1);
  s.ChangeRimColor(s.rimColors[0]);
  // Switched on by hand so that the later check proves ChangeRimColor turns the button off, and
  // does not pass merely because it was off before.
  s.applyRimColorBtn->SetActive(true);
  s.ChangeRimColor(s.rimColors[3]);
  EXPECT_FALSE(Active(s.applyRimColorBtn));
  EXPECT_TRUE(Active(s.buyRimColorBtns));
}

// One index lies past the end and one below zero, and both fall back to entry 0. An empty palette
// has no first entry, so PaletteColor reports false.
TEST_F(ShowroomTest, APaletteIndexOutsideThePaletteUsesTheFirstEntry) {
  PlayerPrefs::SetInt("Car0SelectedNeonColor", 42);
  PlayerPrefs::SetInt("Car0SelectedRimColor", -1);
  OpenMenu();
  CarsSelection& s = Room();
  EXPECT_EQ(Format::ColorText(s.neonMaterial->color()), Format::ColorText(s.neonColors[0]));
  EXPECT_EQ(Format::ColorText(s.rimMaterial->color()), Format::ColorText(s.rimColors[0]));
  Color c;
  EXPECT_FALSE(PaletteColor({}, 0, c));
}

// The order matters: the click chooses the colour, WatchVideoToUnlockColors ties the coming reward
// to it, and Res grants the reward directly, without a video being played.
TEST_F(ShowroomTest, ARewardedVideoUnlocksTheNeonColourClicked) {
  OpenMenu();
  CarsSelection& s = Room();
  s.customizationPanel->SetActive(true);
  s.neonlightPanel->SetActive(true);
  GameObject* go = GameObject::Find("NeonColorButtons(3)");
  ASSERT_NE(go, nullptr);
  auto* swatch = go->GetComponent<NeonColorButtons>();
  swatch->OnClick();
  s.WatchVideoToUnlockColors();
  PlayVideoAd::instance->Res();
  EXPECT_EQ(PlayerPrefs::GetInt("HatchbackOwnedNeonColor" + Format::ColorText(swatch->pickedNeonColor)), 1);
  EXPECT_FALSE(Active(s.buyNeonBtns));
}

TEST_F(ShowroomTest, OwnedBodyPaintGoesOnTheBodyAndBackWhenTheCustomisationIsLeft) {
  OpenMenu();
  CarsSelection& s = Room();
  auto* applier = s.currentCar->GetComponent<ModicationApplier>();
  Material* body = applier->BodyMaterial();
  // Holds the same shared material that the lookup by name returns, so later paint changes can be
  // read through this pointer.
  ASSERT_EQ(body, Material::Shared("HatchbackBody"));
  Color red = Color::red(), blue = Color::blue();
  // Red has to be owned before it is chosen, as that is what gets it stored. Blue is painted on
  // the same material but not stored, so UpdateCarCustomization brings red back.
  PlayerPrefs::SetInt("HatchbackOwnedColor" + Format::ColorText(red), 1);
  s.ChangeChassisColor(red);
  EXPECT_EQ(PlayerPrefs::GetString("HatchbackSelectedColor"), Format::ColorText(red));
  s.ChangeChassisColor(blue);  // not owned: only previewed
  EXPECT_EQ(Format::ColorText(body->color()), Format::ColorText(blue));
  EXPECT_TRUE(Active(s.bodyPaintPurchasedBtns));
  s.UpdateCarCustomization();
  EXPECT_EQ(Format::ColorText(body->color()), Format::ColorText(red));
  EXPECT_EQ(body->mainTexture().name, "HatchbackClean");
}

TEST_F(ShowroomTest, TheTwinSwatchKeepsTheKeysOfTheCarShownWhenItStarted) {
  OpenMenu();
  auto* twin = GameObject::Create("twin")->AddComponent<ChangeColorsButton>();
  twin->pickedColor = Color::red();
  twin->colorPrice = 100;
  // This frame lets the swatch start and build its key while the Hatchback is shown. The later
  // switch to the Coupe does not rebuild it, so the unlock is written for the Hatchback.
  Frames(1);
  EXPECT_EQ(twin->colorKey, "HatchbackOwnedColor" + Format::ColorText(Color::red()));
  Room().SpawnVehicle(2);
  Frames(1);
  twin->UnlockColor();
  EXPECT_EQ(PlayerPrefs::GetInt("HatchbackOwnedColor" + Format::ColorText(Color::red())), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("CoupeOwnedColor" + Format::ColorText(Color::red())));
}

// A restart is a fresh engine (fresh materials) on the same store.
TEST_F(ShowroomTest, BodyPaintSurvivesARestart) {
  const std::string blue = Format::ColorText(Color::blue());
  auto storeWith = [&](const std::string& paint) {
    // Destroys the old engine before the new one is built; a plain assignment would construct the
    // second while the first still existed. The scenes are then registered anew, and the
    // preferences are set ahead of OpenMenu.
    engine.reset();
    engine = std::make_unique<Engine>();
    scenes::RegisterAll(*engine);
    PlayerPrefs::SetInt("SelectedVehicle", 2);
    PlayerPrefs::SetInt("Car2", 1);
    PlayerPrefs::SetString("CoupeSelectedColor", paint);
    OpenMenu();
  };
  storeWith(blue);
  EXPECT_EQ(Format::ColorText(Material::Shared("CoupeBody")->color()), blue);
  EXPECT_EQ(Format::ColorText(Room().currentCar->GetComponent<ModicationApplier>()->bodyColor), blue);

  // A text that cannot be parsed is reported, the Coupe shows its own paint (1, 0.8, 0), and the
  // stored text is left as it was, not overwritten with a default.
  storeWith("blue, please");
  EXPECT_TRUE(Logged("CoupeSelectedColor 'blue, please' is not a colour; the car keeps its paint."));
  EXPECT_EQ(Format::ColorText(Material::Shared("CoupeBody")->color()), Format::ColorText({1, 0.8f, 0}));
  EXPECT_EQ(PlayerPrefs::GetString("CoupeSelectedColor"), "blue, please");
}
}  // namespace

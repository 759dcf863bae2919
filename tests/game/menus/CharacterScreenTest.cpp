// The character screen in the real menu scene: the default character, outfit categories,
// variant clicks and purchases, dressing a model, and the zooming camera.
#include <gtest/gtest.h>

#include <string>

#include "game/frame/PlayVideoAd.h"
#include "game/menus/CharacterSelectionHandler.h"
#include "game/menus/Ch_CustomizationApplied.h"
#include "game/menus/ObjectColorsButton.h"
#include "platform/media/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/menus/MainMenuFixture.h"

namespace {

// Opens the character screen through the menu's own button and gives the tests short ways to read
// what is visible: single objects, the number of variant buttons, and which item of a model is
// worn.
class CharacterScreenTest : public MainMenuTest {
 protected:
  // The instance exists once the menu scene is open, even if the screen itself is not, so the
  // dressing tests call OpenMenu alone. It is dereferenced unchecked and must not be used before
  // that.
  CharacterSelectionHandler& Screen() { return *CharacterSelectionHandler::instance.get(); }
  void OpenScreen() {
    OpenMenu();
    Tap("OnSelectCharcter");
  }
  // A null reference counts as off. Only the object's own flag is read, so a model can count as on
  // while the screen above it is hidden.
  static bool On(const Ref<GameObject>& o) { return o && o->activeSelf(); }
  static bool On(const Ref<Button>& b) { return b && b->gameObject().activeSelf(); }
  int VariantsShown() {
    int n = 0;
    for (const Ref<Button>& b : Screen().objectsColorButtons) n += On(b);
    return n;
  }
  // A name other than "Character_Male" gives the female model.
  Ch_CustomizationApplied& Model(const std::string& name) {
    GameObject* go = name == "Character_Male" ? Screen().maleCharacter.get() : Screen().femaleCharacter.get();
    return *go->GetComponent<Ch_CustomizationApplied>();
  }
  // Gives the index of the single active item, or -1 when none is active. With items 0 and 2
  // active the result goes from 0 to -2 and stays there, so a check for one index also proves that
  // the others are off.
  static int ShownItem(const Ch_CustomizationApplied::Models& models) {
    int shown = -1;
    for (size_t i = 0; i < models.size(); ++i)
      if (models[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;  // -2: more than one
    return shown;
  }
};

// One pair of stored values: the character to show, 1 being the male and 0 the female, and what
// "MaleCharacter" holds, where 1 means owned.
struct DefaultCase {
  int defaultCharacter, maleOwned;
};

class DefaultCharacterTest : public CharacterScreenTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultCharacterTest, TheStoredCharacterIsShownWithItsButtons) {
  const DefaultCase c = GetParam();
  PlayerPrefs::SetInt("DefaultCharacter", c.defaultCharacter);
  PlayerPrefs::SetInt("MaleCharacter", c.maleOwned);
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  bool male = c.defaultCharacter == 1;
  EXPECT_EQ(On(s.maleCharacter), male);
  EXPECT_EQ(On(s.femaleCharacter), !male);
  EXPECT_EQ(s.SelectedName(), male ? "Character_Male" : "Character_Female");
  EXPECT_EQ(On(s.glassesBtn), !male);
  EXPECT_EQ(On(s.beardBtn), !male);
  // Only the male character can be for sale. The pair {1, 0} expects the purchase button, and the
  // other three expect customise and select in its place.
  bool buyable = male && c.maleOwned != 1;
  EXPECT_EQ(On(s.ch_PurchaseBtn), buyable);
  EXPECT_EQ(On(s.ch_CustomizeBtn), !buyable);
  EXPECT_EQ(On(s.ch_SelectBtn), !buyable);
  // The mark of the character button not shown.
  EXPECT_EQ(s.maleBtn->transform().GetChild(0)->gameObject().activeSelf(), !male);
  EXPECT_EQ(s.femaleBtn->transform().GetChild(0)->gameObject().activeSelf(), male);

  // Back from the screen stores the character last clicked (none yet: 0).
  Tap("OnBackToMain");  // the character screen's own: the menu's canvas is hidden
  // This holds for {1, 1} as well: the owned male was shown, but nothing was clicked on this
  // visit, so his stored 1 is replaced by 0.
  EXPECT_EQ(PlayerPrefs::GetInt("DefaultCharacter"), 0);
  EXPECT_TRUE(Shown("mainPanel"));
}

INSTANTIATE_TEST_SUITE_P(Characters, DefaultCharacterTest,
                         ::testing::Values(DefaultCase{0, 0}, DefaultCase{0, 1}, DefaultCase{1, 0}, DefaultCase{1, 1}),
                         [](const ::testing::TestParamInfo<DefaultCase>& p) {
                           return "Default" + std::to_string(p.param.defaultCharacter) + "Owned" +
                                  std::to_string(p.param.maleOwned);
                         });

TEST_F(CharacterScreenTest, BackStoresTheClickedCharacterOnlyWhenItIsOwned) {
  OpenScreen();
  // A click stores the character at once, even one not yet owned. The way back then has to replace
  // it with 0, or the player would keep a character that was not paid for.
  Tap("OnClickCharacter(1)");
  EXPECT_EQ(PlayerPrefs::GetInt("DefaultCharacter"), 1);
  EXPECT_TRUE(Shown("ch_PurchaseBtn"));
  Tap("OnBackToMain");  // the character screen's own: the menu's canvas is hidden
  EXPECT_EQ(PlayerPrefs::GetInt("DefaultCharacter"), 0);
  EXPECT_TRUE(On(Screen().femaleCharacter));

  // Exactly the price of the character, so the purchase must succeed and leave 0.
  PlayerPrefs::SetInt("Coins", 5000);
  Tap("OnSelectCharcter");
  Tap("OnClickCharacter(1)");
  Tap("OnBuyCharacter");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MaleCharacter"), 1);
  EXPECT_TRUE(Shown("ch_CustomizeBtn"));
  EXPECT_FALSE(Shown("ch_PurchaseBtn"));
  // With the male owned, the select button leaves the stored 1 in place, unlike the unowned visit
  // above.
  Tap("ch_SelectBtn");
  EXPECT_EQ(PlayerPrefs::GetInt("DefaultCharacter"), 1);
}

TEST_F(CharacterScreenTest, AShortWalletBuysNeitherTheCharacterNorAnItem) {
  // One coin short of the character's 5000; the 499 further down is one short of an item's 500.
  PlayerPrefs::SetInt("Coins", 4999);
  OpenScreen();
  Screen().OnClickCharacter(1);
  Screen().OnBuyCharacter();
  EXPECT_EQ(PlayerPrefs::GetInt("MaleCharacter"), 0);
  PlayerPrefs::SetInt("Coins", 499);
  Screen().OnClickCharacter(0);
  Screen().OnClickObject("Hat");
  Screen().OnClickObjectIndex(1);
  // Stands in for a click on variant 2. With item 1 chosen above, the purchase would write the key
  // ending in "Hat12", item first and variant second.
  PlayerPrefs::SetInt("SelectedButtonIndex", 2);
  Screen().OnBuyItem();
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 499);
  EXPECT_FALSE(PlayerPrefs::HasKey("Character_Female_Hat12"));
}

TEST_F(CharacterScreenTest, AVariantIsBoughtAsClickedThenWornByApply) {
  PlayerPrefs::SetInt("Coins", 500);
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  // The order matters: the category decides which items are offered, the item decides which
  // variants, and the variant decides which key is bought.
  Tap("ch_CustomizeBtn");
  Tap("OnClickObject(Hat)");
  Tap("OnClickObjectIndex(2)");
  Tap("OnClick(3)");
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedButtonIndex"), 3);
  EXPECT_TRUE(On(s.purchaseBtn));
  EXPECT_FALSE(On(s.applyBtn));
  // A click on a variant that is not owned only offers it for sale. The key of the worn hat must
  // stay absent until Apply.
  EXPECT_FALSE(PlayerPrefs::HasKey("Character_Female_Hat"));

  // The purchase owns the variant last clicked, the one the button tests.
  Tap("OnBuyItem");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  // "Hat23" is item 2 in variant 3. "Hat20" must stay absent, since it would mean that the first
  // variant was bought instead of the clicked one.
  EXPECT_EQ(PlayerPrefs::GetInt("Character_Female_Hat23"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Character_Female_Hat20"));
  EXPECT_TRUE(Logged("Color index 3"));
  EXPECT_FALSE(On(s.purchaseBtn));
  EXPECT_TRUE(On(s.applyBtn));
  // The lock pictures on the variant buttons are checked after a frame has run. Child 0 is the
  // lock: gone on the bought button 3, still there on button 2.
  Frames(1);
  GameObject* button = &s.objectsColorButtons[3]->gameObject();
  EXPECT_FALSE(button->transform().GetChild(0)->gameObject().activeSelf());  // unlocked
  EXPECT_TRUE(s.objectsColorButtons[2]->transform().GetChild(0)->gameObject().activeSelf());

  Tap("OnClickApply");
  EXPECT_EQ(PlayerPrefs::GetInt("Character_Female_Hat"), 2);
  // The colour is kept as a fraction, not as the button index: variant 3 is stored as 0.6.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Character_Female_Hat_color"), 0.6f);
  // Records which kind of headwear was put on last; the male model uses it to choose between hat
  // and hair.
  EXPECT_EQ(PlayerPrefs::GetString("HeadStuff"), "_Hat");
  EXPECT_TRUE(button->transform().GetChild(1)->gameObject().activeSelf());
  // The variant click also dresses the shown model.
  EXPECT_EQ(ShownItem(Model("Character_Female").hats), 2);
}

TEST_F(CharacterScreenTest, TheShirtButtonsWriteShirtKeysAndBeardButtonsNeverKeepAnotherCategory) {
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  s.OnClickObject("Shirt");
  s.OnClickObjectIndex(1);
  // Marks item 1 in variant 0 as owned. Pressing an owned variant wears it straight away, so the
  // shirt key is written without a call to Apply.
  PlayerPrefs::SetInt("Character_Female_Shirt10", 1);
  s.objectsColorButtons[0]->Press();
  EXPECT_EQ(PlayerPrefs::GetInt("Character_Female_Shirt"), 1);

  // The hat category uses eight variant buttons and the beard only two. The loop therefore checks
  // the whole list, including the hidden buttons, because one that kept its hat kind would write
  // hat keys when pressed.
  s.OnClickObject("Hat");
  s.OnClickObject("Beard");
  s.OnClickObjectIndex(0);
  for (const Ref<Button>& b : s.objectsColorButtons)
    EXPECT_EQ(b->GetComponent<ObjectColorsButton>()->_buttonType, ButtonType::_Beard);
  // Item 0 in variant 1, matching the button pressed next.
  PlayerPrefs::SetInt("Character_Female_Beard01", 1);
  s.objectsColorButtons[1]->Press();
  EXPECT_EQ(PlayerPrefs::GetInt("Character_Female_Beard"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Character_Female_Hat"));
}

TEST_F(CharacterScreenTest, TheGateGrantsTheCharacterAndTheChosenVariant) {
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  s.OnClickCharacter(1);
  PlayVideoAd& gate = *PlayVideoAd::instance.get();
  // The flag tells Res what to grant, so it is raised first. The grant goes to the male, who was
  // clicked just before.
  gate.isChUnlocked = true;
  gate.Res();
  EXPECT_EQ(PlayerPrefs::GetInt("MaleCharacter"), 1);
  EXPECT_FALSE(On(s.ch_PurchaseBtn));
  EXPECT_TRUE(On(s.ch_CustomizeBtn));

  s.OnClickObject("Jacket");
  s.OnClickObjectIndex(1);
  s.objectsColorButtons[2]->Press();
  gate.isChObjectUnlocked = true;
  gate.Res();
  // The key combines the shown character, the category, item 1 and variant 2. No coins are stored
  // in this test, so the variant comes from the gate alone.
  EXPECT_EQ(PlayerPrefs::GetInt("Character_Male_Jacket12"), 1);
  EXPECT_TRUE(On(s.applyBtn));
}

// What opening one category must show for one character: the "no colour" button, the number of
// variant buttons, the name of the point the camera turns to, and the field of view it heads for.
struct ViewCase {
  std::string category;
  int character;
  bool noColor;
  int variants;
  std::string look;
  float fov;
};

class CategoryViewTest : public CharacterScreenTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CategoryViewTest, OpeningACategoryShowsItsVariantsAndZoomsTheCamera) {
  const ViewCase c = GetParam();
  // The male is owned in each row, so his categories are opened without a purchase standing in
  // between.
  PlayerPrefs::SetInt("MaleCharacter", 1);
  PlayerPrefs::SetInt("DefaultCharacter", c.character);
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  s.OnClickObject(c.category);
  EXPECT_EQ(VariantsShown(), c.variants);
  EXPECT_EQ(On(s.noColorBtn), c.noColor);
  EXPECT_TRUE(On(s.colorSelectionPanel));
  EXPECT_TRUE(s.isZoom);
  // This is the goal set by the click, read before any frame has run; the camera's own movement
  // has a separate test.
  EXPECT_FLOAT_EQ(s.targetFOV, c.fov);
  ASSERT_TRUE(s.targetLookAt);
  EXPECT_EQ(s.targetLookAt->name(), c.look);
  EXPECT_EQ(s._ObjectName, c.category);
}

// The views fall into three groups: head items look at the face with 15 degrees, trousers and
// shoes at the feet with 20, shirts and jackets at the whole body with 30. The number of variants
// can differ by character, as with "Pent": 4 for the female and 3 for the male.
INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryViewTest,
    ::testing::Values(ViewCase{"Pent", 0, false, 4, "cameraShoes", 20}, ViewCase{"Pent", 1, false, 3, "cameraShoes", 20},
                      ViewCase{"Hairs", 0, false, 3, "cameraFace", 15}, ViewCase{"Hairs", 1, true, 2, "cameraFace", 15},
                      ViewCase{"Hat", 0, true, 8, "cameraFace", 15}, ViewCase{"Hat", 1, true, 7, "cameraFace", 15},
                      ViewCase{"Shoes", 0, false, 2, "cameraShoes", 20}, ViewCase{"Beard", 0, true, 2, "cameraFace", 15},
                      ViewCase{"Shirt", 0, false, 4, "cameraFullBody", 30},
                      ViewCase{"Shirt", 1, false, 2, "cameraFullBody", 30},
                      ViewCase{"Glasses", 0, true, 1, "cameraFace", 15},
                      ViewCase{"Jacket", 0, true, 3, "cameraFullBody", 30},
                      ViewCase{"Jacket", 1, true, 4, "cameraFullBody", 30}),
    [](const ::testing::TestParamInfo<ViewCase>& p) { return p.param.category + std::to_string(p.param.character); });

TEST_F(CharacterScreenTest, TheFieldOfViewMovesToItsTargetInTheDurationAndStopsThere) {
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  Camera* cam = s._mainCamera.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 30);
  s.OnClickObject("Hat");
  Seconds(0.5);
  // Halfway through, the value must have left 30 without having reached 15. The wide bounds accept
  // any smooth curve and rule out a jump at either end.
  EXPECT_GT(cam->fieldOfView, 15.5f);
  EXPECT_LT(cam->fieldOfView, 29.5f);
  EXPECT_TRUE(s.isZoom);
  // The total is now 1.1 s. The value has to be exactly 15 and isZoom off, so the movement ends
  // instead of creeping closer for ever.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 15);
  EXPECT_FALSE(s.isZoom);
  // The camera looks at the face.
  Vector3 toFace = s.facePosition->transform().position() - cam->transform().position();
  // For two unit vectors a dot product of 1 means the same direction; 0.999 allows an error of
  // about 2.6 degrees.
  EXPECT_GT(Vector3::Dot(cam->transform().forward(), toFace.normalized()), 0.999f);
}

TEST_F(CharacterScreenTest, BadStoredValuesShowTheSoundDefault) {
  PlayerPrefs::SetInt("DefaultCharacter", 5);
  OpenScreen();
  CharacterSelectionHandler& s = Screen();
  EXPECT_TRUE(On(s.femaleCharacter));
  EXPECT_EQ(PlayerPrefs::GetInt("DefaultCharacter"), 5);
  EXPECT_TRUE(Logged("DefaultCharacter 5 is no character; character 0 is shown."));

  // More pictures than variant buttons: the rest are skipped.
  s._CharacterType[0]._hatsSprite.resize(12, "extra");
  s.OnClickObject("Hat");
  EXPECT_EQ(s.objectsColorButtons[7]->GetComponent<Image>()->sprite, "Character_Female hat 7");
  EXPECT_TRUE(Logged("Hat has 12 pictures for 8 variant buttons; the rest are skipped."));
  int said = 0;
  // Adds one for each matching log entry. The bad value may be read more than once but must be
  // reported a single time.
  for (const LogEntry& e : engine->log().entries())
    said += e.message == "DefaultCharacter 5 is no character; character 0 is shown.";
  EXPECT_EQ(said, 1);

  // A stored item outside the model list shows nothing.
  PlayerPrefs::SetInt("Character_Female_Hat", 9);
  PlayerPrefs::SetFloat("Character_Female_Hat_color", 0.2f);
  Model("Character_Female").UpdateCustomization("Hat");
  EXPECT_EQ(ShownItem(Model("Character_Female").hats), -1);
  EXPECT_TRUE(Logged("Hat item 9 is not among its 4 models; none is shown."));
  s.OnClickApply();  // "SelectedButtonIndex" absent: variant 0, not owned
  // An index beyond the variant buttons must be logged and refused before it is used on the button
  // list.
  PlayerPrefs::SetInt("SelectedButtonIndex", 40);
  s.OnClickApply();
  EXPECT_TRUE(Logged("SelectedButtonIndex 40 is no variant button."));
}

// ---- dressing a model

TEST_F(CharacterScreenTest, TheFemaleJacketShowsTheShirtOfItsPair) {
  OpenMenu();
  Ch_CustomizationApplied& female = Model("Character_Female");
  PlayerPrefs::SetInt("Character_Female_Jacket", 3);
  PlayerPrefs::SetFloat("Character_Female_Jacket_color", 0);
  female.UpdateCustomization("Jacket");
  // A female jacket brings its own shirt with it: jacket 3 goes with shirt 1, and jacket 1 below
  // with shirt 0.
  EXPECT_EQ(ShownItem(female.shirts), 1);
  PlayerPrefs::SetInt("Character_Female_Jacket", 1);
  female.UpdateCustomization("Jacket");
  EXPECT_EQ(ShownItem(female.shirts), 0);
  // Without the colour key the jacket counts as not worn, even though its item is still stored;
  // shirt 0 is shown.
  PlayerPrefs::DeleteKey("Character_Female_Jacket_color");
  female.UpdateCustomization("Jacket");
  EXPECT_EQ(ShownItem(female.shirts), 0);
  Ch_CustomizationApplied& male = Model("Character_Male");
  male.UpdateCustomization("Jacket");
  // The male has no jacket keys at all in this test and shows shirt 1, so the two models differ in
  // the shirt they fall back to.
  EXPECT_EQ(ShownItem(male.shirts), 1);
}

TEST_F(CharacterScreenTest, TheMaleBeardStartsAtItemTwoAndLowerItemsWearNone) {
  OpenMenu();
  Ch_CustomizationApplied& male = Model("Character_Male");
  PlayerPrefs::SetFloat("Character_Male_Beard_color", 0.4f);
  PlayerPrefs::SetInt("Character_Male_Beard", 3);
  male.UpdateCustomization("Beard");
  // Stored beards are two ahead of the male's model list: item 3 shows model 3 - 2 = 1. Item 1
  // below would give -1, so no beard is shown.
  EXPECT_EQ(ShownItem(male.beard), 1);
  EXPECT_TRUE(Logged("Beard 3"));
  PlayerPrefs::SetInt("Character_Male_Beard", 1);
  male.UpdateCustomization("Beard");
  EXPECT_EQ(ShownItem(male.beard), -1);
  // The female model wears no beard at all.
  PlayerPrefs::SetFloat("Character_Female_Beard_color", 0.4f);
  // Item 2 is the first one that gives the male a beard, so it is a real test that the female
  // stays without.
  PlayerPrefs::SetInt("Character_Female_Beard", 2);
  Model("Character_Female").UpdateCustomization("Beard");
  EXPECT_EQ(ShownItem(Model("Character_Female").beard), -1);
}

TEST_F(CharacterScreenTest, OnTheMaleModelTheLastWornOfHatAndHairsWins) {
  OpenMenu();
  Ch_CustomizationApplied& male = Model("Character_Male");
  PlayerPrefs::SetInt("Character_Male_Hairs", 1);
  PlayerPrefs::SetFloat("Character_Male_Hairs_color", 0);
  PlayerPrefs::SetInt("Character_Male_Hat", 2);
  PlayerPrefs::SetFloat("Character_Male_Hat_color", 0);

  // Both a hat and hair are stored with their colours, so only this key can decide. In each half
  // the loser is updated first and the winner second, and the winner's update has to leave the
  // other one hidden.
  PlayerPrefs::SetString("HeadStuff", "_Hat");
  male.UpdateCustomization("Hairs");
  male.UpdateCustomization("Hat");
  EXPECT_EQ(ShownItem(male.hats), 2);
  EXPECT_EQ(ShownItem(male.hairs), -1);

  PlayerPrefs::SetString("HeadStuff", "_Hairs");
  male.UpdateCustomization("Hat");
  male.UpdateCustomization("Hairs");
  EXPECT_EQ(ShownItem(male.hats), -1);
  EXPECT_EQ(ShownItem(male.hairs), 1);

  // Undressed, the male model wears neither.
  PlayerPrefs::DeleteKey("Character_Male_Hairs_color");
  male.UpdateCustomization("Hairs");
  EXPECT_EQ(ShownItem(male.hairs), -1);
}

}  // namespace

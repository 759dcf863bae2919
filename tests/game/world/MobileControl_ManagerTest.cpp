// The phone in the world: its music player, the car change refused while driving, the
// car change on foot, the my-car button, painting, the dial pad and the panels.
#include <gtest/gtest.h>

#include "game/player/PlayerCarManager.h"
#include "game/world/MobileControl_Manager.h"
#include "platform/engine/AssetReference.h"
#include "platform/media/Camera.h"
#include "platform/media/Material.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Ui.h"
#include "tests/support/WorldFixture.h"

namespace {

// Presses the phone's buttons in a running free-ride world and checks the effect on the hub, the
// car, the panels and the stored preferences. SetUp starts a world for each test and finds the hub
// and the phone in it. Music, paint and dialling take effect within the call, while a car change,
// the alert and a mission reload finish over later frames, so those tests advance time before they
// look. The car tests also fix the order of work: the choice is checked first, then the old car
// goes, then the new one loads.
class PhoneTest : public WorldTest {
 protected:
  void SetUp() override {
    hub = &StartFreeRide();
    phone = Object::FindObjectOfType<MobileControl_Manager>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use phone
    // without checking it.
    ASSERT_NE(phone, nullptr);
  }
  // The flag is static and outlives the world. Left on by the driving test, it would make later
  // car changes in the same process look like changes at the wheel.
  void TearDown() override { GamePlayManager::isCarOn = false; }
  GamePlayManager* hub = nullptr;
  MobileControl_Manager* phone = nullptr;
};

TEST_F(PhoneTest, TheNextTrackButtonStartsWithTrackOneAndWraps) {
  ASSERT_EQ(phone->musicList.size(), 3u);
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) {
    phone->OnclickRandomMusic();
    played.push_back(phone->music->clip.name);
  }
  // The button moves on before it plays, so the first press gives index 1, then 2, then back to 0:
  // RadioPop is the first track of the list but the third one heard.
  EXPECT_EQ(played, (std::vector<std::string>{"RadioRock", "RadioJazz", "RadioPop", "RadioRock"}));
  EXPECT_TRUE(phone->music->isPlaying());
}

TEST_F(PhoneTest, WithoutTracksTheMusicButtonsDoNothing) {
  phone->musicList.clear();
  // With no tracks not even index 0 is valid. This marker clip must survive all three calls.
  phone->music->clip = AudioClip{"Before", 1};
  phone->OnclickRandomMusic();
  phone->OnclickMusic(0);
  phone->OnclickMusic(-1);
  EXPECT_EQ(phone->z, 0);
  EXPECT_EQ(phone->music->clip.name, "Before");
}

TEST_F(PhoneTest, ATrackButtonPlaysItsTrackAndOneOutOfRangeIsIgnored) {
  phone->OnclickMusic(2);
  EXPECT_EQ(phone->music->clip.name, "RadioJazz");
  // With three tracks 3 is the first index past the end; the clip chosen before stays.
  phone->OnclickMusic(3);
  EXPECT_EQ(phone->music->clip.name, "RadioJazz");
  // The toggles carry their tracks' names.
  ASSERT_EQ(phone->musicButtons.size(), 3u);
  EXPECT_EQ(phone->musicButtons[1]->GetComponentInChildren<Text>(true)->text, "RadioRock");
}

TEST_F(PhoneTest, OnlyTogglesWithATrackAreLabelled) {
  GameObject* extra = GameObject::Create("ExtraToggle", &phone->musicPanel->transform());
  Toggle* toggle = extra->AddComponent<Toggle>();
  Text* label = GameObject::Create("Label", &extra->transform())->AddComponent<Text>();
  label->text = "unused";
  phone->musicButtons.emplace_back(toggle);
  // Start is called again by hand so that labelling runs with four toggles and three tracks. The
  // fourth has no track and must keep its text.
  phone->Start();
  EXPECT_EQ(label->text, "unused");
}

TEST_F(PhoneTest, ChangingTheCarWhileDrivingShowsTheAlertForTwoSeconds) {
  GamePlayManager::isCarOn = true;
  GameObject* car = Car();
  phone->OnClickChangeCar(3);
  EXPECT_TRUE(hub->alertPanel->activeSelf());
  // The checks at 1.9 s and 2.1 s enclose the two seconds the alert stays up.
  Seconds(1.9);
  EXPECT_TRUE(hub->alertPanel->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(hub->alertPanel->activeSelf());
  EXPECT_EQ(Car(), car);
}

TEST_F(PhoneTest, ChangingTheCarWithoutACarOrHubIsLogged) {
  Object::Destroy(Car());
  // The missing car is tested before the missing hub, since the hub is what holds the car's
  // reference.
  hub->playerVehicle = nullptr;
  phone->OnClickChangeCar(1);
  EXPECT_TRUE(Logged("Player vehicle transform is null."));
  Object::Destroy(hub);
  // A frame passes so that the hub's destruction is complete before Instance is read again.
  Frames(1);
  phone->OnClickChangeCar(1);
  EXPECT_TRUE(Logged("GamePlayManager.Instance is null."));
}

TEST_F(PhoneTest, ChangingTheCarOnFootSwapsItForTheChosenOneAtItsPose) {
  GameObject* old = Car();
  // A distinctive place and heading show that the new car takes over the old one's pose.
  old->transform().SetPositionAndRotation({12, 0.5f, -40}, Quaternion::Euler(0, 45, 0));
  phone->OnClickChangeCar(2);
  // After one frame the old car is gone and the new one is still loading. Code that runs in this
  // gap has to cope with an empty playerVehicle.
  Frames(1);
  EXPECT_TRUE(Logged("Destroyed previous player vehicle."));
  EXPECT_FALSE(hub->playerVehicle);  // no car until the load completes
  Frames(5);
  ASSERT_TRUE(hub->playerVehicle);
  EXPECT_EQ(hub->playerVehicle->name(), hub->playerCarsReferences[2].name());
  EXPECT_LT(Vector3::Distance(hub->playerVehicle->transform().position(), {12, 0.5f, -40}), 0.5f);
  EXPECT_TRUE(hub->playerVehicle->transform().rotation() == Quaternion::Euler(0, 45, 0));
  int cars = 0;
  // Counting over every object in the engine shows that the old car is really gone and not just no
  // longer referenced. Each comparison adds 0 or 1.
  for (GameObject* go : engine->Objects()) cars += go->GetComponent<PlayerCarManager>() != nullptr;
  EXPECT_EQ(cars, 1);
}

TEST_F(PhoneTest, ACarOutsideTheListKeepsTheCurrentOne) {
  GameObject* car = Car();
  Vector3 spawnBefore = hub->spwnPos;
  // The size of the list is the first invalid index. It has to be refused before the old car is
  // destroyed or the spawn position is written, or the player would lose the car to a bad choice.
  phone->OnClickChangeCar(static_cast<int>(hub->playerCarsReferences.size()));
  Frames(5);
  EXPECT_TRUE(Logged("Invalid carPickIndex."));
  EXPECT_FALSE(Logged("Destroyed previous player vehicle."));
  EXPECT_EQ(Car(), car);
  EXPECT_TRUE(hub->spwnPos == spawnBefore);
}

TEST_F(PhoneTest, AFailedLoadLeavesNoCar) {
  // Unlike an invalid index, a failed load shows up only after the old car has been destroyed, so
  // there is no car to fall back on.
  AssetLoader::Of(*engine).SetFailing(hub->playerCarsReferences[1].name(), true);
  phone->OnClickChangeCar(1);
  Frames(5);
  EXPECT_TRUE(Logged("Failed to load vehicle model."));
  EXPECT_FALSE(hub->playerVehicle);
}

TEST_F(PhoneTest, MyCarComesFiveMetresAheadOfTheCameraAtTheCharactersHeight) {
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // A yaw of 90 degrees turns forward from +z to +x, so five metres ahead of x = 10 is 15 while z
  // stays 30. The height comes from the character, 3 + 1 = 4, and not from the camera's 20.
  camera->transform().SetPositionAndRotation({10, 20, 30}, Quaternion::Euler(0, 90, 0));
  hub->tpsPlayer->transform().SetPosition({0, 3, 0});
  Rigidbody* body = Car()->GetComponent<Rigidbody>();
  // Made kinematic first, so that the check below can see the button release the body.
  body->SetIsKinematic(true);
  phone->OnClickRespawnCar();
  Vector3 at = Car()->transform().position();
  EXPECT_NEAR(at.x, 15, 1e-3f);
  EXPECT_NEAR(at.y, 4, 1e-3f);
  EXPECT_NEAR(at.z, 30, 1e-3f);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_LT(body->velocity().magnitude(), 1e-3f);
}

TEST_F(PhoneTest, MyCarDoesNothingWithoutTheCharacter) {
  Vector3 before = Car()->transform().position();
  hub->tpsPlayer = nullptr;
  phone->OnClickRespawnCar();
  EXPECT_EQ(Car()->transform().position().x, before.x);
  EXPECT_EQ(Car()->transform().position().z, before.z);
}

TEST_F(PhoneTest, PaintTakesAColourCodeAndRefusesAnotherText) {
  Material* paint = CarManager()->bodyMaterial;
  ASSERT_NE(paint, nullptr);
  // The code is six hex digits without a leading sign: 00 red, FF green, 00 blue. FF becomes 1,
  // and alpha comes out as 1.
  phone->OnClickColorChange("00FF00");
  EXPECT_EQ(paint->color(), Color(0, 1, 0, 1));
  phone->OnClickColorChange("not a colour");
  EXPECT_TRUE(Logged("Paint: 'not a colour' is no colour code; the car keeps its paint"));
  EXPECT_EQ(paint->color(), Color(0, 1, 0, 1));
}

TEST_F(PhoneTest, TheDialPadTakesFifteenDigitsAndDeletesNothingFromAnEmptyNumber) {
  phone->DeleteDigit();
  EXPECT_EQ(phone->dialedNumber, "");
  // Sixteen presses send 0 to 9 and then 0 to 5. The number is full after the second 4, so the
  // last 5 is dropped.
  for (int i = 0; i < 16; ++i) phone->AddDigit(std::to_string(i % 10));
  EXPECT_EQ(phone->dialedNumber, "012345678901234");
  EXPECT_EQ(phone->inputField->text(), "012345678901234");
  phone->DeleteDigit();
  // Read through the field's text component, to show that the label follows the number as well.
  EXPECT_EQ(phone->inputField->textComponent->text, "01234567890123");
  phone->CallNumber();
  EXPECT_TRUE(Logged("Calling: 01234567890123"));
  // Calling empties the number, so the next one starts from nothing.
  EXPECT_EQ(phone->dialedNumber, "");
}

TEST_F(PhoneTest, AllPanelsOffKeepsModeShopAndSettingsAndBackHidesThemAll) {
  for (GameObject* p : {phone->modeSelectionPanel.get(), phone->shopPanel.get(), phone->dialPanel.get(),
                        phone->weatherPanel.get()})
    p->SetActive(true);
  // Switched off by hand, so that Back turning it on again can be seen.
  hub->mapCanvas->SetEnabled(false);
  phone->AllPanelOff();
  EXPECT_TRUE(phone->modeSelectionPanel->activeSelf());
  EXPECT_TRUE(phone->shopPanel->activeSelf());
  EXPECT_FALSE(phone->dialPanel->activeSelf());
  EXPECT_FALSE(phone->weatherPanel->activeSelf());
  phone->OnClickBack();
  EXPECT_FALSE(phone->modeSelectionPanel->activeSelf());
  EXPECT_FALSE(phone->shopPanel->activeSelf());
  EXPECT_TRUE(hub->mapCanvas->enabled());
}

TEST_F(PhoneTest, AMissionFromThePhoneStoresItAndReloadsTwoSecondsLater) {
  phone->MissionSelect(2);
  EXPECT_EQ(PlayerPrefs::GetInt("Misson"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("modeselected"), 0);
  EXPECT_TRUE(hub->Loading->activeSelf());
  Seconds(1.9);
  // From here on hub serves only as an address to compare: the same instance before the two
  // seconds are over, another one after the reload.
  EXPECT_EQ(GamePlayManager::Instance.get(), hub);
  Seconds(0.2);
  EXPECT_NE(GamePlayManager::Instance.get(), hub);
}

}  // namespace

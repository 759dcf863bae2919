// The billiard front end: the menu's start of the match, the online manager's local
// behaviour and its dormant handlers, the cue shop and the stored login.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>

#include "game/arcade/billiards/CueShopController.h"
#include "game/arcade/billiards/FrontEndComponents.h"
#include "game/arcade/billiards/InitMenuScript.h"
#include "game/arcade/billiards/PlayFabManager.h"
#include "platform/packages/eightball/FrontEnd.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/arcade/billiards/BilliardFixture.h"

namespace {

// Plain functions are checked from value tables; the rest runs on the game's scenes or on small
// ones built in the test. Loading the menu only wakes its objects: its start, in the next frame,
// opens the match scene and the manager lives on there, which is why the tests count frames
// between an action and its check. The shared game state outlasts a scene change, so tests first
// set values that would betray a leftover. Messages and events from other players are handed
// straight to the manager's handlers.
struct CoinCase {
  int coins;
  std::string text;
};

class CoinTexts : public ::testing::TestWithParam<CoinCase> {};

TEST_P(CoinTexts, GroupThreeDigitsWithBlanks) { EXPECT_EQ(PlayFabManager::CoinsText(GetParam().coins), GetParam().text); }

// 999 and 1000 lie on either side of the first blank. Groups are counted from the right, so
// 1234567 leaves a single 1 in front.
INSTANTIATE_TEST_SUITE_P(Counts, CoinTexts,
                         ::testing::Values(CoinCase{0, "0"}, CoinCase{999, "999"}, CoinCase{1000, "1 000"},
                                           CoinCase{1234567, "1 234 567"}),
                         [](const auto& p) { return "Coins" + std::to_string(p.param.coins); });

struct EmailCase {
  std::string name;
  std::string email;
  bool valid;
};

class Emails : public ::testing::TestWithParam<EmailCase> {};

TEST_P(Emails, MatchTheWholeAddress) { EXPECT_EQ(PlayFabManager::IsEmail(GetParam().email), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(
    Addresses, Emails,
    ::testing::Values(EmailCase{"Plain", "player@example.com", true}, EmailCase{"Dotted", "a.b-c@mail.example.org", true},
                      EmailCase{"Symbols", "o'neil+pool@example.com", true},
                      EmailCase{"Quoted", "\"pool player\"@example.com", true},
                      EmailCase{"Address", "player@[192.168.0.1]", true}, EmailCase{"OneLetter", "a@b.co", true},
                      EmailCase{"UpperCase", "Player@Example.com", false}, EmailCase{"TwoDots", "a..b@example.com", false},
                      EmailCase{"LeadingDot", ".a@example.com", false}, EmailCase{"TrailingDot", "a.@example.com", false},
                      EmailCase{"NoDomainDot", "a@example", false}, EmailCase{"ShortLastLabel", "a@example.c", false},
                      EmailCase{"NoAt", "example.com", false}, EmailCase{"Empty", "", false},
                      EmailCase{"TextAround", "mail me: a@example.com", false}),
    [](const auto& p) { return p.param.name; });

class FrontEnd : public BilliardTest {
 protected:
  // The menu's objects, awake but not started (its start opens the match).
  void BuildMenu() { engine->LoadSceneNow(kMenu); }
  // The search result is used unchecked, so a scene with a manager must be loaded first. A new
  // visit to the menu brings a new manager, so don't keep the reference across one.
  static PlayFabManager& Manager() { return *Object::FindObjectOfType<PlayFabManager>(); }
  static int Managers() { return static_cast<int>(Object::FindObjectsOfType<PlayFabManager>().size()); }
};

TEST_F(FrontEnd, MenuOpensTheOfflineMatchAtOnce) {
  // Leaves behind what an earlier match could have left, so the cleared values below can only come
  // from the menu's start.
  Gm().iWon = true;
  Gm().calledPocket = true;
  Gm().calledPocketID = 4;
  Gm().playerDisconnected = true;
  Gm().tableNumber = 3;
  BuildMenu();
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "GameScene");
  EXPECT_TRUE(Gm().offlineMode);
  EXPECT_TRUE(Gm().roomOwner);
  EXPECT_EQ(Gm().tableNumber, 0);
  // The last match's result and call are gone.
  EXPECT_FALSE(Gm().iWon);
  EXPECT_FALSE(Gm().calledPocket);
  EXPECT_EQ(Gm().calledPocketID, 0);
  EXPECT_FALSE(Gm().playerDisconnected);
  // One more frame, now in the match scene, before its labels are read.
  Frames(1);
  EXPECT_EQ(TextOf("Name1"), "Player 1");
  EXPECT_EQ(TextOf("Name2"), "Player 2");
  EXPECT_EQ(TextOf("BubbleText"), "You are breaking, good luck");
  EXPECT_TRUE(Logged("Timeout 4"));
}

TEST_F(FrontEnd, OneManagerAfterTwoVisits) {
  BuildMenu();
  Frames(2);
  ASSERT_EQ(engine->activeScene().name, "GameScene");
  EXPECT_EQ(Managers(), 1);
  PlayFabManager* first = &Manager();
  BuildMenu();
  Frames(2);
  EXPECT_EQ(Managers(), 1);
  // The second visit replaces the manager instead of keeping the old one. Only the addresses are
  // compared, as the first object may be gone by now.
  EXPECT_NE(&Manager(), first);
  // The shared pointer has to follow to the new manager; the old one would leave it stale.
  EXPECT_EQ(Gm().playfabManager.get(), &Manager());
}

TEST_F(FrontEnd, ARevisitStartsAFreshMatch) {
  BuildMenu();
  Frames(2);
  // A weak shot that ends in a foul and passes the turn to player 2, as the asserts confirm.
  // Without that the checks after the revisit would hold even if nothing were reset.
  Cue().SetAimAngle(180);
  Cue().Shoot(0.3f);
  // The bound of 3600 frames turns a shot that does not end into a failed assert instead of a
  // hanging test.
  for (int i = 0; i < 60 * 60 && Cue().shotRunning(); ++i) Frames(1);
  ASSERT_EQ(Gm().offlinePlayerTurn, 2);
  ASSERT_TRUE(Gm().wasFault);
  ASSERT_TRUE(Named("ExitGame")->GetComponent<Button>()->Press());
  Frames(2);
  ASSERT_EQ(engine->activeScene().name, "GamePlay");
  BuildMenu();
  Frames(2);
  ASSERT_EQ(engine->activeScene().name, "GameScene");
  EXPECT_EQ(Gm().offlinePlayerTurn, 1);
  EXPECT_FALSE(Gm().wasFault);
  EXPECT_FALSE(Gm().hasCueInHand);
  EXPECT_FALSE(Gm().playersHaveTypes);
  EXPECT_EQ(Controller().currentImage, 1);
  // Player 1's clock may already have run for a moment, so it is only nearly full; the waiting
  // player's has to be exactly full.
  EXPECT_GT(Fill(1), 0.99f);
  EXPECT_FLOAT_EQ(Fill(2), 1);
  EXPECT_TRUE(Cue().isBreak());
  EXPECT_NEAR(Table().solver().position(0).x, Table().solver().headSpot().x, 1e-9);
  EXPECT_TRUE(Cue().pottedBalls->potted().empty());
  EXPECT_EQ(TextOf("BubbleText"), "You are breaking, good luck");
  EXPECT_EQ(Managers(), 1);
}

TEST_F(FrontEnd, AddingCoinsDoesNothingOffline) {
  BuildMenu();
  Frames(1);
  Gm().coinsCount = 120;
  Manager().addCoinsRequest(50);
  EXPECT_EQ(Gm().coinsCount, 120);
  EXPECT_FALSE(Logged("Coins updated successfull "));
  // Online the same call adds and stores the sum as text: 120 + 1000 = 1120. Had the offline call
  // added its 50, this would be 1170.
  Gm().offlineMode = false;
  Manager().addCoinsRequest(1000);
  EXPECT_EQ(Gm().coinsCount, 1120);
  EXPECT_EQ(Manager().playerData().at("Coins"), "1120");
  EXPECT_TRUE(Logged("Coins updated successfull "));
}

TEST_F(FrontEnd, BoughtCuesAreQuotedAndAppended) {
  BuildMenu();
  Frames(1);
  Manager().updateBoughtCues(3);
  // The list starts with cue 0 already owned, and a purchase is appended after a semicolon.
  EXPECT_EQ(Gm().ownedCues, "'0';'3'");
  Manager().updateBoughtChats(2);
  // The chats start out empty and the semicolon is still put in front, so the list begins with
  // one.
  EXPECT_EQ(Gm().ownedChats, ";'2'");
  // The last of the four numbers also becomes the cue time in the shared state.
  Manager().setUsedCue(2, 2, 1, 10);
  EXPECT_EQ(Manager().playerData().at("UsedCue"), "'2';'2';'1';'10'");
  EXPECT_EQ(Gm().cueTime, 10);
  // A new account drops the bought cue 3 and the used cue set above, and starts with 100 coins.
  Manager().setInitNewAccountData();
  EXPECT_EQ(Gm().ownedCues, "'0'");
  EXPECT_EQ(Manager().playerData().at("UsedCue"), "'0';'0';'0';'0'");
  EXPECT_EQ(Gm().coinsCount, 100);
}

TEST_F(FrontEnd, LoginKeepsOneIdentifier) {
  BuildMenu();
  Manager().Login();
  std::string id = PlayerPrefs::GetString("unique_identifier");
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
  EXPECT_TRUE(Logged("UNIQUE IDENTIFIER: " + id));
  // The first call made an identifier and stored it; this one has to find it there and not make
  // another.
  Manager().Login();
  EXPECT_EQ(PlayerPrefs::GetString("unique_identifier"), id);
}

TEST_F(FrontEnd, SwitchingTheUserErasesOnlyTheFrontEndsKeys) {
  for (const char* key : {"unique_identifier", "LoggedType", "email_account", "password"}) PlayerPrefs::SetString(key, "x");
  // These two keys belong to the rest of the game. Erasing all preferences would clear the login
  // as well, but would lose them.
  PlayerPrefs::SetInt("Coins", 5000);
  PlayerPrefs::SetInt("SelectedVehicle", 3);
  BuildMenu();
  Gm().coinsCount = 70;
  auto* menu = Object::FindObjectOfType<InitMenuScript>();
  // Has to come before the first frame, because the start that opens the match would run in it.
  menu->SetEnabled(false);  // stay in the menu
  Frames(1);
  ASSERT_EQ(engine->activeScene().name, "Menu");
  menu->switchUser();
  Frames(2);
  for (const char* key : {"unique_identifier", "LoggedType", "email_account", "password"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5000);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 3);
  // The coins of the running session are separate from the stored key: 70 goes to 0 while the
  // stored 5000 stays.
  EXPECT_EQ(Gm().coinsCount, 0);
  EXPECT_EQ(engine->activeScene().name, "LoginSplash");
  EXPECT_EQ(Managers(), 1);  // the login's own
}

TEST_F(FrontEnd, ClearStoredValuesErasesTheSameKeys) {
  // Neither menu nor manager is built here, so the component has to erase the keys by itself.
  Boot([] { build::Object("ClearStoredValues")->AddComponent<ClearStoredValues>(); });
  PlayerPrefs::SetString("email_account", "a@b.co");
  PlayerPrefs::SetString("password", "secret");
  PlayerPrefs::SetInt("Coins", 9);
  Object::FindObjectOfType<ClearStoredValues>()->clear();
  EXPECT_FALSE(PlayerPrefs::HasKey("email_account"));
  EXPECT_FALSE(PlayerPrefs::HasKey("password"));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 9);
}

TEST_F(FrontEnd, TheLoginLeadsToTheMenuAndTheMatch) {
  engine->LoadSceneNow(kLoginSplash);
  Frames(1);
  ASSERT_TRUE(Named("Login")->GetComponent<Button>()->Press());
  // Each frame brings one change of scene: this one opens the menu after the press, and the menu's
  // start opens the match in the next.
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "Menu");
  EXPECT_FALSE(PlayerPrefs::GetString("unique_identifier").empty());
  Frames(1);
  EXPECT_EQ(engine->activeScene().name, "GameScene");
  EXPECT_EQ(Managers(), 1);
}

struct RegistrationCase {
  std::string name, email, password, nickname;
  bool invalid;
};

class Registration : public FrontEnd, public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(Registration, ShowsTheNoteForBadInput) {
  engine->LoadSceneNow(kLoginSplash);
  PlayFabManager& m = Manager();
  m.regiterEmail->text = GetParam().email;
  m.registerPassword->text = GetParam().password;
  m.registerNickname->text = GetParam().nickname;
  m.RegisterNewAccountWithID();
  // The note has to stay hidden for good input as well as appear for bad.
  EXPECT_EQ(m.registerInvalidInput->gameObject().activeSelf(), GetParam().invalid);
  if (GetParam().invalid) {
    EXPECT_EQ(m.registerInvalidInput->text, "Invalid input specified");
  }
  // Neither outcome may leave the password or the address in the preferences, so this holds for
  // the good row too.
  EXPECT_FALSE(PlayerPrefs::HasKey("password"));
  EXPECT_FALSE(PlayerPrefs::HasKey("email_account"));
}

// Each bad row spoils one field and keeps the other two good, so every rule is tried alone. The
// password limit lies between five5 with five characters, refused, and secret with six, accepted.
INSTANTIATE_TEST_SUITE_P(Inputs, Registration,
                         ::testing::Values(RegistrationCase{"Good", "pool@example.com", "secret", "Ace", false},
                                           RegistrationCase{"BadEmail", "pool@", "secret", "Ace", true},
                                           RegistrationCase{"ShortPassword", "pool@example.com", "five5", "Ace", true},
                                           RegistrationCase{"NoNickname", "pool@example.com", "secret", "", true}),
                         [](const auto& p) { return p.param.name; });

// Calls the handlers for other players' messages while the match scene is open. Setup gives the
// table and the stake known values, so a test can tell a message that was obeyed from one that was
// ignored.
class PeerMessages : public FrontEnd {
 protected:
  void SetUp() override {
    BuildMenu();
    Frames(1);  // the match scene; the manager stays
    Gm().tableNumber = 1;
    Gm().payoutCoins = 777;
  }
  eightball::InvitationDialog& Dialog() { return *Gm().invitationDialog; }
};

TEST_F(PeerMessages, AnInvitationSetsTheTableAndStake) {
  // The dialog lives in the menu scene; bring a new one for this test.
  Gm().invitationDialog = build::Object("InvitationDialog")->AddComponent<eightball::InvitationDialog>();
  // A message whose sender is this identifier is the player's own and is dropped; the last message
  // below relies on it.
  Manager().PlayFabId = "me";
  // An invitation has five fields parted by semicolons: command, room, text, stake and table. Here
  // 2500 and 2 replace the 777 and 1 from the setup.
  Manager().OnPrivateMessage("friend", "INVITE_SEND;room7;Play with me?;2500;2", "chat");
  EXPECT_EQ(Gm().tableNumber, 2);
  EXPECT_EQ(Gm().payoutCoins, 2500);
  ASSERT_EQ(Dialog().shown.size(), 1u);
  EXPECT_EQ(Dialog().shown[0].kind, 0);
  EXPECT_EQ(Dialog().shown[0].text, "Play with me?");
  EXPECT_EQ(Dialog().shown[0].room, "room7");
  EXPECT_TRUE(Logged("INVITE_SEND INVITE_SEND;room7;Play with me?;2500;2  friend room: room7"));
  Manager().OnPrivateMessage("friend", "INVITE_ACCEPT;room7;ok", "chat");
  Manager().OnPrivateMessage("friend", "INVITE_REJECT;room7;no", "chat");
  ASSERT_EQ(Dialog().shown.size(), 3u);
  // The kinds do not follow the order of sending: an acceptance is 2 and a rejection 1.
  EXPECT_EQ(Dialog().shown[1].kind, 2);
  EXPECT_EQ(Dialog().shown[2].kind, 1);
  Manager().OnPrivateMessage("me", "INVITE_ACCEPT;room7;ok", "chat");
  EXPECT_EQ(Dialog().shown.size(), 3u);
}

class MalformedMessages : public PeerMessages, public ::testing::WithParamInterface<std::string> {};

TEST_P(MalformedMessages, AreLoggedAndChangeNothing) {
  // A new dialog has shown nothing yet, so a single entry afterwards would mean the message got
  // through.
  Gm().invitationDialog = build::Object("InvitationDialog")->AddComponent<eightball::InvitationDialog>();
  Manager().OnPrivateMessage("friend", GetParam(), "chat");
  EXPECT_EQ(Gm().tableNumber, 1);
  // Several of the messages name table 1, which the setup also uses, so for them it is the stake
  // that proves nothing was taken over.
  EXPECT_EQ(Gm().payoutCoins, 777);
  EXPECT_TRUE(Dialog().shown.empty());
  EXPECT_TRUE(Logged("Ignored"));
}

// An invitation with other than five fields is refused, as is a reply with other than three, an
// unknown command, or text before the command. Stakes of -5 and 10001 and tables -1 and 4 are out
// of range. 1e3 is not written in plain digits, and 99999999999 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Messages, MalformedMessages,
                         ::testing::Values("", "INVITE_SEND", "INVITE_SEND;room;text;100", "INVITE_SEND;room;text;100;1;x",
                                           "hello INVITE_SEND;room;text;100;1", "INVITE_SEND;room;text;-5;1",
                                           "INVITE_SEND;room;text;10001;1", "INVITE_SEND;room;text;100;4",
                                           "INVITE_SEND;room;text;100;-1", "INVITE_SEND;room;text;1e3;1",
                                           "INVITE_SEND;room;text;99999999999;1", "INVITE_ACCEPT;room",
                                           "INVITE_ACCEPT;room;text;extra", "INVITE_DANCE;room;text"),
                         [](const auto& p) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, so the index is used: the messages contain semicolons and one
                           // is empty.
                           std::string name = "Case" + std::to_string(p.index);
                           return name;
                         });

TEST_F(PeerMessages, RoomEventsAreChecked) {
  // Event 198 carries the ball positions, and exactly 16 of them are accepted.
  std::vector<Vector3> rack(16, Vector3{1, 2, 3});
  Manager().OnEvent(198, rack, 1);
  EXPECT_TRUE(Gm().receivedInitPositions);
  EXPECT_EQ(Gm().initPositions.size(), 16u);
  // Cleared by hand, so that a bad event below would have to set it again to be noticed.
  Gm().receivedInitPositions = false;
  std::vector<Vector3> bad = rack;
  // One coordinate that is not a number is enough to refuse the whole rack. The next two events
  // try a rack one ball short and a payload of the wrong type.
  bad[4].y = std::numeric_limits<float>::quiet_NaN();
  Manager().OnEvent(198, bad, 1);
  Manager().OnEvent(198, std::vector<Vector3>(15), 1);
  Manager().OnEvent(198, std::string("16"), 1);
  EXPECT_FALSE(Gm().receivedInitPositions);
  EXPECT_TRUE(Logged("null pos"));

  // Event 199 carries the opponent's cue index and cue time, joined by a dash. Refused here are a
  // missing time, one that is no number, index 4, times of 61 and 200, and texts with a second
  // dash. Both values have to be good before either is stored: 3-61 must not leave index 3 behind.
  for (const char* text : {"3", "3-x", "4-10", "3-200", "-1-5", "3-10-1", "3-61"}) {
    Manager().OnEvent(199, std::string(text), 1);
    EXPECT_EQ(Gm().opponentCueIndex, 0) << text;
    EXPECT_EQ(Gm().opponentCueTime, 0) << text;
    EXPECT_FALSE(Manager().opponentReady) << text;
  }
  Manager().OnEvent(199, std::string("3-15"), 1);
  EXPECT_EQ(Gm().opponentCueIndex, 3);
  EXPECT_EQ(Gm().opponentCueTime, 15);
  EXPECT_TRUE(Manager().opponentReady);
}

TEST_F(PeerMessages, OpponentPicturesOnlyFromSecureAddresses) {
  Manager().loadImageOpponent("http://example.com/a.png");
  EXPECT_TRUE(Gm().avatarOpponent.empty());
  Manager().loadImageOpponent("file:///etc/passwd");
  EXPECT_TRUE(Gm().avatarOpponent.empty());
  // The scheme is right this time, so it is the length of over 3000 characters that gets the
  // address refused.
  Manager().loadImageOpponent("https://example.com/" + std::string(3000, 'a'));
  EXPECT_TRUE(Gm().avatarOpponent.empty());
  Manager().loadImageOpponent("https://example.com/a.png");
  EXPECT_EQ(Gm().avatarOpponent, "https://example.com/a.png");
  EXPECT_TRUE(Logged("Opponent image url: https://example.com/a.png"));
}

TEST_F(PeerMessages, StatusUpdatesAreKeptPerUser) {
  Manager().OnStatusUpdate("ann", 2, false, "");
  Manager().OnStatusUpdate("bob", 0, false, "");
  // A second status for the same user overwrites the first in place: two entries remain, ann still
  // in front and now with 1. The log keeps the earlier 2.
  Manager().OnStatusUpdate("ann", 1, false, "");
  ASSERT_EQ(Gm().friendsStatuses.size(), 2u);
  EXPECT_EQ(Gm().friendsStatuses[0], (std::pair<std::string, std::string>{"ann", "1"}));
  EXPECT_TRUE(Logged("Status change for: ann to: 2"));
}

TEST_F(PeerMessages, ADisconnectedOpponentLosesTheMatch) {
  Frames(1);
  Gm().nameOpponent = "Rival";
  // The handler decides the match by itself: the flags and the message are checked with no frame
  // in between.
  Manager().OnRealtimePlayerDisconnected(RealtimePlayer{});
  EXPECT_TRUE(Gm().iWon);
  EXPECT_TRUE(Gm().playerDisconnected);
  EXPECT_TRUE(Gm().stopTimer);
  EXPECT_TRUE(ActiveNamed("YouWinMessage"));
  EXPECT_TRUE(Logged("Player disconnected. You won"));
}

// A small shop of its own, so that its start can be seen before anything loads.
class CueShop : public BilliardTest {
 protected:
  // Sets by hand what a scene would wire up. It has to be called while the scene is being built,
  // so that the component has its labels and images when it starts in the first frame. Three
  // indicators against an additional time of 2 leave one that must stay unlit.
  CueShopController* AddCue(int index, int price) {
    GameObject* go = build::Object("Cue" + std::to_string(index));
    auto* cue = go->AddComponent<CueShopController>();
    cue->index = index;
    cue->price = price;
    cue->additionalTime = 2;
    cue->priceText = build::Label("Price", go, "");
    for (int i = 0; i < 3; ++i) cue->timeIndicators.push_back(build::Panel("Time", go)->GetComponent<Image>());
    cue->button = build::Panel("Button", go)->GetComponent<Image>();
    cue->buttonText = build::Label("ButtonText", go, "Buy");
    cue->blueSprite = "Blue";
    return cue;
  }
};

TEST_F(CueShop, QuotedIndicesTellThreeFromThirteen) {
  // Cue 13 is owned and cue 3 is not. The quotes keep them apart: a search for a bare 3 would find
  // it inside 13, while '3' with its quotes does not occur in the list.
  Gm().ownedCues = "'0';'13'";
  Gm().cueIndex = 13;
  CueShopController *three = nullptr, *thirteen = nullptr;
  Boot([&] {
    build::Object("PlayFabManager")->AddComponent<PlayFabManager>();
    three = AddCue(3, 1234567);
    thirteen = AddCue(13, 50);
  });
  Frames(1);
  EXPECT_FALSE(three->own);
  EXPECT_EQ(three->buttonText->text, "Buy");
  EXPECT_EQ(three->priceText->text, "1 234 567");
  EXPECT_TRUE(thirteen->own);
  EXPECT_EQ(thirteen->buttonText->text, "Using");
  EXPECT_EQ(thirteen->button->sprite, "Blue");
  // An additional time of 2 lights the indicators at 0 and 1 and leaves the one at 2.
  EXPECT_EQ(three->timeIndicators[1]->color, Color::green());
  EXPECT_NE(three->timeIndicators[2]->color, Color::green());
}

TEST_F(CueShop, BuyingOfflineChargesNothing) {
  Gm().offlineMode = true;
  // Enough for the price of 250, so a charge would show as 50 left.
  Gm().coinsCount = 300;
  CueShopController* cue = nullptr;
  Boot([&] {
    build::Object("PlayFabManager")->AddComponent<PlayFabManager>();
    cue = AddCue(5, 250);
  });
  Frames(1);
  cue->buyCue();
  EXPECT_TRUE(cue->own);
  EXPECT_EQ(Gm().ownedCues, "'0';'5'");
  EXPECT_EQ(Gm().coinsCount, 300);
  EXPECT_EQ(cue->buttonText->text, "Use");
  // The same call does two things: on a cue not yet owned it buys, on an owned one it puts the cue
  // into use. Buying alone therefore leaves the label at Use.
  cue->buyCue();
  EXPECT_EQ(cue->buttonText->text, "Using");
  EXPECT_EQ(Gm().cueIndex, 5);
}

TEST_F(CueShop, TooFewCoinsShowsTheDialog) {
  Gm().coinsCount = 10;
  CueShopController* cue = nullptr;
  Boot([&] {
    build::Object("PlayFabManager")->AddComponent<PlayFabManager>();
    // Built inactive, so only the refused purchase can have switched it on.
    Gm().dialog = build::Object("dialog", nullptr, false);
    cue = AddCue(5, 250);
  });
  Frames(1);
  cue->buyCue();
  EXPECT_FALSE(cue->own);
  EXPECT_TRUE(Gm().dialog->activeSelf());
}

struct TableTextCase {
  std::string name, text;
  int table;
};

class TableNumberText : public BilliardTest, public ::testing::WithParamInterface<TableTextCase> {};

TEST_P(TableNumberText, KeepsTheTableOnABadNumber) {
  InitMenuScript* menu = nullptr;
  Boot([&] {
    menu = build::Object("InitMenuScript")->AddComponent<InitMenuScript>();
    // A start would open the match and set the table to 0, so the menu is kept from starting.
    menu->SetEnabled(false);
    // The label is not handed to the menu, which has to find it by this name.
    build::Label("TextTableNumber", nullptr, GetParam().text);
  });
  // The value that a bad text must leave in place; no row holds the text 1, so it cannot come from
  // a successful read.
  Gm().tableNumber = 1;
  menu->setTableNumber();
  EXPECT_EQ(Gm().tableNumber, GetParam().table);
}

// The whole text has to be a number: 2x is refused, although reading only its leading digits would
// give 2.
INSTANTIATE_TEST_SUITE_P(Texts, TableNumberText,
                         ::testing::Values(TableTextCase{"Number", "3", 3}, TableTextCase{"Word", "three", 1},
                                           TableTextCase{"Empty", "", 1}, TableTextCase{"Negative", "-2", 1},
                                           TableTextCase{"Trailing", "2x", 1}),
                         [](const auto& p) { return p.param.name; });

TEST_F(FrontEnd, PlayersMenuOfflineHidesTheAddFriendButton) {
  Gm().offlineMode = true;
  CheckIfPlayerIsFriend* check = nullptr;
  Boot([&] {
    GameObject* panel = build::Object("smallMenu");
    // The component sits on the very panel it is given as its menu, with the button as a child. In
    // its first frame it hides the button, takes the height of 260 and enters its own object in
    // the shared state.
    check = panel->AddComponent<CheckIfPlayerIsFriend>();
    check->smallMenu = panel;
    check->AddFriendButton = build::Object("AddFriendButton", panel);
  });
  Frames(1);
  EXPECT_FALSE(check->AddFriendButton->activeSelf());
  EXPECT_FLOAT_EQ(check->height, 260);
  EXPECT_EQ(Gm().smallMenu.get(), &check->gameObject());
}

}  // namespace

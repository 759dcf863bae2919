// The review prompt's outcomes, the share sheet and the reward reminder.
#include <gtest/gtest.h>

#include "game/frame/InAppReviewManager.h"
#include "game/frame/NotificationsManagerAndroid.h"
#include "game/frame/ShareGame.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Review.h"
#include "platform/services/Share.h"
#include "tests/support/EngineFixture.h"

namespace {

// Scripts the review, share and notification services of a simulated engine, runs the game
// components that use them and checks the service counters and the log. A script has to be set
// before the call it should affect, because the components act as the frames advance. ReviewCase
// pairs the answers given to the review flow with the launches and store page visits they must
// lead to. The share tests press the button directly, and the reminder test loads its scene twice
// to stand for two starts.
struct ReviewCase {
  const char* name;
  bool requestSucceeds;
  bool launchSucceeds;
  bool laterRequestSucceeds;  // the forced request's answer, when one is made
  int launches;
  int storePageOpens;
  bool launchedLogged;
};

class ReviewOutcomes : public EngineTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewOutcomes, FallBackToTheStorePageAtMostOnce) {
  const ReviewCase& c = GetParam();
  ReviewScript& script = engine->Subsystem<ReviewService>().script();
  script.requestSucceeds = c.requestSucceeds;
  script.launchSucceeds = c.launchSucceeds;
  Boot([] { GameObject::Create("InAppReviewManager")->AddComponent<InAppReviewManager>(); });
  Seconds(1);
  // By now the first request has had its answer, so this change reaches only the forced request
  // that may follow.
  script.requestSucceeds = c.laterRequestSucceeds;
  EXPECT_FALSE(Logged("Review 3"));  // an unforced failure is silent
  Seconds(2.1);
  EXPECT_TRUE(Logged("Review"));
  Seconds(5);
  EXPECT_EQ(engine->Subsystem<ReviewService>().launches(), c.launches);
  // The component's own log line and the browser's are counted separately, so a page opened twice
  // or without its message fails the case.
  EXPECT_EQ(engine->log().Count("Review 3"), c.storePageOpens);
  EXPECT_EQ(engine->log().Count("[browser] open " + StorePage::Address()), c.storePageOpens);
  EXPECT_EQ(Logged("Review 2"), c.launchedLogged);
}

// A failed launch still counts as a launch, so LaunchFails expects one launch and one store page.
// When the first request fails, a forced one follows: if it succeeds the prompt is launched and no
// page opens, and if it fails too, the page opens without a launch.
INSTANTIATE_TEST_SUITE_P(
    Table, ReviewOutcomes,
    ::testing::Values(ReviewCase{"Launched", true, true, true, 1, 0, true},
                      ReviewCase{"LaunchFails", true, false, true, 1, 1, false},
                      ReviewCase{"FirstRequestFailsForcedSucceeds", false, true, true, 1, 0, true},
                      ReviewCase{"BothRequestsFail", false, true, false, 0, 1, false}),
    [](const ::testing::TestParamInfo<ReviewCase>& p) { return std::string(p.param.name); });

// The prefix is changed after Boot and still shows up, so the address is put together on the call.
// The two parts are joined as they are, and the prefix has to bring its own closing slash.
TEST_F(EngineTest, ReviewStoreAddressIsThePrefixAndTheIdentifier) {
  Boot();
  engine->Subsystem<ReviewService>().script().storePagePrefix = "https://shop.example/app/";
  EXPECT_EQ(StorePage::Address(), "https://shop.example/app/com.citydrive.game");
}

struct ShareScene : EngineTest {
  Ref<ShareGame> share;
  void SetUp() override {
    Boot([this] { share = GameObject::Create("shareImage")->AddComponent<ShareGame>(); });
    Frames(1);
  }
};

TEST_F(ShareScene, TextIsNameLineBreakAndStoreLink) {
  share->shareImage();
  Frames(2);
  EXPECT_EQ(engine->Subsystem<ShareService>().lastText(),
            "City Car Driving\nDownload the game on play store at \n "
            "https://store.example/apps/details?id=com.citydrive.game");
  // The file name is made from the simulated clock, which is why the test can expect a fixed one.
  EXPECT_TRUE(Logged("/data/citydrive/files/2026-01-01-090000.png"));
  EXPECT_FALSE(share->isProcessing);
}

// Two presses with no frame between them leave one failure in the log, since the second finds
// isProcessing set. The failure has to clear the flag, or the third press would be ignored and
// sends would stay 0.
TEST_F(ShareScene, PressesWhilePreparingAreIgnoredAndAFailureUnlocks) {
  engine->Subsystem<ShareService>().script().succeeds = false;
  share->shareImage();
  share->shareImage();
  EXPECT_TRUE(share->isProcessing);
  Frames(2);
  EXPECT_EQ(engine->log().Count("[share] failed"), 1);
  EXPECT_FALSE(share->isProcessing);
  engine->Subsystem<ShareService>().script().succeeds = true;
  share->shareImage();
  Frames(2);
  EXPECT_EQ(engine->Subsystem<ShareService>().sends(), 1);
}

TEST_F(EngineTest, EachStartSchedulesAReminderTwelveHoursLaterAndItIsReceived) {
  int scene = AddScene("Startup", [] { GameObject::Create("n")->AddComponent<NotificationsManagerAndroid>(); });
  engine->LoadSceneNow(scene);
  Frames(1);
  Seconds(60);
  // Loading the same scene again creates a new component, which schedules its own reminder and
  // leaves the earlier one in place. The second is due 60 s after the first, at 21:01 instead of
  // 21:00, and its identifier is 2.
  engine->LoadSceneNow(scene);
  Frames(1);
  const auto& scheduled = engine->Subsystem<NotificationsService>().scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].notification.FireTime.ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-01 21:00:00");
  EXPECT_EQ(scheduled[1].notification.FireTime.ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-01 21:01:00");
  EXPECT_EQ(Object::FindObjectOfType<NotificationsManagerAndroid>()->identifier, 2);
  engine->Advance(12 * 3600, 1);  // a frame a second: the reminder only needs the clock
  EXPECT_TRUE(Logged("Notification received : 1\n\n Notification received: \n .Title: GET REWARD!\n .Body: Your "
                     "reward is ready for collection\n .Channel: default_channel"));
}

// Nothing in this empty scene has registered a channel. The refusal shows in the returned -1 and
// in the unchanged list.
TEST_F(EngineTest, NotificationOnAnUnknownChannelIsRefused) {
  Boot();
  EXPECT_EQ(AndroidNotificationCenter::SendNotification({"T", "B", "", "", DateTime::Now()}, "nowhere"), -1);
  EXPECT_TRUE(engine->Subsystem<NotificationsService>().scheduled().empty());
}

}  // namespace

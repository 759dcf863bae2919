// Solitaire and roulette ask for their banner and an interstitial at every start, and
// start without adverts when there is no advertising manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/SceneTable.h"
#include "tests/support/AdvertsFixture.h"

namespace {

// The same two tests run for both games, from a table of scene name, builder and banner position.
// With the manager booted in the menu, the game scene is entered twice and the advert lines logged
// by each visit are searched; without it the scene is booted alone and may log no advert line.
struct EntryCase {
  const char* name;
  void (*build)();
  const char* position;
};

std::string EntryCaseName(const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; }

class ArcadeEntryAdvertsTest : public AdvertsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ArcadeEntryAdvertsTest, EveryStartShowsTheBannerAndAnInterstitial) {
  BootStartedInMenu();
  manager->LoadAllAds();
  Seconds(1);
  int game = AddScene(GetParam().name, GetParam().build);
  for (int visit = 1; visit <= 2; ++visit) {
    // The log keeps growing, so each visit is read from here; otherwise the lines of visit 1 would
    // also satisfy visit 2.
    size_t from = LogSize();
    engine->LoadSceneNow(game);
    Seconds(1.5);
    std::vector<std::string> lines = AdsLines(from);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("position adaptive-banner ") + GetParam().position),
              lines.end())
        << "visit " << visit;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "show interstitial"), lines.end()) << "visit " << visit;
    Seconds(6);  // the interstitial closes
    // Loads adverts for the next visit, with a second to arrive, as before the loop.
    manager->LoadAllAds();
    Seconds(1);
  }
}

TEST_P(ArcadeEntryAdvertsTest, WithoutTheManagerTheGameStartsWithoutAdverts) {
  Boot(GetParam().build);
  Frames(2);
  EXPECT_TRUE(AdsLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Games, ArcadeEntryAdvertsTest,
                         ::testing::Values(EntryCase{"Solitaire", scenes::BuildSolitaire, "bottom"},
                                           EntryCase{"Roulette", scenes::BuildRoulette, "top"}),
                         EntryCaseName);

}  // namespace

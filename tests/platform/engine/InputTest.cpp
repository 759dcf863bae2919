// The keyboard: held keys, one-frame press and release edges, and the two axes.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives the keyboard through InputState and reads it back through the static Input calls. A press
// or release set between frames becomes an edge that lasts exactly one frame, while the held state
// stays until the key is released. Axes are worked out from the held keys, and keys can also be
// looked up by name.
TEST_F(EngineTest, APressIsSeenForOneFrameAndHeldUntilReleased) {
  Boot();
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Space, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  keys.SetKey(KeyCode::Space, false);
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(EngineTest, AxesCombineLettersAndArrows) {
  Boot();
  InputState& keys = engine->Subsystem<InputState>();
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  // Opposite keys cancel, so W with S gives 0. Two keys for the same direction do not add up: D
  // with RightArrow stays at 1, not 2.
  for (const Case& c : std::vector<Case>{{{}, 0, 0},
                                         {{KeyCode::W}, 0, 1},
                                         {{KeyCode::DownArrow}, 0, -1},
                                         {{KeyCode::A, KeyCode::UpArrow}, -1, 1},
                                         {{KeyCode::D, KeyCode::RightArrow}, 1, 0},
                                         {{KeyCode::W, KeyCode::S}, 0, 0}}) {
    for (KeyCode k : c.held) keys.SetKey(k, true);
    // No frame runs between SetKey and this read, so an axis follows held keys at once, unlike the
    // edges.
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical);
    // Released here so that one case's keys do not leak into the next.
    for (KeyCode k : c.held) keys.SetKey(k, false);
  }
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_EQ(KeyCodeFromName("UpArrow"), KeyCode::UpArrow);
  // An unknown name gives an empty optional, not some default key.
  EXPECT_FALSE(KeyCodeFromName("Up"));
}

}  // namespace

namespace {

TEST_F(EngineTest, KeysAreFoundByTheirLowerCaseNamesAndAnUnknownNameIsLoggedOnce) {
  Boot();
  InputState& keys = engine->Subsystem<InputState>();
  keys.SetKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::GetKey("escape"));
  EXPECT_FALSE(Input::GetKeyDown("space"));
  EXPECT_FALSE(Input::GetKeyDown("Escape"));  // names are the lower-case ones
  EXPECT_FALSE(Input::GetKeyDown("Escape"));
  int logged = 0;
  // Each comparison adds 0 or 1. The wrong name was asked for twice above, yet only one entry may
  // exist, which keeps a per-frame query from flooding the log.
  for (const LogEntry& e : engine->log().entries()) logged += e.message == "Input Key named: Escape is unknown";
  EXPECT_EQ(logged, 1);
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown("escape"));
  EXPECT_EQ(KeyCodeFromKeyName("space"), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromKeyName("left shift"), KeyCode::LeftShift);
  EXPECT_EQ(KeyCodeFromKeyName("menu"), std::nullopt);
}

}  // namespace

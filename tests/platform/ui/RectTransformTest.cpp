// UI rectangles: anchors, pivot and size in the parent, the canvas on the screen.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks the screen rectangles that anchors, pivot, size, scale and canvas give on a 1920 x 1080
// screen. SetUp boots the engine with one canvas, Element hangs an image with a rectangle under a
// given parent, and OnScreen reads the result back. The tests change the layout and read it at
// once, with no frame run in between, so a change must show immediately.
class RectTransformTest : public EngineTest {
 protected:
  GameObject* canvas = nullptr;
  void SetUp() override {
    Boot([this] {
      canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
    });
  }
  RectTransform* Element(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->AddComponent<Image>();
    return go->AddComponent<RectTransform>();
  }
  // Uses EXPECT_TRUE because gtest's ASSERT macros need a function that returns void. On failure
  // the test carries on with whatever r holds.
  static Rect OnScreen(RectTransform* rt) {
    Rect r;
    EXPECT_TRUE(rt->ScreenRect(r));
    return r;
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  RectTransform* panel = Element("Panel", canvas);
  panel->Stretch({0, 0}, {1, 0.5f}, 10);  // the bottom half, 10 px in
  EXPECT_EQ(OnScreen(panel), (Rect{10, 10, 1900, 520}));

  RectTransform* button = Element("Button", &panel->gameObject());
  button->anchorMin = button->anchorMax = {1, 1};  // the panel's top right corner
  button->pivot = {1, 1};
  button->sizeDelta = {200, 100};
  // The panel's top right corner is at (1910, 530), so the pivot lands on (1890, 500). With pivot
  // (1, 1) the button reaches 200 left and 100 down from there, to (1690, 400).
  button->SetAnchoredPosition({-20, -30});
  EXPECT_EQ(OnScreen(button), (Rect{1690, 400, 200, 100}));
  // rect() is measured from the pivot, hence the negative corner.
  EXPECT_EQ(button->rect(), (Rect{-200, -100, 200, 100}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangleAndItsAnchoredPosition) {
  RectTransform* button = Element("Button", canvas);
  button->gameObject().transform().SetPosition({300, 200, 0});  // screen pixels on a plain canvas
  EXPECT_EQ(OnScreen(button), (Rect{250, 150, 100, 100}));
  // The default anchors are at the canvas centre, (960, 540), so the offset is (-660, -340).
  EXPECT_EQ(button->anchoredPosition(), Vector2(300 - 960, 200 - 540));
  button->SetAnchoredPosition({0, 0});
  EXPECT_EQ(button->gameObject().transform().position(), Vector3(960, 540, 0));
}

TEST_F(RectTransformTest, TurningTheScreenKeepsAnchoredElementsInTheirCorners) {
  RectTransform* corner = Element("Corner", canvas);
  corner->anchorMin = corner->anchorMax = {1, 0};
  corner->SetAnchoredPosition({-100, 100});
  RectTransform* full = Element("Full", canvas);
  full->Stretch({0, 0}, {1, 1});
  Screen::SetOrientation(ScreenOrientation::Portrait);
  // The lower right corner is now (1080, 0), which puts the pivot at (980, 100) and the corner of
  // the 100 x 100 rectangle 50 px further left and down.
  EXPECT_EQ(OnScreen(corner), (Rect{930, 50, 100, 100}));
  EXPECT_EQ(OnScreen(full), (Rect{0, 0, 1080, 1920}));
}

TEST_F(RectTransformTest, AScalerFitsTheReferenceResolutionToTheScreen) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {960, 540};
  RectTransform* button = Element("Button", canvas);
  button->anchorMin = button->anchorMax = {0, 0};
  button->pivot = {0, 0};
  button->sizeDelta = {100, 50};
  button->SetAnchoredPosition({10, 10});
  // Both axes give 2 (1920 / 960 and 1080 / 540), so the result does not depend on how width and
  // height are weighed.
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2);
  EXPECT_EQ(OnScreen(button), (Rect{20, 20, 200, 100}));
  // The right edge is at 20 + 200 = 220, between the two points tested.
  EXPECT_TRUE(button->ContainsScreenPoint({215, 115}));
  EXPECT_FALSE(button->ContainsScreenPoint({225, 115}));
}

TEST_F(RectTransformTest, AScaledElementCoversMore) {
  RectTransform* chip = Element("Chip", canvas);
  chip->SetAnchoredPosition({0, 0});
  chip->gameObject().transform().SetLocalScale({1.2f, 1.2f, 1});
  // Half the width is 50 * 1.2 = 60 px, so 55 is inside and 65 outside.
  EXPECT_TRUE(chip->ContainsScreenPoint({960 + 55, 540}));
  EXPECT_FALSE(chip->ContainsScreenPoint({960 + 65, 540}));
}

TEST_F(RectTransformTest, AnElementWithoutACanvasIsNowhereOnScreen) {
  GameObject* loose = GameObject::Create("Loose");
  auto* rt = loose->AddComponent<RectTransform>();
  Rect r;
  EXPECT_FALSE(rt->ScreenRect(r));
  EXPECT_FALSE(rt->ContainsScreenPoint({0, 0}));
}

}  // namespace

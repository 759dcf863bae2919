// Scroll views dragged by the finger, and the bars that follow and move them.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives a vertical scroll view and its bar with simulated touches and checks that they stay in
// step. SetUp builds a canvas holding the view with its list and, beside it, the bar, then links
// them through the ScrollRect. Stroke plays one finger gesture over several frames. Positions are
// normalized: 1 shows the top of the list and 0 the bottom.
class ScrollViewTest : public EngineTest {
 protected:
  ScrollRect* scroll = nullptr;
  Scrollbar* bar = nullptr;
  RectTransform* content = nullptr;

  void SetUp() override {
    Boot();
    engine->Subsystem<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // A 200 x 100 view centred at (500, 500) on a list 400 high, its top at the view's top.
    GameObject* view = GameObject::Create("View", &canvas->transform());
    view->AddComponent<Image>();
    view->AddComponent<RectTransform>()->sizeDelta = {200, 100};
    view->transform().SetPosition({500, 500, 0});
    GameObject* list = GameObject::Create("List", &view->transform());
    content = list->AddComponent<RectTransform>();
    // Anchored and pivoted at the top centre, the list has anchoredPosition y equal to the
    // distance it has been scrolled up: 0 at the top, 400 - 100 = 300 at the end.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    content->sizeDelta = {200, 400};
    content->SetAnchoredPosition({0, 0});
    GameObject* barObject = GameObject::Create("Bar", &canvas->transform());
    barObject->AddComponent<Image>();
    barObject->AddComponent<RectTransform>()->sizeDelta = {20, 100};
    barObject->transform().SetPosition({700, 500, 0});
    bar = barObject->AddComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->verticalScrollbar = bar;
    // One frame lets the view and the bar settle, since the tests read the bar's size and value
    // straight away.
    Frames(1);
  }
  // Runs a frame after the press, after each move and after the release, so that the steps are
  // seen one at a time. The release repeats the last position and adds no movement.
  void Stroke(Vector2 from, Vector2 step, int steps) {
    InputState& in = engine->Subsystem<InputState>();
    in.BeginTouch(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      in.MoveTouch(0, from + step * static_cast<float>(i));
      Frames(1);
    }
    in.EndTouch(0, from + step * static_cast<float>(steps));
    Frames(1);
  }
};

TEST_F(ScrollViewTest, DraggingTheListUpShowsWhatLiesBelowAndMovesTheBar) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // The view shows 100 of the list's 400 px.
  EXPECT_FLOAT_EQ(bar->size, 0.25f);
  std::vector<float> heard;
  scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p.y); });
  Stroke({500, 480}, {0, 30}, 5);
  // Five steps of 30 px scroll 150 of the 300 px available.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
  // One call for each moving frame; press and release add none. This is checked before the next
  // stroke, which reports to the same listener.
  EXPECT_EQ(heard.size(), 5u);
  Stroke({500, 480}, {0, 100}, 5);  // far past the end: it stops at the bottom
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
}

TEST_F(ScrollViewTest, SettingTheBarFromCodeOrByFingerMovesTheList) {
  bar->SetValue(0);  // as a screen does when it opens
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // The bar spans y 450 to 550, so the press at 525 gives 0.75. The expected value is that of the
  // press; the end of the stroke, 530, would be 0.8.
  Stroke({700, 525}, {0, 5}, 1);  // a finger on the bar at three quarters of its height
  EXPECT_NEAR(bar->value(), 0.75f, 1e-4);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
}

TEST_F(ScrollViewTest, AScrollViewWithoutContentStaysPut) {
  scroll->content = nullptr;
  scroll->SetNormalizedPosition({1, 0});
  EXPECT_EQ(scroll->normalizedPosition(), Vector2());
  // Nothing is checked afterwards: the drag only has to run through with no content to move.
  Stroke({500, 480}, {0, 30}, 3);
}

}  // namespace

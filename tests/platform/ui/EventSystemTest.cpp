// Hit-testing and pointer events: UI elements over the world, colliders behind them.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

// Writes every pointer event and mouse message it gets.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  // Holds the record by reference, so it has to outlive the recorder. Several recorders can share
  // one record, which keeps the calls of different objects in a single order.
  explicit PointerRecorder(CallRecord& r) : r_(r) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin drag"); }
  // The cast drops the fraction and keeps the sign, so a movement can be compared as exact text: a
  // move from 970 to 100 is written as "drag -870".
  void OnDrag(PointerEventData& e) override { Add("drag " + std::to_string(static_cast<int>(e.delta.x))); }
  void OnEndDrag(PointerEventData&) override { Add("end drag"); }
  void OnMouseDown() override { Add("mouse down"); }
  void OnMouseDrag() override { Add("mouse drag"); }
  void OnMouseUp() override { Add("mouse up"); }
  void OnMouseUpAsButton() override { Add("mouse up as button"); }
  void OnMouseEnter() override { Add("mouse enter"); }
  void OnMouseExit() override { Add("mouse exit"); }

 private:
  // The name goes in front because the calls of all recorders land in one list: "A exit" and "B
  // enter" can only be told apart by it.
  void Add(const std::string& what) { r_.Add(name() + " " + what); }
  CallRecord& r_;
};

class EventSystemTest : public EngineTest {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with an empty record.
  CallRecord record;
  void SetUp() override {
    Boot();
    // The result is dropped. The call is there so that the event system has been asked for before
    // a test runs its first frame.
    engine->Subsystem<EventSystem>();
  }
  InputState& In() { return engine->Subsystem<InputState>(); }
  EventSystem& Events() { return engine->Subsystem<EventSystem>(); }

  GameObject* NewCanvas(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
  }
  // A 200 x 100 element centred at (x, y) on the screen.
  GameObject* Element(const std::string& name, GameObject* parent, float x, float y) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->AddComponent<Image>();
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 100};
    // Set after the parent is known. With the size above, an element at (500, 500) takes points
    // from 400 to 600 across and from 450 to 550 in height.
    go->transform().SetPosition({x, y, 0});
    return go;
  }
  std::string Top(Vector2 at) {
    // The first hit is the topmost one. An empty list becomes the word "nothing", so no test
    // object should carry that name.
    auto hits = Events().RaycastAll(at);
    return hits.empty() ? "nothing" : hits.front().gameObject->name();
  }
  void Tap(Vector2 at, int finger = 0) {
    // Press and release each get a frame of their own, so the press is handled before the finger
    // lifts.
    In().BeginTouch(finger, at);
    Frames(1);
    In().EndTouch(finger, at);
    Frames(1);
  }
  // A camera at the origin looking along +z, and a box 10 m ahead of it.
  GameObject* WorldWithBox(const std::string& name, Vector3 at = {0, 0, 10}) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* box = GameObject::Create(name);
    box->transform().SetPosition(at);
    // Two metres a side around z = 10, so the box reaches from 9 to 11 and a ray straight ahead
    // meets its near face at 9.
    box->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    box->AddComponent<PointerRecorder>(record);
    return box;
  }
};

TEST_F(EventSystemTest, TheTopElementWinsByCanvasOrderThenDrawingOrder) {
  GameObject* low = NewCanvas("Low", 0);
  GameObject* high = NewCanvas("High", 5);
  // Across the screen HighButton takes 400 to 600, LowFirst 500 to 700 and LowSecond 550 to 750.
  // All three overlap at 580, where the canvas order decides; at 620 only the two low ones are
  // left, and the later sibling wins.
  Element("HighButton", high, 500, 500);
  Element("LowFirst", low, 600, 500);
  Element("LowSecond", low, 650, 500);  // a later sibling draws over the first
  EXPECT_EQ(Top({450, 500}), "HighButton");  // over LowFirst too, on the higher canvas
  EXPECT_EQ(Top({580, 500}), "HighButton");
  EXPECT_EQ(Top({620, 500}), "LowSecond");
  EXPECT_EQ(Top({520, 500}), "HighButton");
  EXPECT_EQ(Top({720, 500}), "LowSecond");
  // The list holds every element under the point and not just the winner: here LowSecond and
  // LowFirst, since HighButton ends at 600.
  EXPECT_EQ(Events().RaycastAll({620, 500}).size(), 2u);
  EXPECT_EQ(Top({1500, 900}), "nothing");
}

TEST_F(EventSystemTest, ElementsThatTakeNoTouchesLetThemThrough) {
  GameObject* canvas = NewCanvas("Canvas", 0);
  Element("Under", canvas, 500, 500);
  GameObject* label = Element("Label", canvas, 500, 500);
  // Label is the later sibling in the same place, so it would win if it still took touches.
  label->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(Top({500, 500}), "Under");

  GameObject* panel = GameObject::Create("Panel", &canvas->transform());
  Element("Covered", panel, 500, 500);
  auto* group = panel->AddComponent<CanvasGroup>();
  EXPECT_EQ(Top({500, 500}), "Covered");
  // The group sits on the panel, yet it takes the child Covered out of the hits as well.
  group->blocksRaycasts = false;
  EXPECT_EQ(Top({500, 500}), "Under");

  label->SetActive(false);
  // Under is still active and still a target, so the empty result comes from the disabled canvas.
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Top({500, 500}), "nothing");
}

TEST_F(EventSystemTest, ATapClicksTheButtonUnlessAGroupLocksIt) {
  GameObject* canvas = NewCanvas("Canvas", 0);
  GameObject* panel = GameObject::Create("Panel", &canvas->transform());
  GameObject* go = Element("Play", panel, 500, 500);
  Button* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap({520, 510});
  EXPECT_EQ(clicks, 1);
  auto* group = panel->AddComponent<CanvasGroup>();
  // The lock is set on the parent panel and must reach the button below it, for taps and for a
  // direct Press() alike.
  group->interactable = false;
  Tap({520, 510});
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(clicks, 1);
  group->ignoreParentGroups = true;  // ignoring parents does not undo its own lock
  Tap({520, 510});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, UiElementsHearPressReleaseClickHoverAndDrag) {
  GameObject* canvas = NewCanvas("Canvas", 0);
  GameObject* a = Element("A", canvas, 500, 500);
  a->AddComponent<PointerRecorder>(record);
  GameObject* b = Element("B", canvas, 900, 500);
  b->AddComponent<PointerRecorder>(record);

  Tap({500, 500});
  Frames(2);  // a lifted finger points at nothing
  EXPECT_EQ(record.calls, (std::vector<std::string>{"A enter", "A down", "A up", "A click", "A exit"}));

  record.calls.clear();
  In().BeginTouch(1, {500, 500});
  Frames(1);
  In().MoveTouch(1, {505, 500});  // under the drag threshold
  Frames(1);
  // The drag begins on this move. Its delta counts from the last position and not from the press:
  // 900 - 505 = 395, not 400.
  In().MoveTouch(1, {900, 500});  // a drag onto B
  Frames(1);
  // The finger lifts over B, but the release and the end of the drag go to A, which was pressed.
  // Neither element gets a click.
  In().EndTouch(1, {900, 500});
  Frames(1);
  EXPECT_EQ(record.calls, (std::vector<std::string>{"A enter", "A down", "A exit", "B enter", "A begin drag",
                                                   "A drag 395", "A up", "A end drag", "B exit"}));
}

TEST_F(EventSystemTest, TheMouseHoversAndPressesWithoutFingers) {
  GameObject* canvas = NewCanvas("Canvas", 0);
  Element("A", canvas, 500, 500)->AddComponent<PointerRecorder>(record);
  In().simulateMouseWithTouches = false;
  In().SetMousePosition({500, 500});
  Frames(1);
  In().SetMouseButton(0, true);
  Frames(1);
  In().SetMouseButton(0, false);
  Frames(1);
  // Letting go of the button leaves the mouse where it is, so it has to move out of A's 400 to 600
  // to end the hover.
  In().SetMousePosition({1500, 500});
  Frames(1);
  EXPECT_EQ(record.calls, (std::vector<std::string>{"A enter", "A down", "A up", "A click", "A exit"}));
}

TEST_F(EventSystemTest, TheReleaseGoesToThePressedColliderAfterThePointerMovedOff) {
  WorldWithBox("Card");
  In().BeginTouch(0, {960, 540});  // the screen centre looks at the box
  Frames(1);
  // Ten pixels are enough to begin a drag, while the five in the UI drag test are not.
  In().MoveTouch(0, {970, 540});
  Frames(1);
  // The drag stays with the card although the pointer has left it: 100 - 970 gives the delta of
  // -870.
  In().MoveTouch(0, {100, 100});  // off the box
  Frames(1);
  // Lifting off the box still brings up, end drag and mouse up, but no click and no mouse up as
  // button. Within each frame the pointer events come before the mouse messages.
  In().EndTouch(0, {100, 100});
  Frames(1);
  // Both the pointer events and the mouse messages reach the collider's object.
  EXPECT_EQ(record.calls, (std::vector<std::string>{"Card enter", "Card down", "Card mouse enter", "Card mouse down",
                                                   "Card begin drag", "Card drag 10", "Card mouse drag", "Card exit",
                                                   "Card drag -870", "Card mouse exit", "Card mouse drag", "Card up",
                                                   "Card end drag", "Card mouse up"}));
}

TEST_F(EventSystemTest, ATapOnAColliderClicksItAsAButton) {
  GameObject* box = WorldWithBox("Pocket");
  // The trigger shares the object with the recorder, and one click has to reach both.
  box->AddComponent<EventTrigger>()->onPointerClick.AddListener([&] { record.Add("trigger click"); });
  Tap({960, 540});
  // Gives the mouse exit a frame to arrive after the two of the tap; the check on the last call
  // depends on it.
  Frames(1);
  EXPECT_TRUE(record.Has("Pocket mouse up as button"));
  EXPECT_EQ(record.calls.back(), "Pocket mouse exit");  // the finger is gone
  EXPECT_TRUE(record.Has("Pocket click"));
  EXPECT_TRUE(record.Has("trigger click"));
}

TEST_F(EventSystemTest, PointerOverUiIsTrueOverAButtonAndFalseOverTheWorld) {
  WorldWithBox("Car");
  GameObject* canvas = NewCanvas("Canvas", 0);
  Element("Gas", canvas, 1700, 150)->AddComponent<Button>();
  // Cover lies right over the car on the screen but takes no touches, so the second finger reaches
  // the collider behind it.
  Element("Cover", canvas, 960, 540)->GetComponent<Image>()->raycastTarget = false;
  EXPECT_FALSE(Events().IsPointerOverGameObject());  // no pointer yet
  In().BeginTouch(0, {1700, 150});
  In().BeginTouch(1, {960, 540});
  Frames(1);
  EXPECT_TRUE(Events().IsPointerOverGameObject(0));
  // This finger does hit something, but a collider does not count as UI.
  EXPECT_FALSE(Events().IsPointerOverGameObject(1));
  EXPECT_TRUE(Events().IsPointerOverGameObject());  // the mouse follows the first finger
  // An id that no finger has used gives false.
  EXPECT_FALSE(Events().IsPointerOverGameObject(5));
  EXPECT_EQ(record.Count("Car mouse down"), 0);  // the first finger is on the button
  In().EndTouch(0, {1700, 150});
  In().EndTouch(1, {960, 540});
  Frames(2);
  EXPECT_FALSE(Events().IsPointerOverGameObject());  // lifted fingers point at nothing
  // An assert, so that an empty list ends the test before front() is called on it. The one hit is
  // the car, as Cover is left out.
  ASSERT_EQ(Events().RaycastAll({960, 540}).size(), 1u);
  EXPECT_FALSE(Events().RaycastAll({960, 540}).front().isUi);
}

TEST_F(EventSystemTest, AButtonCoversTheColliderBehindIt) {
  WorldWithBox("Card");
  GameObject* canvas = NewCanvas("Canvas", 0);
  // A plain image without a Button is enough to keep the touch from the card.
  Element("Menu", canvas, 960, 540);
  Tap({960, 540});
  EXPECT_EQ(record.Count("Card mouse down"), 0);
}

TEST_F(EventSystemTest, AWorldCanvasWithoutACameraIsLoggedOnceAndTakesNoTouches) {
  GameObject* canvas = NewCanvas("TableCanvas", 0);
  canvas->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  Element("Chip", canvas, 0, 0);
  // Asked twice on purpose: the count of one below shows that the second look does not log again.
  EXPECT_EQ(Top({960, 540}), "nothing");
  EXPECT_EQ(Top({960, 540}), "nothing");
  EXPECT_EQ(engine->log().Count("Canvas 'TableCanvas' has no camera"), 1);
}

TEST_F(EventSystemTest, AWorldCanvasIsTouchedThroughItsCamera) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  GameObject* canvas = NewCanvas("TableCanvas", 0);
  canvas->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  canvas->transform().SetPosition({0, 0, 10});
  GameObject* chip = Element("Chip", canvas, 0, 0);
  // Element() put the chip at z = 0, level with the camera, so it is moved out to the canvas
  // plane.
  chip->transform().SetPosition({0, 0, 10});
  // On a world canvas the size is in world units. At the usual 200 x 100 the chip would reach far
  // to both sides, and the point at x = 100 would no longer miss it.
  chip->GetComponent<RectTransform>()->sizeDelta = {2, 2};
  EXPECT_EQ(Top({960, 540}), "Chip");
  EXPECT_EQ(Top({100, 540}), "nothing");
}

TEST_F(EventSystemTest, ASliderFollowsTheFinger) {
  GameObject* canvas = NewCanvas("Canvas", 0);
  GameObject* go = Element("Volume", canvas, 500, 500);  // 400 to 600 across
  auto* slider = go->AddComponent<Slider>();
  // Outside the slider's range of 0 to 1, so a final 1 can only come from the listener.
  float heard = -1;
  slider->onValueChanged.AddListener([&](float v) { heard = v; });
  // A quarter of the way along: (450 - 400) / 200 = 0.25. The press alone sets the value, with no
  // drag needed.
  In().BeginTouch(0, {450, 500});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // Past the right end at 600. The slider keeps following the finger, and the 1.5 this would give
  // is held at 1.
  In().MoveTouch(0, {700, 500});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(heard, 1);
}

}  // namespace

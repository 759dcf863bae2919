/*
 * Each frame runs from BeforeUpdate: every finger, or else the mouse under id -1, goes through
 * Process, and SendMouseMessages follows. Process raycasts, settles what is hovered, then presses
 * or drags, and releases last; the later steps read the hit and position it has just stored. What
 * must outlast a frame sits in pointers_ and seen_ for pointer events and in mouseDown_ and
 * mouseOver_ for mouse messages, and SceneUnloaded drops all of it. The templates at the top find
 * the objects that implement a handler interface and call them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>

#include "platform/engine/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"

namespace {
// The object's enabled components that implement H.
template <class H>
std::vector<H*> HandlersOn(GameObject* go) {
  std::vector<H*> out;
  if (!go || !go->activeInHierarchy()) return out;
  for (const auto& c : go->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  }
  return out;
}

// Walks from the object itself to the root. An object whose handlers are all disabled is passed
// over, so an ancestor can take the event. Null in gives null out.
template <class H>
GameObject* HandlerAbove(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<H>(&t->gameObject()).empty()) return &t->gameObject();
  return nullptr;
}

template <class H, class F>
void Execute(GameObject* go, F f) {
  // The list is complete before the first call, so a component added by a handler does not get
  // this same event.
  for (H* h : HandlersOn<H>(go)) f(*h);
}

void SendMessage(GameObject* go, void (Behaviour::*message)()) {
  if (!go || !go->activeInHierarchy()) return;
  // Held as Refs because a message may destroy a component later in the list; each is looked up
  // again just before its call.
  std::vector<Ref<Behaviour>> targets;
  for (const auto& c : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) targets.emplace_back(b);
  for (auto& b : targets)
    if (Behaviour* live = b.get()) (live->*message)();
}

// A higher rank is nearer the viewer; only the relative order counts.
int KindRank(RenderMode mode) {
  switch (mode) {
    case RenderMode::ScreenSpaceOverlay: return 2;
    case RenderMode::ScreenSpaceCamera: return 1;
    case RenderMode::WorldSpace: return 0;
  }
  return 0;
}

Graphic* TouchableGraphic(const GameObject& go) {
  for (Graphic* g : go.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return g;
  return nullptr;
}
}  // namespace

EventSystem& EventSystem::current() { return Engine::Current().Subsystem<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<GameObject*> objects = engine_.Objects();
  struct Hit {
    std::tuple<int, int, int> order;  // canvas kind, sorting order, drawing order
    GameObject* go;
  };
  std::vector<Hit> hits;
  for (GameObject* go : objects) {
    if (!go->activeInHierarchy() || !TouchableGraphic(*go)) continue;
    auto* rt = go->GetComponent<RectTransform>();
    Canvas* canvas = go->GetComponentInParent<Canvas>();
    if (!rt || !canvas || !canvas->enabled()) continue;
    // The canvas kind comes from the root canvas but the sorting order from the nearest one, and
    // both must be enabled.
    Canvas* root = canvas->rootCanvas();
    if (!root->enabled() || !GroupsBlockRaycasts(*go) || !rt->ContainsScreenPoint(screenPoint)) continue;
    hits.push_back({{KindRank(root->renderMode), canvas->EffectiveSortingOrder(), 0}, go});
  }
  // The hierarchy walk is needed only to break ties, so a single hit skips it and keeps drawing
  // order 0.
  if (hits.size() > 1) {
    // Drawing order: parents before children, siblings in order; later is drawn on top.
    std::unordered_map<const GameObject*, int> drawn;
    std::function<void(GameObject&)> visit = [&](GameObject& go) {
      // Numbers rise in visiting order: a root gets 0, its first child 1, that child's child 2,
      // the root's second child 3.
      drawn[&go] = static_cast<int>(drawn.size());
      for (Transform* child : go.transform().children()) visit(child->gameObject());
    };
    for (GameObject* go : objects)
      if (!go->transform().parent()) visit(*go);
    for (Hit& h : hits) std::get<2>(h.order) = drawn[h.go];
    // Tuples compare left to right, largest first: an overlay element (2, 0, 5) comes before a
    // camera-canvas one (1, 100, 9) despite the lower sorting order.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order > b.order; });
  }

  std::vector<RaycastResult> out;
  for (const Hit& h : hits) out.push_back({h.go, true, 0, h.go->transform().position(), screenPoint});
  // The collider is appended after the sorted UI hits, so it is at the front only when no UI was
  // hit. At most one is added, and none without a main camera.
  if (Camera* cam = Camera::main()) {
    Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    RaycastHit hit;
    if (Physics::Raycast(ray.origin, ray.direction, hit, cam->farClipPlane - cam->nearClipPlane) && hit.collider)
      out.push_back({&hit.collider->gameObject(), false, hit.distance, hit.point, screenPoint});
  }
  return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  InputState& in = engine_.Subsystem<InputState>();
  if (!in.pointerUsed()) return false;
  Vector2 at;
  std::vector<Touch> touches = in.Touches();
  if (pointerId < 0) {
    // The mouse, or the first finger working it; a lifted finger points at nothing.
    if (!in.mousePresent() && touches.empty()) return false;
    Vector3 m = Input::mousePosition();
    at = {m.x, m.y};
  } else {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
    if (it == touches.end()) return false;
    at = it->position;
  }
  std::vector<RaycastResult> hits = RaycastAll(at);
  return !hits.empty() && hits.front().isUi;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::BeforeUpdate() {
  InputState& in = engine_.Subsystem<InputState>();
  if (!in.pointerUsed()) return;
  std::vector<Touch> touches = in.Touches();
  if (!touches.empty()) {
    for (const Touch& t : touches) {
      PointerEventData& p = pointers_[t.fingerId];
      p.pointerId = t.fingerId;
      bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      Process(p, t.position, t.phase == TouchPhase::Began, released);
      if (released) {
        // Runs after Process, so a lifted finger's exits follow its up and click events, and
        // before the erase, which destroys p.
        EnterExit(p, nullptr);
        pointers_.erase(t.fingerId);
        // Forgetting the id lets a later finger that reuses it start with a zero delta instead of
        // a jump from the old position.
        seen_.erase(t.fingerId);
      }
    }
  } else if (in.mousePresent()) {
    PointerEventData& p = pointers_[-1];
    p.pointerId = -1;
    Vector3 m = Input::mousePosition();
    Process(p, {m.x, m.y}, in.MousePressedThisFrame(0), in.MouseReleasedThisFrame(0));
  }
  SendMouseMessages();
}

// No exit or up events are sent. A button still held afterwards drags and releases nothing until
// the next press, as its recorded targets are gone.
void EventSystem::SceneUnloaded() {
  pointers_.clear();
  seen_.clear();
  mouseDown_.reset();
  mouseOver_.reset();
}

void EventSystem::Process(PointerEventData& p, Vector2 position, bool pressed, bool released) {
  // Must come before p.position is overwritten: from (100, 100) to (103, 104) gives (3, 4). A
  // pointer's first position gives zero.
  p.delta = seen_[p.pointerId] ? position - p.position : Vector2();
  seen_[p.pointerId] = true;
  p.position = position;
  std::vector<RaycastResult> hits = RaycastAll(position);
  p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  EnterExit(p, p.pointerCurrentRaycast.gameObject.get());
  // Press and release can both be true in one frame; the pointer then gets its down, up and click
  // in that order.
  if (pressed) Press(p);
  else Drag(p);
  if (released) Release(p);
}

void EventSystem::Press(PointerEventData& p) {
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  p.eligibleForClick = true;
  p.dragging = false;
  GameObject* hit = p.pointerCurrentRaycast.gameObject.get();
  GameObject* pressed = HandlerAbove<IPointerDownHandler>(hit);
  if (pressed)
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  else
    pressed = HandlerAbove<IPointerClickHandler>(hit);
  p.pointerPress = pressed;
  // Looked up separately from the press target, so a button inside a draggable list can take the
  // press while the list takes the drag.
  p.pointerDrag = HandlerAbove<IDragHandler>(hit);
}

void EventSystem::Drag(PointerEventData& p) {
  GameObject* drag = p.pointerDrag.get();
  if (!drag) return;
  // Measured from the press point, not per frame: pressed at (100, 100), the drag begins at (106,
  // 108), exactly 10 away. OnBeginDrag still sees dragging as false.
  if (!p.dragging && Vector2::Distance(p.pressPosition, p.position) >= kDragThreshold) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
    // Dragging something else than what took the press lets the press go.
    if (GameObject* press = p.pointerPress.get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
      // With the press target cleared too, the later release sends this object neither a second up
      // nor a click.
      p.eligibleForClick = false;
      p.pointerPress.reset();
    }
  }
  // Can follow OnBeginDrag in the same frame; a pointer held still sends nothing.
  if (p.dragging && !(p.delta == Vector2())) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p) {
  GameObject* press = p.pointerPress.get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  GameObject* click = HandlerAbove<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.get());
  // The object that took the press must also be the nearest click handler above the release point,
  // so letting go over a button's child label still clicks the button.
  if (press && press == click && p.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  // The mouse entry is reused between presses and Drag runs on every frame without a press, so a
  // leftover drag target would be dragged by mere hovering.
  p.pointerPress.reset();
  p.pointerDrag.reset();
  p.dragging = false;
  p.eligibleForClick = false;
}

// Only objects outside the shared ancestry are told: moving between two buttons of one panel exits
// the first and enters the second, while the panel hears nothing. A null target exits everything
// up to the root.
void EventSystem::EnterExit(PointerEventData& p, GameObject* target) {
  GameObject* old = p.pointerEnter.get();
  if (old == target) return;
  std::vector<GameObject*> targetChain;
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) targetChain.push_back(&t->gameObject());
  GameObject* common = nullptr;
  for (Transform* t = old ? &old->transform() : nullptr; t && !common; t = t->parent())
    if (std::find(targetChain.begin(), targetChain.end(), &t->gameObject()) != targetChain.end()) common = &t->gameObject();
  for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
    Execute<IPointerExitHandler>(&t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
  // Set between the two loops, so exit handlers still see the old object and enter handlers the
  // new one.
  p.pointerEnter = target;
  for (GameObject* go : targetChain) {
    if (go == common) break;
    Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
  }
}

void EventSystem::SendMouseMessages() {
  // Without a real mouse, only a finger that is down points at anything.
  InputState& in = engine_.Subsystem<InputState>();
  GameObject* over = nullptr;
  if (in.mousePresent() || !in.Touches().empty()) {
    Vector3 m = Input::mousePosition();
    std::vector<RaycastResult> hits = RaycastAll({m.x, m.y});
    if (!hits.empty() && !hits.front().isUi) over = hits.front().gameObject.get();
  }
  if (GameObject* old = mouseOver_.get(); old != over) {
    SendMessage(old, &Behaviour::OnMouseExit);
    SendMessage(over, &Behaviour::OnMouseEnter);
    mouseOver_ = over;
  }
  SendMessage(over, &Behaviour::OnMouseOver);
  if (Input::GetMouseButtonDown(0)) {
    // Null when the press began on UI or empty space; the drag and up messages of that press then
    // go nowhere.
    mouseDown_ = over;
    SendMessage(over, &Behaviour::OnMouseDown);
  } else if (Input::GetMouseButtonUp(0)) {
    if (GameObject* down = mouseDown_.get()) {
      SendMessage(down, &Behaviour::OnMouseUp);
      // OnMouseUp reaches the pressed object wherever the pointer is; this one needs the pointer
      // back over it.
      if (down == over) SendMessage(down, &Behaviour::OnMouseUpAsButton);
    }
    mouseDown_.reset();
  } else if (Input::GetMouseButton(0)) {
    // Sent on each held frame after the press, moved or not, to the object pressed rather than the
    // one now underneath.
    SendMessage(mouseDown_.get(), &Behaviour::OnMouseDrag);
  }
}

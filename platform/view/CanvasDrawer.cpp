/*
 * Paints the canvases with fixed-function OpenGL, back to front. Draw sorts the canvases that are
 * drawn on their own and walks each one's tree, where DrawTree finds every element's rectangle and
 * opacity and DrawGraphics paints it before its children. Rectangles are in pixels from the bottom
 * left, and are flipped to a top-left origin only when vertices or text are placed. Draw must run
 * first, with a current OpenGL context, because it sets the font and height that the other steps
 * read.
 */
#include "platform/view/CanvasDrawer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "platform/view/Colors.h"
#include "platform/view/Font.h"

namespace {
// The looks of elements that have no art of their own.
constexpr Color kPlainImage{0.78f, 0.80f, 0.84f, 0.7f};
constexpr Color kButton{0.16f, 0.42f, 0.85f, 1};
constexpr Color kCaption{1, 1, 1, 1};
constexpr Color kTrack{0.25f, 0.27f, 0.30f, 1};
constexpr float kMinText = 8;

// Lower ranks are painted first, so world canvases end up under camera ones and overlays on top.
int KindRank(RenderMode mode) {
  return mode == RenderMode::WorldSpace ? 0 : mode == RenderMode::ScreenSpaceCamera ? 1 : 2;
}

bool IsWhite(const Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }

// A canvas drawn on its own: a root canvas, or a nested one that sorts itself.
bool DrawnAlone(const Canvas& canvas) { return canvas.isRootCanvas() || canvas.overrideSorting; }

void Fill(const Rect& r, int height, const Color& c) {
  // On a screen 600 high, a rectangle at y 100 and 50 high runs from 450 to 500 once flipped.
  const float top = static_cast<float>(height) - (r.y + r.height), bottom = static_cast<float>(height) - r.y;
  glColor4f(c.r, c.g, c.b, c.a);
  glBegin(GL_QUADS);
  glVertex2f(r.x, top);
  glVertex2f(r.x + r.width, top);
  glVertex2f(r.x + r.width, bottom);
  glVertex2f(r.x, bottom);
  glEnd();
}

void Outline(const Rect& r, int height, const Color& c) {
  // The half pixels put the lines on pixel centres, so a line one pixel wide stays inside the
  // rectangle's edge.
  const float top = static_cast<float>(height) - (r.y + r.height) + 0.5f, bottom = static_cast<float>(height) - r.y - 0.5f;
  glColor4f(c.r, c.g, c.b, c.a);
  glBegin(GL_LINE_LOOP);
  glVertex2f(r.x + 0.5f, top);
  glVertex2f(r.x + r.width - 0.5f, top);
  glVertex2f(r.x + r.width - 0.5f, bottom);
  glVertex2f(r.x + 0.5f, bottom);
  glEnd();
}

Rect Inset(const Rect& r, float by) {
  // Capped at half the size, so a small rectangle shrinks to its middle instead of turning inside
  // out: 10 wide inset by 8 becomes 0 wide.
  const float x = std::fmin(by, r.width / 2), y = std::fmin(by, r.height / 2);
  return {r.x + x, r.y + y, r.width - 2 * x, r.height - 2 * y};
}

std::vector<std::string> Wrap(const Font& font, const std::string& text, float size, float width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      std::string longer = line.empty() ? word : line + " " + word;
      // A line is broken only when it already holds a word, so a single word wider than the
      // rectangle still gets a line of its own.
      if (!line.empty() && font.Width(longer, size) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    // An empty paragraph reaches this with an empty line, which keeps blank lines in the text.
    lines.push_back(line);
  }
  return lines;
}

float ScaleOf(GameObject& go) {
  Canvas* canvas = nullptr;
  for (Transform* t = &go.transform(); t && !canvas; t = t->parent()) canvas = t->gameObject().GetComponent<Canvas>();
  return canvas ? canvas->scaleFactor() : 1;
}

// How the pointer meets a control: over it, holding it down.
std::pair<bool, bool> PointerOn(const GameObject& control) {
  EventSystem* events = Engine::Current().FindSubsystem<EventSystem>();
  const PointerEventData* mouse = events ? events->Pointer(-1) : nullptr;
  if (!mouse) return {false, false};
  GameObject* over = mouse->pointerEnter.get();
  // Being over a child, such as a button's label, counts as hovering. The press below must belong
  // to the control itself.
  bool hovered = over && over->transform().IsChildOf(&control.transform());
  return {hovered, mouse->pointerPress.get() == &control};
}
}  // namespace

// Shares out a panel among children that have no rectangle of their own. In a panel 300 high with
// a placed control filling the lowest 60, three labels share the 240 above it in rows of 80. When
// less than 15% of the panel is left above the placed controls, the rows cover all of it.
std::vector<Rect> CanvasDrawer::Column(const Rect& panel, const std::vector<Rect>& placed, size_t flowing) {
  std::vector<Rect> rows;
  if (flowing == 0) return rows;
  Rect free = panel;
  if (!placed.empty()) {
    float top = panel.y;
    for (const Rect& r : placed) top = std::fmax(top, r.y + r.height);
    // Placed controls low in the panel leave the space above them; otherwise the labels
    // share the whole panel.
    if (panel.y + panel.height - top >= panel.height * 0.15f) free = {panel.x, top, panel.width, panel.y + panel.height - top};
  }
  const float row = free.height / static_cast<float>(flowing);
  // The y axis points up here, so the first row is the one furthest from free.y and the children
  // read from top to bottom.
  for (size_t i = 0; i < flowing; ++i)
    rows.push_back({free.x, free.y + free.height - row * static_cast<float>(i + 1), free.width, row});
  return rows;
}

void CanvasDrawer::Begin2D(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped so that y grows downwards, matching the flipped coordinates of Fill
  // and Outline.
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // What covers what depends on the order of painting alone, so depth must not reject anything.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glLineWidth(1);
}

void CanvasDrawer::Draw(const Font& font, int width, int height) {
  font_ = &font;
  width_ = width;
  height_ = height;
  std::vector<std::tuple<int, int, size_t, Canvas*>> order;
  for (Canvas* canvas : Object::FindObjectsOfType<Canvas>())
    if (canvas->isActiveAndEnabled() && DrawnAlone(*canvas))
      order.emplace_back(KindRank(canvas->rootCanvas()->renderMode), canvas->EffectiveSortingOrder(), order.size(), canvas);
  // Sorts by kind, then sorting order, then the order in which the canvases were found. That index
  // is unique, so the pointers are never compared.
  std::sort(order.begin(), order.end());
  Begin2D(width, height);
  const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  for (auto& entry : order) DrawTree(std::get<3>(entry)->gameObject(), screen, 1, true);
}

// Draws one object and then its children over it. `slot` is the rectangle the parent offers, used
// when the object has none of its own; `root` lets a canvas through that would otherwise be left
// for its own turn.
void CanvasDrawer::DrawTree(GameObject& go, const Rect& slot, float alpha, bool root) {
  if (!go.activeSelf()) return;
  if (!root)
    if (Canvas* own = go.GetComponent<Canvas>(); own && DrawnAlone(*own)) return;  // drawn in its own turn
  Rect rect = slot;
  // An element whose canvas cannot be shown is dropped together with its children.
  if (auto* rt = go.GetComponent<RectTransform>(); rt && !rt->ScreenRect(rect)) return;
  // Alpha is passed by value down the tree, so groups multiply: 0.5 inside 0.5 gives 0.25, and
  // siblings are unaffected.
  if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha();
  if (alpha <= 0) return;
  DrawGraphics(go, rect, alpha);

  // A first pass over the children, since the rows depend on how many need one and on where all
  // the placed siblings stand.
  std::vector<Rect> placed;
  std::vector<GameObject*> flowing;
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    if (!c.activeSelf()) continue;
    if (auto* rt = c.GetComponent<RectTransform>()) {
      Rect r;
      if (rt->ScreenRect(r)) placed.push_back(r);
    } else if (c.GetComponent<Graphic>()) {
      flowing.push_back(&c);
    }
  }
  const std::vector<Rect> rows = Column(rect, placed, flowing.size());
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    auto row = std::find(flowing.begin(), flowing.end(), &c);
    // A child that is not in `flowing` is offered the whole parent rectangle; one with its own
    // rectangle replaces it.
    DrawTree(c, row == flowing.end() ? rect : rows[static_cast<size_t>(row - flowing.begin())], alpha, false);
  }
}

void CanvasDrawer::DrawText(const std::string& text, const Rect& rect, float pixelSize, const Color& color) {
  if (text.empty() || rect.width < 2 || rect.height < 2) return;
  const Rect inner = Inset(rect, 2);
  float size = std::fmax(pixelSize, kMinText);
  std::vector<std::string> lines = Wrap(*font_, text, size, inner.width);
  // Shrinks until the text fits its rectangle, as far as it stays readable.
  while (size > kMinText && (static_cast<float>(lines.size()) * size * 1.15f > inner.height ||
                             std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return font_->Width(l, size) > inner.width; }))) {
    // Each step takes off 15% and wraps again, as smaller letters fit more words on a line. From
    // 14 the sizes run 11.9, 10.1, 8.6 and then the floor of 8.
    size = std::fmax(kMinText, size * 0.85f);
    lines = Wrap(*font_, text, size, inner.width);
  }
  // Text still too big at the smallest size is cut off at the rectangle. Scissor boxes count from
  // the bottom left, so the rectangle goes in unflipped.
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(std::ceil(rect.width)),
            static_cast<GLsizei>(std::ceil(rect.height)));
  const float lineHeight = size * 1.15f;
  float y = static_cast<float>(height_) - (inner.y + inner.height) + (inner.height - lineHeight * static_cast<float>(lines.size())) / 2;
  // A halo of the opposite brightness keeps a label readable over whatever lies behind it.
  const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // Pure green has a brightness of 0.59 and gets a dark halo; pure blue has 0.11 and gets a white
  // one.
  const Color halo = brightness < 0.5f ? Color{1, 1, 1, color.a * 0.8f} : Color{0, 0, 0, color.a * 0.8f};
  for (const std::string& line : lines) {
    const float x = inner.x + (inner.width - font_->Width(line, size)) / 2, top = y + (lineHeight - size) / 2;
    // Four copies, each shifted by one pixel, go down before the text so that it lies on top of
    // them.
    for (auto [dx, dy] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}}) font_->Draw(line, x + dx, top + dy, size, halo);
    font_->Draw(line, x, top, size, color);
    y += lineHeight;
  }
  // Scissoring is global state; left on, it would clip everything painted after this text.
  glDisable(GL_SCISSOR_TEST);
}

// Layers one element from back to front: image, slider or toggle parts, its text, and last the
// name that stands in for a missing label.
void CanvasDrawer::DrawGraphics(GameObject& go, const Rect& rect, float alpha) {
  auto* selectable = go.GetComponent<Selectable>();
  const bool usable = selectable && selectable->isActiveAndEnabled() && selectable->IsInteractable();
  auto [hovered, pressed] = selectable ? PointerOn(go) : std::pair{false, false};
  if (Image* image = go.GetComponent<Image>(); image && image->enabled()) {
    Color c = image->color;
    // Without art: a plain white panel only holds its elements (drawn see-through), a
    // plain control gets the button look, a plain picture a grey box.
    const bool plain = image->sprite.empty() && IsWhite(c);
    const bool container = plain && !selectable && go.transform().childCount() > 0;
    if (plain) c = selectable ? kButton : kPlainImage;
    // The order matters: a control that cannot be used looks greyed even while the pointer holds
    // it, and pressed wins over hovered.
    if (selectable && !usable) c = view::WithAlpha(view::Mix(c, {0.6f, 0.6f, 0.6f, c.a}, 0.7f), 0.6f);
    else if (pressed) c = view::Mix(c, {0, 0, 0, c.a}, 0.3f);
    else if (hovered) c = view::Mix(c, {1, 1, 1, c.a}, 0.25f);
    Rect filled = rect;
    // A partly filled image shrinks towards its left edge, while the outline below keeps the full
    // rectangle.
    filled.width *= image->fillAmount();
    if (!container) Fill(filled, height_, view::WithAlpha(c, alpha));
    if (selectable) Outline(rect, height_, view::WithAlpha({0.05f, 0.1f, 0.25f, 1}, alpha));
    if (!image->sprite.empty()) {
      Rect label = rect;
      label.height = std::fmin(rect.height, 14);
      // Moves the strip to the top of the rectangle, since y is its lower edge.
      label.y = rect.y + rect.height - label.height;
      DrawText(image->sprite, label, 10, view::WithAlpha({0.2f, 0.2f, 0.2f, 1}, alpha));
    }
  }
  if (auto* slider = dynamic_cast<Slider*>(selectable)) {
    const float span = slider->maxValue - slider->minValue;
    // A value of 2.5 between 0 and 10 fills a quarter of the track. An empty or reversed range
    // shows 0 and avoids dividing by zero.
    const float t = span > 0 ? Mathf::Clamp01((slider->value() - slider->minValue) / span) : 0;
    Rect track = Inset(rect, std::fmin(rect.height * 0.35f, 12));
    Fill(track, height_, view::WithAlpha(kTrack, alpha));
    Rect fill = track;
    fill.width *= t;
    Fill(fill, height_, view::WithAlpha({0.3f, 0.75f, 1, 1}, alpha));
    const float knob = std::fmin(rect.height, 24);
    // The knob is half as wide as it is high, so stepping back a quarter of its height centres it
    // on the value.
    Fill({track.x + track.width * t - knob / 4, rect.y + (rect.height - knob) / 2, knob / 2, knob}, height_, view::WithAlpha(Color::white(), alpha));
  }
  if (auto* toggle = dynamic_cast<Toggle*>(selectable)) {
    const float box = std::fmin(rect.height * 0.6f, 28);
    Rect check{rect.x + 6, rect.y + (rect.height - box) / 2, box, box};
    Fill(check, height_, view::WithAlpha(Color::white(), alpha));
    // Taking 22% off each side leaves a mark 56% as wide as the box.
    if (toggle->isOn()) Fill(Inset(check, box * 0.22f), height_, view::WithAlpha({0.1f, 0.6f, 0.2f, 1}, alpha));
  }
  if (Text* text = go.GetComponent<Text>(); text && text->enabled())
    DrawText(text->text, rect, static_cast<float>(text->fontSize) * ScaleOf(go), view::WithAlpha(text->color, alpha));
  // A control with no label of its own shows its name, so the player knows what it does.
  if (selectable && !go.GetComponentInChildren<Text>(true)) {
    Rect caption = rect;
    // Starts one rectangle height in, past the box: at a height of 40 the box ends at 30 and the
    // caption begins at 40.
    if (dynamic_cast<Toggle*>(selectable)) caption = {rect.x + rect.height, rect.y, rect.width - rect.height, rect.height};
    // Keeps the name in a strip along the top, at most 16 pixels high.
    if (dynamic_cast<Slider*>(selectable)) caption.height = std::fmin(rect.height * 0.35f, 16), caption.y = rect.y + rect.height - caption.height;
    DrawText(go.name(), caption, 18, view::WithAlpha(usable ? kCaption : Color{0.9f, 0.9f, 0.9f, 1}, alpha));
  }
}

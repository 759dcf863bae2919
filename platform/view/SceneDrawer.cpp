/*
 * Renders a frame in immediate mode: clears to the background, picks the light, loads the camera's
 * matrices, then sends renderers' triangles and lines in world coordinates, lit here face by face.
 * Triangle lists are cached between frames, while the light and time are set in members before the
 * drawing that reads them. World texts are a second pass that picks its camera the same way and
 * expects 2D pixel coordinates to be set up already.
 */
#include "platform/view/SceneDrawer.h"

#include <SDL_opengl.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/media/Camera.h"
#include "platform/media/Light.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/Material.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/RenderSettings.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/media/TextMesh.h"
#include "platform/view/Colors.h"
#include "platform/view/Font.h"
#include "platform/view/Shapes.h"

namespace {
constexpr float kAmbient = 0.45f;  // how much of its colour a face turned from the light keeps

// The matrix is given column by column, as OpenGL reads it. A field of view of 60 degrees gives t
// = 1 / tan(30) = 1.73; the -1 puts the view distance into w for the perspective divide.
void LoadProjection(const Camera& camera, float aspect) {
  const float n = camera.nearClipPlane, f = camera.farClipPlane;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (camera.orthographic) {
    const double hy = camera.orthographicSize, hx = hy * aspect;
    glOrtho(-hx, hx, -hy, hy, n, f);
    return;
  }
  const float t = 1 / std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  const GLfloat m[16] = {t / aspect, 0, 0, 0, 0, t, 0, 0, 0, 0, (f + n) / (n - f), -1, 0, 0, 2 * f * n / (n - f), 0};
  glLoadMatrixf(m);
}

// World to the camera's view, with the view looking down -z as OpenGL's does.
void LoadView(const Camera& camera) {
  // A rotation's inverse is its transpose, so the camera's axes form the rows, and the last column
  // moves the camera to the origin. No object matrix is added later, as vertices arrive in world
  // space.
  const Transform& t = camera.transform();
  const Vector3 r = t.right(), u = t.up(), fw = t.forward(), c = t.position();
  const GLfloat m[16] = {r.x, u.x, -fw.x, 0, r.y, u.y, -fw.y, 0, r.z, u.z, -fw.z, 0,
                         -Vector3::Dot(r, c), -Vector3::Dot(u, c), Vector3::Dot(fw, c), 1};
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(m);
}

// A colour in the property block wins over the shared material's; with neither, white leaves later
// tinting unchanged.
Color MaterialColor(const Renderer& renderer) {
  static const int kColor = Shader::PropertyToID("_Color");
  if (renderer.GetPropertyBlock().HasColor(kColor)) return renderer.GetPropertyBlock().GetColor(kColor);
  const Material* material = renderer.sharedMaterial();
  return material ? material->color() : Color::white();
}

Color Background(const Camera* camera) {
  if (const Material* sky = RenderSettings::skybox()) return sky->color();
  return camera ? camera->backgroundColor : Color::black();
}

bool Culled(const GameObject& go, const Camera& camera) {
  const float distance = Vector3::Distance(go.transform().position(), camera.transform().position());
  return distance > camera.CullDistance(go.layer()) + 50;  // a large object's centre may lie beyond it
}
}  // namespace

const std::vector<Vector3>& SceneDrawer::Triangles(const RenderShape& s) {
  // Renderers with equal shapes share one list, built on first use. References into a std::map
  // stay valid when other shapes are added.
  ShapeKey key{static_cast<int>(s.kind), s.size.x, s.size.y, s.size.z, s.center.x, s.center.y, s.center.z, s.mesh.get()};
  auto it = shapes_.find(key);
  if (it == shapes_.end()) it = shapes_.emplace(key, ShapeTriangles(s)).first;
  return it->second;
}

void SceneDrawer::DrawRenderer(Renderer& renderer, const Camera& camera) {
  GameObject& go = renderer.gameObject();
  if (Culled(go, camera)) return;
  const Transform& t = go.transform();
  if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) {
    if (line->positionCount() < 2) return;
    // The width cannot be changed between glBegin and glEnd. A startWidth of 0.5 gives 2 pixels,
    // 0.1 gives the minimum of 1.
    glLineWidth(std::fmax(1.0f, line->startWidth * 4));
    glBegin(line->loop ? GL_LINE_LOOP : GL_LINE_STRIP);
    const int count = line->positionCount();
    for (int i = 0; i < count; ++i) {
      Color c = view::Mix(line->startColor, line->endColor, static_cast<float>(i) / static_cast<float>(count - 1));
      glColor4f(c.r, c.g, c.b, c.a);
      Vector3 p = line->useWorldSpace ? line->GetPosition(i) : t.TransformPoint(line->GetPosition(i));
      glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
    return;
  }
  RenderShape shape = DrawnShape(renderer);
  Color color = MaterialColor(renderer);
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    // Reached when the sprite has neither a shape of its own nor a collider: it is drawn as a thin
    // unit card.
    if (shape.kind == RenderShape::Kind::None) shape = RenderShape::Primitive(RenderShape::Kind::Box, {1, 1, 0.02f});
    color = view::Tint(color, sprite->color);
  }
  const std::vector<Vector3>& local = Triangles(shape);
  if (local.empty()) return;
  const Vector3 position = t.position(), scale = t.lossyScale(), centre = t.TransformPoint(shape.center);
  const Quaternion rotation = t.rotation();
  const bool convex = shape.kind != RenderShape::Kind::Mesh;
  const Vector3 eye = camera.transform().position();
  glBegin(GL_TRIANGLES);
  for (size_t i = 0; i + 2 < local.size(); i += 3) {
    Vector3 w[3];
    // The corners already include shape.center, so only scale, rotation and position are applied,
    // in that order.
    for (int k = 0; k < 3; ++k) w[k] = position + rotation * Vector3::Scale(scale, local[i + static_cast<size_t>(k)]);
    Vector3 normal = Vector3::Cross(w[1] - w[0], w[2] - w[0]).normalized();
    // A primitive's faces turn away from its centre; a mesh's towards the eye.
    const Vector3 outwards = convex ? (w[0] + w[1] + w[2]) / 3 - centre : eye - w[0];
    // A negative scale can mirror the triangle and reverse its winding, so the normal is checked
    // against the outward direction.
    if (Vector3::Dot(normal, outwards) < 0) normal = -normal;
    // In white light of intensity 1, a face square to the light keeps 0.45 + 0.55 = 1 of its
    // colour, one at 60 degrees 0.725, one turned away 0.45.
    const float diffuse = (1 - kAmbient) * std::fmax(0.0f, Vector3::Dot(normal, toLight_));
    glColor4f(color.r * (kAmbient + diffuse * light_.r), color.g * (kAmbient + diffuse * light_.g),
              color.b * (kAmbient + diffuse * light_.b), color.a);
    for (const Vector3& v : w) glVertex3f(v.x, v.y, v.z);
  }
  glEnd();
}

// The main camera; without one (it is switched off), the last camera still on, as the
// one drawn over the others.
Camera* SceneDrawer::ViewCamera() {
  if (Camera* main = Camera::main()) return main;
  Camera* last = nullptr;
  for (Camera* camera : Object::FindObjectsOfType<Camera>())
    if (camera->isActiveAndEnabled()) last = camera;
  return last;
}

void SceneDrawer::Draw(int width, int height) {
  Camera* camera = ViewCamera();
  const Color sky = Background(camera);
  glViewport(0, 0, width, height);
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The clear comes first, so a scene without a camera shows the background and not the last
  // frame. A zero height would divide by zero in the aspect.
  if (!camera || height <= 0) return;
  time_ = Time::unscaledTime();

  // Reset on each frame, so that a light switched off since the last one gives way to the default,
  // white from straight above.
  toLight_ = Vector3::up();
  light_ = Color::white();
  for (Light* light : Object::FindObjectsOfType<Light>())
    if (light->isActiveAndEnabled() && light->type == LightType::Directional) {
      // The light shines along its forward, so the way to it is the opposite. The first active
      // directional light ends the search.
      toLight_ = -light->transform().forward();
      float i = std::fmin(light->intensity, 1.5f);
      light_ = {light->color.r * i, light->color.g * i, light->color.b * i, 1};
      break;
    }

  LoadProjection(*camera, static_cast<float>(width) / static_cast<float>(height));
  LoadView(*camera);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (Renderer* renderer : Object::FindObjectsOfType<Renderer>())
    if (renderer->isActiveAndEnabled()) DrawRenderer(*renderer, *camera);

  // Particles: a small cloud of bright points around each playing system.
  glPointSize(4);
  glBegin(GL_POINTS);
  for (ParticleSystem* particles : Object::FindObjectsOfType<ParticleSystem>()) {
    if (!particles->isPlaying()) continue;
    const Vector3 at = particles->transform().position();
    for (int k = 0; k < 12; ++k) {
      // The cloud turns once in about 3.14 seconds. Point 7, for instance, has radius 0.3 + 0.3 =
      // 0.6 and height 0.2.
      const float a = static_cast<float>(k) * 2.4f + static_cast<float>(time_) * 2, r = 0.3f + 0.1f * static_cast<float>(k % 4);
      glColor4f(1, 0.9f, 0.6f, 0.9f);
      glVertex3f(at.x + r * std::cos(a), at.y + 0.1f * static_cast<float>(k % 5), at.z + r * std::sin(a));
    }
  }
  glEnd();
  // Depth testing ends here but blending stays on, so text drawn next blends by its alpha and is
  // not hidden by the world.
  glDisable(GL_DEPTH_TEST);
}

void SceneDrawer::DrawWorldTexts(const Font& font, int width, int height) {
  Camera* camera = ViewCamera();
  if (!camera) return;
  for (TextMesh* text : Object::FindObjectsOfType<TextMesh>()) {
    if (!text->isActiveAndEnabled() || text->text.empty()) continue;
    Vector3 p = camera->WorldToViewportPoint(text->transform().position());
    if (p.z <= camera->nearClipPlane || p.z > camera->CullDistance(text->gameObject().layer())) continue;
    // A characterSize of 1 is 20 pixels high at distance 20; at 5 the result of 80 is cut to 48,
    // at 100 the 4 is raised to 8.
    const float size = Mathf::Clamp(400 * text->characterSize / p.z, 8.0f, 48.0f);
    const float x = p.x * static_cast<float>(width), y = (1 - p.y) * static_cast<float>(height);
    font.Draw(text->text, x - font.Width(text->text, size) / 2, y - size / 2, size, text->color);
  }
}

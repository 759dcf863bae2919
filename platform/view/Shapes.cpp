/*
 * Turns a shape description into a flat list of triangle corners, and decides which shape a
 * renderer shows. The two halves meet in the shape value: one call picks it, from the renderer or
 * its collider, and a separate call builds the corners from it. Primitives go through small
 * builders that append to one output vector. No state is kept between calls, so any caching is up
 * to the caller.
 */
#include "platform/view/Shapes.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace {
constexpr int kSegments = 16;  // around a round shape
constexpr int kRings = 8;      // from pole to pole of a sphere

// The corners must go round the edge in order, as the split runs along the diagonal from a to c.
void Quad(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

void Box(std::vector<Vector3>& out, Vector3 c, Vector3 size) {
  Vector3 h = size * 0.5f;
  // Takes signs, not lengths: for size (2, 4, 6), p(1, -1, 1) lies at c + (1, -2, 3).
  auto p = [&](float x, float y, float z) { return c + Vector3{x * h.x, y * h.y, z * h.z}; };
  Quad(out, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // front
  Quad(out, p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));  // back
  Quad(out, p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1));      // top
  Quad(out, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
  Quad(out, p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));      // right
  Quad(out, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // left
}

Vector3 Around(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// A sphere of `radius` whose two halves are pulled apart by `stretch` (a capsule's straight part).
void RoundBody(std::vector<Vector3>& out, Vector3 c, float radius, float stretch) {
  auto point = [&](int ring, int segment) {
    float polar = Mathf::PI * static_cast<float>(ring) / kRings;  // 0 at the top
    // Segment 16 is a full turn and meets segment 0, which closes the seam.
    float angle = 2 * Mathf::PI * static_cast<float>(segment) / kSegments;
    float y = radius * std::cos(polar) + (ring <= kRings / 2 ? stretch : -stretch) * 0.5f;
    return c + Around(angle, radius * std::sin(polar), y);
  };
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      Vector3 a = point(r, s), b = point(r, s + 1), d = point(r + 1, s), e = point(r + 1, s + 1);
      // At a pole the ring shrinks to a point, so one triangle of the pair would have no area and
      // is left out. An unstretched sphere has 224 triangles.
      if (r > 0) out.insert(out.end(), {a, b, e});
      if (r < kRings - 1) out.insert(out.end(), {a, e, d});
      if (r == kRings / 2 - 1 && stretch > 0) {  // the straight band between the halves
        Vector3 lowD = d - Vector3{0, stretch, 0}, lowE = e - Vector3{0, stretch, 0};
        Quad(out, d, e, lowE, lowD);
      }
    }
}

void Cylinder(std::vector<Vector3>& out, Vector3 c, float radius, float height) {
  float h = height * 0.5f;
  // Each step adds a side quad and one triangle per cap, 64 triangles in all. The caps take their
  // rim corners in opposite order so that both face outwards.
  for (int s = 0; s < kSegments; ++s) {
    float a0 = 2 * Mathf::PI * static_cast<float>(s) / kSegments, a1 = 2 * Mathf::PI * static_cast<float>(s + 1) / kSegments;
    Vector3 t0 = c + Around(a0, radius, h), t1 = c + Around(a1, radius, h);
    Vector3 b0 = c + Around(a0, radius, -h), b1 = c + Around(a1, radius, -h);
    Quad(out, t0, t1, b1, b0);
    out.insert(out.end(), {c + Vector3{0, h, 0}, t1, t0});
    out.insert(out.end(), {c - Vector3{0, h, 0}, b0, b1});
  }
}
}  // namespace

std::vector<Vector3> ShapeTriangles(const RenderShape& shape) {
  std::vector<Vector3> out;
  const Vector3 c = shape.center, size = shape.size;
  using Kind = RenderShape::Kind;
  switch (shape.kind) {
    case Kind::None:
      break;
    case Kind::Box:
      Box(out, c, size);
      break;
    case Kind::Sphere:
      RoundBody(out, c, size.x * 0.5f, 0);
      break;
    case Kind::Capsule:
      // size.y is the whole height: size (1, 3, 1) gives radius 0.5 and stretch 2. A height below
      // the width gives stretch 0, a sphere.
      RoundBody(out, c, size.x * 0.5f, std::fmax(0.0f, size.y - size.x));
      break;
    case Kind::Cylinder:
      Cylinder(out, c, size.x * 0.5f, size.y);
      break;
    case Kind::Plane: {
      float x = size.x * 0.5f, z = size.z * 0.5f;
      // One flat quad wound to face up; size.y is ignored.
      Quad(out, c + Vector3{-x, 0, -z}, c + Vector3{-x, 0, z}, c + Vector3{x, 0, z}, c + Vector3{x, 0, -z});
      break;
    }
    case Kind::Mesh:
      // Corners are copied as they stand, without applying center or size; a null mesh gives no
      // triangles.
      if (!shape.mesh) break;
      const auto& v = shape.mesh->vertices;
      const auto& t = shape.mesh->triangles;
      const int count = static_cast<int>(v.size());
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // Negative indices are caught before the cast below, which would make them huge. One bad
        // index drops its whole triangle, and one or two indices left over at the end are ignored.
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= count || t[i + 1] >= count || t[i + 2] >= count) continue;
        out.insert(out.end(), {v[static_cast<size_t>(t[i])], v[static_cast<size_t>(t[i + 1])], v[static_cast<size_t>(t[i + 2])]});
      }
      break;
  }
  return out;
}

RenderShape ColliderShape(const Collider& collider) {
  using Kind = RenderShape::Kind;
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
    return RenderShape::Primitive(Kind::Box, box->size(), box->center());
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    float d = sphere->radius() * 2;
    return RenderShape::Primitive(Kind::Sphere, {d, d, d}, sphere->center());
  }
  if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    // Drawn upright; a capsule along another axis is rare enough to draw as its bounds.
    float d = capsule->radius() * 2;
    if (capsule->direction() == CapsuleCollider::Y)
      return RenderShape::Primitive(Kind::Capsule, {d, capsule->height(), d}, capsule->center());
    // A capsule along X with radius 0.5 and height 2 becomes a box of (2, 1, 1).
    Vector3 size = capsule->direction() == CapsuleCollider::X ? Vector3{capsule->height(), d, d} : Vector3{d, d, capsule->height()};
    return RenderShape::Primitive(Kind::Box, size, capsule->center());
  }
  if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return RenderShape::Triangles(mesh->sharedMesh());
  return {};
}

RenderShape DrawnShape(const Renderer& renderer) {
  if (renderer.shape.kind != RenderShape::Kind::None) return renderer.shape;
  if (const Collider* collider = renderer.gameObject().GetComponent<Collider>()) return ColliderShape(*collider);
  return {};
}

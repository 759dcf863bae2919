#pragma once
// The triangles a renderer draws, in its object's own space: three corners per triangle,
// wound so that a primitive's faces turn outwards. Pure geometry, so it is tested without
// a window.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/media/Renderer.h"

class Collider;

// A primitive's triangles; a mesh's as it stands (indices out of range are skipped).
std::vector<Vector3> ShapeTriangles(const RenderShape& shape);
// What a collider looks like: box, sphere, capsule or mesh; empty for any other kind.
RenderShape ColliderShape(const Collider& collider);
// The renderer's own shape, else its object's (first) collider's; None when it has neither.
RenderShape DrawnShape(const Renderer& renderer);

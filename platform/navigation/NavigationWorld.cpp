/*
 * Turns the scene's static colliders into a Detour navigation mesh and answers nearest-point and
 * path queries on it. Bake only copies the triangles in the volume; the first call to hasMesh,
 * directly or through a query, runs the costly Recast build. Later changes to the colliders
 * therefore have no effect until the next Bake. A new bake or a scene unload discards the mesh and
 * any triangles still waiting.
 */
#include "platform/navigation/NavigationWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Bounds both the polygons and the corners of one path; a route through more polygons is cut there
// and reported as partial.
constexpr int kMaxPolys = 512;
// Size of Detour's search node pool. A search that uses it up returns the best route found so far.
constexpr int kMaxNodes = 4096;

// An upright box as the columns of space it fills; triangles alone would leave its
// inside walkable on the floor it stands on.
struct Solid {
  // Centre, half sizes and heights are in world units; the two axes are unit vectors flattened
  // onto the ground plane.
  Vector3 center, axisX, axisZ;
  float halfX, halfZ, bottom, top;
  // Tests the footprint only, by projecting the offset onto both axes. With half sizes of 1 and a
  // turn of 45 degrees, a point 1.2 along world x is inside, since 1.2 * 0.707 is about 0.85.
  bool Covers(float x, float z) const {
    Vector3 d{x - center.x, 0, z - center.z};
    return std::fabs(Vector3::Dot(d, axisX)) <= halfX && std::fabs(Vector3::Dot(d, axisZ)) <= halfZ;
  }
};

// The static, solid triangles of the scene inside the volume (x, y, z per vertex).
struct Soup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<Solid> solids;
  void Add(Vector3 a, Vector3 b, Vector3 c) {
    // Recast takes a triangle as walkable by the side its winding faces; solid shapes
    // and double-sided meshes both count from above.
    if (Vector3::Cross(b - a, c - a).y < 0) std::swap(b, c);
    // Must be read before the vertices go in: with 9 floats stored, the new triangle uses indices
    // 3, 4 and 5. Triangles share no vertices.
    int base = static_cast<int>(verts.size() / 3);
    for (Vector3 v : {a, b, c}) verts.insert(verts.end(), {v.x, v.y, v.z});
    tris.insert(tris.end(), {base, base + 1, base + 2});
  }
  // Takes the centre and half sizes in the transform's local space; scale and rotation come in
  // through TransformPoint.
  void AddBox(const Transform& t, Vector3 center, Vector3 half) {
    Vector3 c[8];
    // The bits of i pick the signs of x, y and z: corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
      c[i] = t.TransformPoint(center + Vector3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                               i & 4 ? half.z : -half.z});
    // Each row goes round the edge of a face, so the diagonal from its first to its third corner
    // splits it into two triangles. Winding may differ between rows because Add settles it.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (auto& f : faces) {
      Add(c[f[0]], c[f[1]], c[f[2]]);
      Add(c[f[0]], c[f[2]], c[f[3]]);
    }
    Vector3 up = t.rotation() * Vector3::up();
    // 0.999 is the cosine of about 2.6 degrees; a box tilted further does not fill upright
    // columns.
    if (up.y < 0.999f) return;  // tilted boxes (ramps) count by their surfaces
    Vector3 s = t.lossyScale();
    Vector3 lo = c[0], hi = c[0];
    for (Vector3 v : c) lo.y = std::min(lo.y, v.y), hi.y = std::max(hi.y, v.y);
    Vector3 x = t.rotation() * Vector3::right(), z = t.rotation() * Vector3::forward();
    solids.push_back({t.TransformPoint(center), Vector3{x.x, 0, x.z}.normalized(), Vector3{z.x, 0, z.z}.normalized(),
                      std::fabs(half.x * s.x), std::fabs(half.z * s.z), lo.y, hi.y});
  }
};

// Boxes overlap when on each axis the centres are no further apart than the half sizes together;
// touching counts. For a volume of width 100 at 0, a box of half size 2 at x = 51 is in, as 51 <=
// 52.
bool Overlaps(Vector3 c, Vector3 e, const NavMeshBuildSettings& s) {
  Vector3 h = s.size * 0.5f;
  return std::fabs(c.x - s.center.x) <= e.x + h.x && std::fabs(c.y - s.center.y) <= e.y + h.y &&
         std::fabs(c.z - s.center.z) <= e.z + h.z;
}

// A rough world box of a collider's shape, for the volume test and for rounded shapes.
bool RoughBounds(const Collider& c, Vector3& center, Vector3& extents) {
  const Transform& t = c.transform();
  Vector3 s = t.lossyScale();
  float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  center = t.TransformPoint(c.center());
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    // Half the diagonal holds the box at any rotation: half sizes of (2, 3, 6) give 7.
    Vector3 half = Vector3::Scale(box->size(), s) * 0.5f;
    float r = half.magnitude();
    extents = {r, r, r};
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    float r = sphere->radius() * scale;
    extents = {r, r, r};
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    // The furthest point is at an end or, for a squat capsule, at the side: radius 0.5 and height
    // 2 give 1 before scaling.
    float r = std::max(capsule->radius(), capsule->height() * 0.5f) * scale;
    extents = {r, r, r};
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    // Gather dereferences the shared mesh without a check of its own and relies on this refusal.
    if (!mesh->sharedMesh() || mesh->sharedMesh()->vertices.empty()) return false;
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (Vector3 v : mesh->sharedMesh()->vertices) {
      Vector3 w = t.TransformPoint(v);
      lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
      hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    // Replaces the centre taken from the collider, since the vertices alone define a mesh's box.
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  } else {
    // Other kinds of collider are left out of the bake.
    return false;
  }
  return true;
}

Soup Gather(const NavMeshBuildSettings& settings) {
  Soup soup;
  for (GameObject* go : Engine::Current().Objects()) {
    if (!go->activeInHierarchy()) continue;
    for (Collider* c : go->GetComponents<Collider>()) {
      // Triggers block nobody, and a collider under a Rigidbody may move, which a mesh fixed at
      // load could not follow.
      if (!c->enabled() || c->isTrigger() || c->GetComponentInParent<Rigidbody>()) continue;
      Vector3 center, extents;
      // A coarse test that may let in shapes just outside; Recast clips triangles to its grid
      // later.
      if (!RoughBounds(*c, center, extents) || !Overlaps(center, extents, settings)) continue;
      const Transform& t = c->transform();
      if (auto* box = dynamic_cast<BoxCollider*>(c)) {
        soup.AddBox(t, c->center(), box->size() * 0.5f);
      } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
        const Mesh& m = *mesh->sharedMesh();
        int n = static_cast<int>(m.vertices.size());
        // The bound drops an incomplete last triple, and a triangle with an index outside the
        // vertices is skipped rather than read.
        for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
          int a = m.triangles[i], b = m.triangles[i + 1], d = m.triangles[i + 2];
          if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
          soup.Add(t.TransformPoint(m.vertices[static_cast<size_t>(a)]), t.TransformPoint(m.vertices[static_cast<size_t>(b)]),
                   t.TransformPoint(m.vertices[static_cast<size_t>(d)]));
        }
      } else {
        // Spheres and capsules stand as their bounding boxes.
        Transform& root = c->transform();
        // AddBox applies the transform again, so the world box is first taken back to local space.
        // An extent of 2 under a scale of 4 becomes 0.5, which AddBox turns into 2 again.
        Vector3 local = root.InverseTransformPoint(center);
        Vector3 s = root.lossyScale();
        // A scale near 0 would make the quotient explode, so the extent is then kept as it is.
        auto inv = [](float e, float k) { return std::fabs(k) > 1e-6f ? e / std::fabs(k) : e; };
        soup.AddBox(root, local, {inv(extents.x, s.x), inv(extents.y, s.y), inv(extents.z, s.z)});
      }
    }
  }
  return soup;
}

void Copy(Vector3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vector3 FromArray(const float* v) { return {v[0], v[1], v[2]}; }
}  // namespace

// Owns the Detour objects. Outside Build, `mesh` is set only when a build has succeeded, which is
// what hasMesh tests.
struct NavigationWorld::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  int polygons = 0;
  // What the volume held at load, built into a mesh on the first query.
  std::unique_ptr<Soup> pending;
  NavMeshBuildSettings pendingSettings;

  ~Impl() { Clear(); }
  void Clear() {
    // The query refers to the mesh, so it goes first. Both calls accept null, and resetting the
    // pointers lets Clear run repeatedly.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
    polygons = 0;
    pending.reset();
  }
  bool Build(const Soup& soup, const NavMeshBuildSettings& s);
};

NavigationWorld::NavigationWorld(Engine&) : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Current() { return Engine::Current().Subsystem<NavigationWorld>(); }

bool NavigationWorld::hasMesh() {
  if (impl_->pending) {
    // Moved out before building because Build starts with Clear, which would destroy the triangles
    // being read. It also means a failed build is not repeated by every query.
    std::unique_ptr<Soup> soup = std::move(impl_->pending);
    impl_->Build(*soup, settings_);
  }
  return impl_->mesh != nullptr;
}

int NavigationWorld::polygonCount() {
  // Called for its effect: a waiting build has to run before the count means anything.
  hasMesh();
  return impl_->polygons;
}

void NavigationWorld::SceneUnloaded() {
  impl_->Clear();
  warned_ = false;
}

// True means triangles were gathered, not that a mesh exists; the build can still fail at the
// first query. The old mesh is cleared first, so refused settings leave none.
bool NavigationWorld::Bake(const NavMeshBuildSettings& s) {
  impl_->Clear();
  warned_ = false;
  settings_ = s;
  if (s.cellSize <= 0 || s.cellHeight <= 0 || s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) {
    Debug::LogError("NavMesh: the bake volume needs a positive size and cell size");
    return false;
  }
  auto soup = std::make_unique<Soup>(Gather(s));
  if (soup->tris.empty()) return false;
  impl_->pending = std::move(soup);
  return true;
}

// Runs Recast's stages in order: triangles to voxel spans, walkable cells, regions, contours,
// polygons, and last Detour's tile data. `ok` carries the first failure past the remaining stages
// to the shared cleanup.
bool NavigationWorld::Impl::Build(const Soup& soup, const NavMeshBuildSettings& s) {
  Clear();
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  Copy(s.center - s.size * 0.5f, cfg.bmin);
  Copy(s.center + s.size * 0.5f, cfg.bmax);
  cfg.walkableSlopeAngle = s.agentSlope;
  // Recast counts these in cells. Height and radius round up so the agent is not given too little
  // room, and climb rounds down so it is not given too high a step. A radius of 0.5 with cells of
  // 0.3 gives 2 cells.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // Twelve world units as cells, for example 24 with cells of 0.5.
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Counted in cells: at a cell size of 0.3, isolated regions under 64 cells, or 5.76 square
  // units, are dropped.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  int vertCount = static_cast<int>(soup.verts.size() / 3);
  int triCount = static_cast<int>(soup.tris.size() / 3);
  // Zero is Recast's unwalkable area, so only triangles marked by slope below become ground.
  std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  unsigned char* data = nullptr;
  int dataSize = 0;
  bool ok = solid && chf && contours && pmesh &&
            rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  if (ok) {
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.verts.data(), vertCount, soup.tris.data(), triCount,
                            areas.data());
    ok = rcRasterizeTriangles(&ctx, soup.verts.data(), vertCount, soup.tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb);
  }
  for (size_t i = 0; ok && i < soup.solids.size(); ++i) {
    // Filled columns merge with the faces already there; a walkable top stays walkable.
    const Solid& b = soup.solids[i];
    // Inside a box lower than the agent nothing is walkable anyway.
    if (b.top - b.bottom < s.agentHeight) continue;
    // The half diagonal bounds the box at any turn, so half sizes of 3 and 4 search 5 cells' worth
    // of world units each way; Covers then picks the cells really inside.
    float reach = std::hypot(b.halfX, b.halfZ);
    // Clamping keeps the indices inside the grid; a box wholly beside it gives an empty range and
    // the loops do nothing.
    int x0 = std::max(0, static_cast<int>((b.center.x - reach - cfg.bmin[0]) / cfg.cs));
    int x1 = std::min(cfg.width - 1, static_cast<int>((b.center.x + reach - cfg.bmin[0]) / cfg.cs));
    int z0 = std::max(0, static_cast<int>((b.center.z - reach - cfg.bmin[2]) / cfg.cs));
    int z1 = std::min(cfg.height - 1, static_cast<int>((b.center.z + reach - cfg.bmin[2]) / cfg.cs));
    float y0 = std::max(0.0f, (b.bottom - cfg.bmin[1]) / cfg.ch);
    // Spans store heights in few bits, so the top is held to Recast's maximum before the cast.
    float y1 = std::min(static_cast<float>(RC_SPAN_MAX_HEIGHT), (b.top - cfg.bmin[1]) / cfg.ch);
    // Skips a box that ends at or below the volume's floor.
    if (y1 <= y0) continue;
    // Rounding outwards keeps a thin box at least one cell thick: 2.3 to 7.1 becomes 2 to 8.
    auto smin = static_cast<unsigned short>(std::floor(y0));
    auto smax = static_cast<unsigned short>(std::ceil(y1));
    for (int z = z0; ok && z <= z1; ++z)
      for (int x = x0; ok && x <= x1; ++x)
        if (b.Covers(cfg.bmin[0] + (x + 0.5f) * cfg.cs, cfg.bmin[2] + (z + 0.5f) * cfg.cs))
          ok = rcAddSpan(&ctx, *solid, x, z, smin, smax, RC_NULL_AREA, cfg.walkableClimb);
  }
  if (ok) {
    // This filter turns low obstacles walkable while the next two take ground away, so it goes
    // first; run last, it could bring back ledges and low gaps they removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    // Erosion has to precede the regions: it pulls the walkable area back from walls by the
    // agent's radius, so queries can treat the agent as a point. Monotone regions need no distance
    // field built beforehand.
    ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
         rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
         rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
         rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh);
  }
  // A build without polygons counts as a failure, as there would be nothing to query.
  if (ok && pmesh->npolys > 0) {
    // Detour's default filter passes only polygons with some flag set, so a 0 here would hide them
    // from all queries.
    std::vector<unsigned short> flags(static_cast<size_t>(pmesh->npolys), 1);
    for (int i = 0; i < pmesh->npolys; ++i)
      if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = flags.data();
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    // No detail mesh: Detour triangulates the polygons themselves, enough for level streets.
    p.walkableHeight = s.agentHeight;
    // Detour takes the agent's measures in world units, unlike the cell counts in cfg.
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    // Allocates `data`. Once loaded with DT_TILE_FREE_DATA, the mesh owns that buffer and frees it
    // with itself.
    ok = dtCreateNavMeshData(&p, &data, &dataSize);
  } else {
    ok = false;
  }
  // Read now because pmesh is freed just below.
  int polygons = ok ? pmesh->npolys : 0;
  rcFreeHeightField(solid);
  rcFreeCompactHeightfield(chf);
  rcFreeContourSet(contours);
  rcFreePolyMesh(pmesh);
  if (!ok) {
    dtFree(data);
    return false;
  }
  mesh = dtAllocNavMesh();
  query = dtAllocNavMeshQuery();
  if (!mesh || !query || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    if (!mesh) dtFree(data);
    Clear();
    Debug::LogError("NavMesh: the baked mesh could not be loaded");
    return false;
  }
  if (dtStatusFailed(query->init(mesh, kMaxNodes))) {
    Clear();
    Debug::LogError("NavMesh: the baked mesh could not be queried");
    return false;
  }
  // `this->` is needed, as the local count hides the member.
  this->polygons = polygons;
  return true;
}

// Warns once per scene or bake, since both SceneUnloaded and Bake reset the flag; otherwise agents
// asking repeatedly would flood the log.
bool NavigationWorld::Ready() {
  if (hasMesh()) return true;
  if (!warned_) Debug::LogWarning("NavMesh: no navigation mesh is baked in this scene; queries fail");
  warned_ = true;
  return false;
}

bool NavigationWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
  // Filled in before any return, so a miss reports an infinite position and distance instead of
  // stale values.
  hit = {};
  constexpr float inf = std::numeric_limits<float>::infinity();
  hit.position = {inf, inf, inf};
  hit.distance = inf;
  // Written as a negation so that NaN is refused too.
  if (!Ready() || !(maxDistance > 0)) return false;
  float center[3], extents[3] = {maxDistance, maxDistance, maxDistance}, nearest[3];
  Copy(source, center);
  dtPolyRef ref = 0;
  // Detour reports success with a zero reference when nothing is in the box, so both are checked.
  if (dtStatusFailed(impl_->query->findNearestPoly(center, extents, &impl_->filter, &ref, nearest)) || !ref)
    return false;
  Vector3 p = FromArray(nearest);
  float d = Vector3::Distance(p, source);
  // The search box reaches further at its corners than maxDistance. With 2, a point off by 1.5 in
  // x and z is 2.12 away and is refused.
  if (d > maxDistance) return false;
  hit.position = p;
  hit.distance = d;
  hit.hit = true;
  hit.mask = 1;
  return true;
}

// Finds the polygons under both ends, then a corridor of polygons between them, then the corners
// of the shortest line through that corridor. The path is emptied first, so each false return
// leaves it invalid.
bool NavigationWorld::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) {
  path.ClearCorners();
  if (!Ready()) return false;
  // Both ends must lie near the mesh: within an agent's reach sideways and its height up or down.
  float reach = std::max(settings_.agentRadius * 4, 2 * settings_.cellSize);
  // The default agent may be 2 units off sideways, max(0.5 * 4, 2 * 0.3), and 2 up or down.
  float extents[3] = {reach, settings_.agentHeight, reach};
  float start[3], end[3], startOn[3], endOn[3];
  Copy(source, start);
  Copy(target, end);
  dtPolyRef startRef = 0, endRef = 0;
  dtNavMeshQuery& q = *impl_->query;
  // The nearest polygon's box may reach the point while its nearest point lies far off.
  auto near = [&](const float* p, dtPolyRef& ref, float* on) {
    return dtStatusSucceed(q.findNearestPoly(p, extents, &impl_->filter, &ref, on)) && ref &&
           std::fabs(on[0] - p[0]) <= extents[0] && std::fabs(on[1] - p[1]) <= extents[1] &&
           std::fabs(on[2] - p[2]) <= extents[2];
  };
  if (!near(start, startRef, startOn) || !near(end, endRef, endOn)) return false;
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  dtStatus status = q.findPath(startRef, endRef, startOn, endOn, &impl_->filter, polys, &count, kMaxPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  float goal[3];
  rcVcopy(goal, endOn);
  // When the corridor stops short, the goal moves to the point of its last polygon closest to the
  // target, so the line ends within the corridor.
  if (polys[count - 1] != endRef) q.closestPointOnPoly(polys[count - 1], endOn, goal, nullptr);
  float corners[kMaxPolys * 3];
  int cornerCount = 0;
  if (dtStatusFailed(q.findStraightPath(startOn, goal, polys, count, corners, nullptr, nullptr, &cornerCount,
                                        kMaxPolys)) ||
      cornerCount == 0)
    return false;
  // The first corner is the start snapped to the mesh, which is why NavMeshAgent begins at corner
  // 1.
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromArray(corners + 3 * i));
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

// ---------------------------------------------------------------- static face and volume

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int) {
  // The area mask is not used: queries go over all polygons.
  return NavigationWorld::Current().SamplePosition(sourcePosition, hit, maxDistance);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int, NavMeshPath& path) {
  return NavigationWorld::Current().CalculatePath(sourcePosition, targetPosition, path);
}

// An empty bake leaves no mesh; the first query then says so.
void NavMeshBakeVolume::Awake() { NavigationWorld::Current().Bake(settings); }

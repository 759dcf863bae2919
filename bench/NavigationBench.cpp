// The open world's navigation mesh: its bake from the scene's colliders, and path queries
// between points sampled on it (the walk-to-a-door and route-line queries of the game).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "scenes/SceneTable.h"

namespace {
constexpr int kGamePlay = 2;
constexpr int kPoints = 64;

// Both benchmarks construct this before their timed loop, so registering and loading the scene
// stays out of the figures.
struct OpenWorld {
  Engine engine;
  NavMeshBuildSettings settings;
  OpenWorld() {
    scenes::RegisterAll(engine);
    engine.LoadSceneNow(kGamePlay);
    settings = Object::FindObjectOfType<NavMeshBakeVolume>()->settings;
  }
  // Points on the mesh, spread over the city.
  std::vector<Vector3> Sample(int count) {
    // The fixed seed makes repeated runs of one build query the same points.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-250, 250);
    std::vector<Vector3> points;
    // Draws that find no mesh within reach are dropped and drawn again, so the result has exactly
    // `count` points, but the loop ends only if the mesh covers part of the square.
    while (static_cast<int>(points.size()) < count) {
      NavMeshHit hit;
      if (NavMesh::SamplePosition({x(random), 0, x(random)}, hit, 2, NavMesh::AllAreas)) points.push_back(hit.position);
    }
    return points;
  }
};

void BM_NavMeshBake(benchmark::State& state) {
  OpenWorld world;
  for (auto _ : state) {
    NavigationWorld& nav = NavigationWorld::Current();
    nav.Bake(world.settings);
    benchmark::DoNotOptimize(nav.hasMesh());
  }
  state.counters["polygons"] = NavigationWorld::Current().polygonCount();
}
BENCHMARK(BM_NavMeshBake)->Unit(benchmark::kMillisecond);

void BM_NavMeshPathQuery(benchmark::State& state) {
  OpenWorld world;
  std::vector<Vector3> points = world.Sample(kPoints);
  NavMeshPath path;
  size_t i = 0, corners = 0, complete = 0, queries = 0;
  for (auto _ : state) {
    Vector3 from = points[i % points.size()];
    // With 64 points, query 0 goes from point 0 to 3 and query 9 from 9 to 66 % 64 = 2. A point is
    // never paired with itself, since 6i + 3 is odd and so no multiple of 64.
    Vector3 to = points[(i * 7 + 3) % points.size()];
    NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
    corners += path.corners.size();
    complete += path.status == NavMeshPathStatus::PathComplete;
    queries++;
    i++;
  }
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(queries);
  // Averages per query: `complete` is the share of paths that reached their goal, from 0 to 1.
  state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(queries);
}
BENCHMARK(BM_NavMeshPathQuery)->Unit(benchmark::kMicrosecond);
}  // namespace

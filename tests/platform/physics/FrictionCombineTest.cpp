// How two materials' frictions combine: averaged unless either asks for another mode, and
// of two modes the later in Average, Minimum, Multiply, Maximum wins.
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTestWorld.h"

namespace {
struct CombineCase {
  const char* name;
  PhysicMaterial block, ground;
  float friction;  // what the block slides on
};

class FrictionCombineTest : public PhysicsTest, public ::testing::WithParamInterface<CombineCase> {};

// A block pushed along the ground stops in v² / (2 μ g).
TEST_P(FrictionCombineTest, ABlockSlidesAsFarAsTheCombinedFrictionLetsIt) {
  const CombineCase& c = GetParam();
  GameObject* block = nullptr;
  Boot([&] {
    Ground()->GetComponent<BoxCollider>()->SetMaterial(c.ground);
    block = Box("Block", {0, 0.5f, 0}, {1, 1, 1});
    block->GetComponent<BoxCollider>()->SetMaterial(c.block);
    block->AddComponent<Rigidbody>();
  });
  Steps(25);
  block->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
  Steps(300);
  float slid = block->transform().position().x;
  if (c.friction == 0) {
    EXPECT_GT(slid, 30);
  } else {
    EXPECT_NEAR(slid, 36 / (2 * c.friction * 9.81f), 0.6f);
  }
}

using Mode = PhysicMaterialCombine;
INSTANTIATE_TEST_SUITE_P(
    Modes, FrictionCombineTest,
    ::testing::Values(CombineCase{"AverageByDefault", {0.2f, 0.2f, 0}, {0.6f, 0.6f, 0}, 0.4f},
                      CombineCase{"MinimumOfEither", {0, 0, 0, Mode::Minimum}, {0.6f, 0.6f, 0}, 0},
                      CombineCase{"MinimumOnTheOtherSide", {0.6f, 0.6f, 0}, {0.3f, 0.3f, 0, Mode::Minimum}, 0.3f},
                      CombineCase{
                          "MaximumBeatsMinimum", {0.2f, 0.2f, 0, Mode::Minimum}, {0.5f, 0.5f, 0, Mode::Maximum}, 0.5f},
                      CombineCase{"Multiply", {0.5f, 0.5f, 0, Mode::Multiply}, {0.8f, 0.8f, 0}, 0.4f}),
    [](const ::testing::TestParamInfo<CombineCase>& c) { return std::string(c.param.name); });
}  // namespace

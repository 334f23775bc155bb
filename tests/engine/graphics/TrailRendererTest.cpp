/*
 * Moves an object step by step and reads back the points that its trail has recorded, to check
 * where lines break and when points expire.
 */
#include "engine/graphics/TrailRenderer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class TrailRendererTest : public WorldTest {
 protected:
  // The step is needed because the trail takes its points as the world advances, not when the
  // position is set.
  void MoveTo(float x) {
    object.GetTransform().SetPosition({x, 0, 0});
    Step();
  }

  GameObject& object = GameObject::Create("trail");
  TrailRenderer& trail = object.AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, LeavesAGapWhereItWasSwitchedOff) {
  MoveTo(0);
  MoveTo(1);
  // Standing still must not add a second point at 1.
  MoveTo(1);
  trail.emitting = false;
  MoveTo(2);
  trail.emitting = true;
  MoveTo(3);
  MoveTo(4);

  std::vector<std::pair<float, bool>> points;
  for (const auto& point : trail.Points()) points.emplace_back(point.position.x, point.isStart);
  EXPECT_EQ(points, (decltype(points){{0, true}, {1, false}, {3, true}, {4, false}}));
}

TEST_F(TrailRendererTest, RunsOutWithAgeAndIsClearedByDeactivation) {
  MoveTo(0);
  Run(0.2f);
  MoveTo(1);
  trail.emitting = false;
  Run(0.2f);
  // The point at 0 has waited through both pauses and expired, while the one at 1 has seen only
  // the second.
  ASSERT_EQ(trail.Points().size(), 1U);
  EXPECT_EQ(trail.Points().front().position.x, 1);

  object.SetActive(false);
  EXPECT_TRUE(trail.Points().empty());
  EXPECT_TRUE(TrailRenderer::AllLive().empty());
}

}  // namespace
}  // namespace engine

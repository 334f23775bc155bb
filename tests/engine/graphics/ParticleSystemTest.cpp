/*
 * Drives one ParticleSystem through a world and judges it by the quads it hands over for drawing.
 * Tests edit the layer in place, start or emit particles, let time pass and then read Quads, which
 * gathers a fresh list at every call. Positions, counts and sizes follow from the layer's numbers,
 * so the expected values can be worked out by hand.
 */
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  ParticleSystemTest() { system.effect = &effect; }

  std::vector<Quad> Quads() const {
    std::vector<Quad> quads;
    system.AppendQuads(quads);
    return quads;
  }

  // Members are built in this order and the references point into earlier ones, so the order must
  // stay. The layer reference also means that the effect's list of layers must not be resized.
  ParticleEffect effect{"test", {ParticleLayer{}}};
  ParticleLayer& layer = effect.layers[0];
  GameObject& object = GameObject::Create("effect");
  Transform& transform = object.GetTransform();
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BirthsKeepToTheirScheduleAtAnyFrameRate) {
  layer.delay = 0.25f;
  layer.burst = 3;
  layer.rate = 20;
  layer.duration = 0.49f;
  // The stream runs from 0.25 s to 0.74 s. Births every 0.05 s from its start make 10, and the
  // burst of 3 makes 13, whether frames are shorter or longer than that spacing.
  for (const float frame : {1.0f / 60, 0.1f}) {
    frameSeconds = frame;
    system.Play();
    Run(0.2f);
    EXPECT_TRUE(Quads().empty());
    EXPECT_TRUE(system.IsPlaying());
    Run(0.7f);
    EXPECT_EQ(Quads().size(), 13U);
    EXPECT_FALSE(system.IsPlaying());
    Run(0.9f);
    EXPECT_TRUE(Quads().empty());
  }
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesRunOutButDeactivatingClearsThem) {
  layer.rate = 10;
  layer.prewarmed = true;
  system.Play();
  // Prewarming fills the system at once, before any step: ten a second, living about a second
  // each, leave about ten alive.
  EXPECT_NEAR(Quads().size(), 10, 1);
  Run(3);
  system.Stop();
  Run(0.5f);
  EXPECT_NEAR(Quads().size(), 5, 1);

  object.SetActive(false);
  // Neither call may leave anything waiting for the object to become active again.
  system.Play();
  system.Emit(1);
  object.SetActive(true);
  Step();
  EXPECT_TRUE(Quads().empty());

  object.SetActive(false);
  system.playsWhenEnabled = true;
  object.SetActive(true);
  EXPECT_FALSE(Quads().empty());
}

TEST_F(ParticleSystemTest, AHeldParticleLastsUntilStoppedAndIsNeverDoubled) {
  layer.burst = 1;
  layer.held = true;
  system.Play();
  // The second Play must not add another burst, because a held particle would stay beside the
  // first.
  system.Play();
  Run(2.5f);
  EXPECT_EQ(Quads().size(), 1U);
  system.Stop();
  EXPECT_TRUE(Quads().empty());
}

TEST_F(ParticleSystemTest, FlightAgreesWithSteppingGravityAndDrag) {
  layer.direction = {1, 0, 0};
  layer.speed = {10, 10};
  layer.lift = {5, 5};
  layer.gravity = 20;
  for (const float drag : {0.0f, 3.0f}) {
    layer.drag = drag;
    Vec3 position{0};
    Vec3 velocity{10, 5, 0};
    // Steps the motion for 5000 * 0.0001 = 0.5 s as an independent reference for the system's own
    // result.
    for (int step = 0; step < 5000; ++step) {
      velocity += (Vec3(0, -20, 0) - velocity * drag) * 0.0001f;
      position += velocity * 0.0001f;
    }
    system.Emit(1);
    Run(0.5f);
    // The newest quad is the last. In the second round the first round's particle may still be
    // alive, so front() would be the wrong one.
    EXPECT_THAT(Quads().back().position, IsNear(position, 0.01f));
    EXPECT_THAT(Quads().back().direction, IsNear(Normalized(velocity), 0.01f));
  }
}

TEST_F(ParticleSystemTest, ParticlesStayBehindUnlessTheyFollowOrAreOnACanvas) {
  system.Emit(1);
  transform.SetPosition({5, 0, 0});
  EXPECT_EQ(Quads().at(0).position.x, 0);
  // Takes effect on a particle already in flight, since its place is worked out when the quads are
  // gathered.
  layer.follows = true;
  EXPECT_EQ(Quads().at(0).position.x, 5);

  layer.follows = false;
  GameObject& canvas = GameObject::Create<RectTransform>("canvas");
  canvas.AddComponent<Canvas>();
  transform.SetParent(canvas.GetTransform());
  canvas.GetTransform().SetPosition({2, 0, 0});
  // Reparenting keeps the object at 5, and the canvas then carries it and the particle 2 further.
  EXPECT_EQ(Quads().at(0).position.x, 7);
}

TEST_F(ParticleSystemTest, AStreamIsSpreadAlongTheWayThatItsObjectCame) {
  layer.rate = 40;
  system.Play();
  transform.SetPosition({10, 0, 0});
  world.Step(0.1f);
  // Births come every 0.025 s. In a frame of 0.1 s that covers 10 units, they lie 2.5 apart.
  EXPECT_NEAR(Quads().at(1).position.x, 2.5f, 0.01f);
  EXPECT_NEAR(Quads().at(2).position.x, 5, 0.01f);
}

TEST_F(ParticleSystemTest, ScaleAndOverridesShapeOnlyThoseBornAfterThem) {
  layer.shape = EmissionShape::Ring;
  layer.extent = Vec3(1);
  layer.facing = Facing::Along;
  system.Emit(1);
  transform.SetLocalScale(2);
  transform.SetLocalRotation(Euler({90, 0, 0}));
  system.shapeRadius = 3;
  system.startSizeMultiplier = {1.5f, 4, 10};
  system.Emit(1);
  // At scale zero nothing is born, hence two quads and not three.
  transform.SetLocalScale(0);
  system.Emit(1);

  const std::vector<Quad> quads = Quads();
  ASSERT_EQ(quads.size(), 2U);
  EXPECT_NEAR(glm::length(quads[0].position), 1, 0.001f);
  EXPECT_EQ(quads[0].size, Vec2(1, 1));
  // The radius of 3 is doubled by the scale. The size is 1.5 * 2 by 10 * 2, so a particle that
  // faces along its flight takes its length from the third multiplier.
  EXPECT_NEAR(glm::length(quads[1].position), 6, 0.001f);
  EXPECT_EQ(quads[1].position.y, 0);
  EXPECT_EQ(quads[1].size, Vec2(3, 20));
}

TEST_F(ParticleSystemTest, LeavesTheGamesGeneratorsAlone) {
  // A copy, so that it shows what the shared generator would have drawn next without the emission.
  Random untouched = world.SharedRandom();
  system.Emit(5);
  EXPECT_EQ(world.SharedRandom().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace engine

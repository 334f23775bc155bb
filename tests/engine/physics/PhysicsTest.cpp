/*
 * Places colliders, triggers, bodies and agents in a world and checks what queries and steps make
 * of them. Queries are asked directly and answer for the current poses without a step, while
 * triggers, falling bodies and agents act as the world runs. Expected results follow from the
 * default shapes, which reach 0.5 from their centres.
 */
#include "engine/physics/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using PhysicsTest = WorldTest;
using testing::ElementsAre;

// Gives each component an object of its own and returns the component, so the object is reached
// through it.
template <class T>
T& Place(Vec3 position, int layer = 0) {
  GameObject& object = GameObject::Create("Object");
  object.layer = layer;
  object.GetTransform().SetPosition(position);
  return object.AddComponent<T>();
}

TEST_F(PhysicsTest, QueriesSeeLiveCollidersWhereTheyAreNow) {
  Place<BoxCollider>({0, 0, 0});
  const Ref<Collider> far = Place<SphereCollider>({0, 0, 9}, 6);
  const Ref<Collider> near = Place<BoxCollider>({0, 0, 5}, 6);
  // The ray starts inside the first box, which it must pass over, and its direction is
  // deliberately not of unit length.
  const Ray fromInsideTheFirst{{0, 0, 0}, {0, 0, 2}};
  EXPECT_EQ(Physics::Raycast(fromInsideTheFirst), near);
  // The sphere at z = 9 begins at 8.5, so a radius of 8.6 touches it and 8.4 does not. Results
  // come in order of creation here, not of distance.
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 8.6f, LayerMask(6)), ElementsAre(far, near));
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 8.4f, LayerMask(6)), ElementsAre(near));

  // The box now spans x from 0.1 to 1.1 and misses the ray. Turned by 45 degrees it reaches 0.707
  // from its centre, past x = 0, and is hit again.
  near->GetTransform().SetPosition({0.6f, 0, 5});
  EXPECT_EQ(Physics::Raycast(fromInsideTheFirst), far);
  near->GetTransform().SetRotation(Euler({0, 0, 45}));
  EXPECT_EQ(Physics::Raycast(fromInsideTheFirst), near);
  near->SetEnabled(false);
  far->GetObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(fromInsideTheFirst));
}

TEST_F(PhysicsTest, AFastTriggerReportsEachBodyOnceFromTheOneInsideItOn) {
  for (const float z : {0.0f, 33.0f, 71.0f, 160.0f}) Place<SphereCollider>({0, 0, z});
  Place<SphereCollider>({5, 0, 50});
  auto& trigger = Place<TriggerVolume>({0, 0, 0});
  std::vector<float> met;
  trigger.OnTriggerEnter.Subscribe(world, [&](Collider& other) { met.push_back(other.WorldCenter().z); });
  // Frames of 0.1 s put the trigger at 5.6, 22.4, 50.4, 89.6 and 140, so the bodies at 33 and 71
  // are met only if the way between frames is swept. The one at 160 lies beyond the end.
  Tween::MoveZ(trigger.GetTransform(), 140, 0.5f).SetEase(Ease::InQuad);
  frameSeconds = 0.1f;
  Run(1);
  EXPECT_THAT(met, ElementsAre(0, 33, 71));
}

TEST_F(PhysicsTest, ATriggerSkipsABodyThatAnEarlierContactSwitchedOff) {
  Place<SphereCollider>({0, 0, 0});
  auto& second = Place<SphereCollider>({0, 0, 0});
  int contacts = 0;
  // Both bodies overlap in the same step, so the second must be checked again after the first
  // callback has run.
  Place<TriggerVolume>({0, 0, 0}).OnTriggerEnter.Subscribe(world, [&] { ++contacts, second.SetEnabled(false); });
  Step();
  EXPECT_EQ(contacts, 1);
}

TEST_F(PhysicsTest, ABodyFallsToTheGroundAndStaysWhereItIsPutOnceKinematic) {
  GameObject& block = Place<BoxCollider>({0, 8, 0}).GetObject();
  auto& body = block.AddComponent<RigidBody>();
  Run(0.5f);
  // A new body is kinematic and hangs in the air until it is released.
  EXPECT_EQ(block.GetTransform().Position().y, 8);

  body.SetKinematic(false);
  body.AddForce({0, -10, -300});
  Run(3);
  // The block is 1 high, so its centre rests 0.5 above the ground.
  EXPECT_NEAR(block.GetTransform().Position().y, 0.5f, 0.1f);
  EXPECT_LT(block.GetTransform().Position().z, -3);

  body.SetKinematic(true);
  block.GetTransform().SetPosition({0, 8, 0});
  Run(0.5f);
  EXPECT_EQ(block.GetTransform().Position(), Vec3(0, 8, 0));
  body.SetKinematic(false);
  Step();  // The world ends with it in mid-air.
}

TEST_F(PhysicsTest, AnAgentArrivesExactlyAndCanBePushedWhileStopped) {
  auto& agent = Place<NavAgent>({3, 0, 10});
  agent.speed = 7;
  agent.field = {{-20, 0}, {20, 12}};
  agent.SetDestination({3, 0, 0.1f});
  Run(1);
  EXPECT_NEAR(agent.GetTransform().Position().z, 3, 1e-3);
  // 2.9 units are left and the speed is 7, so an uncapped step would overshoot.
  Run(1);
  EXPECT_EQ(agent.GetTransform().Position(), agent.Destination());

  agent.isStopped = true;
  // The push would carry the agent 120 units, but the field ends at z = 12.
  agent.SetVelocity({0, 0, 120});
  Run(1);
  agent.SetVelocity(Vec3(0));
  agent.isStopped = false;
  // Without this the agent could walk off again once it is no longer stopped. Its destination
  // still reads as before.
  agent.ResetPath();
  Run(1);
  EXPECT_EQ(agent.GetTransform().Position().z, 12);
  EXPECT_EQ(agent.Destination().z, 0.1f);
}

}  // namespace
}  // namespace engine

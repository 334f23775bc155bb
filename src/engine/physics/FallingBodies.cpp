/*
 * Runs a Bullet world that exists only while it has bodies. Bodies wait in a queue until the next
 * step, which builds the world if needed and adds them. The step then hands over their gathered
 * pushes, advances the world and copies the poses back to the transforms. Removing the last body
 * frees the world.
 */
#include "engine/physics/FallingBodies.h"

#include <btBulletDynamicsCommon.h>

#include <list>
#include <utility>

#include "engine/physics/Collider.h"

namespace engine {
namespace {

// A unit is about a hand's breadth, so the usual 9.81 would look like the moon.
constexpr float Gravity = -45;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

struct FallingBodies::Simulation {
  // The body points at the shape and motion beside it, so a Box must stay at its address, which
  // the list guarantees. Both are declared before the body because it is built from them.
  struct Box {
    Box(RigidBody& source, Vec3 halfSize, const btTransform& pose)
        : owner(source), shape(ToBullet(halfSize)), motion(pose), body(1, &motion, &shape, Inertia(shape)) {}

    static btVector3 Inertia(const btBoxShape& shape) {
      btVector3 inertia;
      shape.calculateLocalInertia(1, inertia);
      return inertia;
    }

    Ref<RigidBody> owner;
    btBoxShape shape;
    btDefaultMotionState motion;
    btRigidBody body;
  };

  Simulation() {
    world.setGravity({0, Gravity, 0});
    // Bullet then refreshes the bounds of active bodies only, not of sleeping ones.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 4;
    // Lowers the slab by its half height of 50, which puts its top at y 0.
    ground.getWorldTransform().setOrigin({0, -slab.getHalfExtentsWithMargin().y(), 0});
    // Bullet multiplies the frictions of both bodies, so 1 leaves the box's own in force.
    ground.setFriction(1);
    world.addRigidBody(&ground);
  }

  void Add(RigidBody& source) {
    const Ref<BoxCollider> collider = source.GetObject().GetComponent<BoxCollider>();
    const Quat rotation = source.GetTransform().Rotation();
    const btTransform pose({rotation.x, rotation.y, rotation.z, rotation.w},
                           ToBullet(source.GetTransform().Position()));
    Box& box = boxes.emplace_back(source, collider ? collider->WorldHalfSize() : Vec3(0.5f), pose);
    // A pair needs both masks to agree, so a mask of 0 collides with nothing, the ground included.
    world.addRigidBody(&box.body, btBroadphaseProxy::DefaultFilter,
                       collider && collider->IsLive() ? btBroadphaseProxy::AllFilter : 0);
  }

  // The pools are far smaller than the library's default of 4096, which takes megabytes.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
  }

  // The world comes last, so that it ends first.
  std::list<Box> boxes;
  btBoxShape slab{{500, 50, 500}};  // A plane gives one contact a step, and boxes sink into it.
  btRigidBody ground{0, nullptr, &slab};
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Defined here because destroying the unique_ptr needs the complete Simulation.
FallingBodies::FallingBodies() = default;
FallingBodies::~FallingBodies() = default;

void FallingBodies::Remove(RigidBody& body) {
  std::erase(_joining, Ref(body));
  if (_simulation == nullptr) return;
  _simulation->boxes.remove_if([&](Simulation::Box& box) {
    if (box.owner.Get() != &body) return false;
    // The world keeps a bare pointer to the body, so it must let go before the Box is freed.
    _simulation->world.removeRigidBody(&box.body);
    return true;
  });
  if (_simulation->boxes.empty()) _simulation.reset();
}

void FallingBodies::Step(float dt) {
  for (const Ref<RigidBody>& body : std::exchange(_joining, {})) {
    if (_simulation == nullptr) _simulation = std::make_unique<Simulation>();
    _simulation->Add(*body);
  }
  if (_simulation == nullptr) return;

  bool anyMoves = false;
  for (Simulation::Box& box : _simulation->boxes) {
    if (const Vec3 push = std::exchange(box.owner->_pendingVelocity, Vec3(0)); push != Vec3(0)) {
      // A sleeping body would not be moved by the impulse. The mass is 1, so the impulse equals
      // the change in velocity.
      box.body.activate();
      box.body.applyCentralImpulse(ToBullet(push));
    }
    if (const Vec3 spin = std::exchange(box.owner->_pendingSpin, Vec3(0)); spin != Vec3(0)) {
      box.body.activate();
      // Added to the spin directly, so the box's inertia plays no part.
      box.body.setAngularVelocity(box.body.getAngularVelocity() + ToBullet(spin));
    }
    // A body that has shrunk away is in nobody's way.
    if (box.owner->GetTransform().LocalScale() == Vec3(0) && box.body.isInWorld()) {
      _simulation->world.removeRigidBody(&box.body);
    }
    anyMoves = anyMoves || (box.body.isInWorld() && box.body.isActive());
  }
  // With all bodies asleep or taken out, neither the world nor the transforms are touched.
  if (!anyMoves) return;

  // A frame of 0.05 s makes two steps of 0.02 s and carries 0.01 s over. Beyond six steps, 0.12 s,
  // the extra time is lost.
  _simulation->world.stepSimulation(dt, 6, StepSeconds);
  for (const Simulation::Box& box : _simulation->boxes) {
    // Bullet carries this pose on over the leftover time, so motion stays smooth between steps.
    const btVector3 position = box.motion.m_graphicsWorldTrans.getOrigin();
    const btQuaternion rotation = box.motion.m_graphicsWorldTrans.getRotation();
    box.owner->GetTransform().SetPosition({position.x(), position.y(), position.z()});
    // Here the order is w first, while Bullet's own constructor takes w last.
    box.owner->GetTransform().SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
  }
}

}  // namespace engine

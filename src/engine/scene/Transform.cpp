/*
 * Computes world poses lazily. A local setter changes its value and marks the branch stale, and
 * the next read of a world value rebuilds the pose from that of the frame: the parent or, for a
 * root, the leader. World setters convert into the frame's space and go through the local ones.
 * Invalidation stops at a transform that is already stale, so repeated moves between two reads
 * stay cheap.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Takes `fallback` along each axis whose scale is too small to undo.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    // Value (6, 5, 3) with scale (2, 0, 1) gives 3 and 3 on the outer axes and the fallback's own
    // y.
    if (std::abs(scale[axis]) > 1e-12f) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

}  // namespace

void Transform::SetLocalRotation(Quat rotation) {
  _rotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  _scale = scale;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* frame = Frame();
  SetLocalPosition(frame != nullptr ? frame->WorldToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* frame = Frame();
  // The conjugate of a unit quaternion is its inverse, so this takes the frame's rotation away.
  SetLocalRotation(frame != nullptr ? glm::normalize(glm::conjugate(frame->Rotation()) * rotation) : rotation);
}

Vec3 Transform::LocalToWorld(Vec3 point) const {
  const Pose& pose = WorldPose();
  // Scales, rotates, then moves: with scale 2, no rotation and position (1, 0, 0), the point (3,
  // 0, 0) becomes (7, 0, 0). WorldToLocal undoes the steps in reverse.
  return pose.position + pose.rotation * (point * pose.scale);
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
  const Pose& pose = WorldPose();
  return Unscale(glm::conjugate(pose.rotation) * (point - pose.position), pose.scale, Vec3(0));
}

bool Transform::IsWithin(const Transform& ancestor) const {
  const Transform* step = this;
  while (step != nullptr && step != &ancestor) step = step->_parent;
  return step != nullptr;
}

void Transform::SetParent(Ref<Transform> parent) {
  if (parent && parent->IsWithin(*this)) throw std::logic_error("An object cannot be put under itself");
  // A last hook may still reach objects that are about to be freed. No link to one may outlast it.
  if (GetObject()._retired) return;
  if (parent && parent->GetObject()._retired) GetObject().Destroy();
  // A copy, taken before the links change, because the cached pose is rebuilt from the new frame
  // afterwards.
  const Pose pose = WorldPose();
  _leader = nullptr;
  Link(parent.Get());
  SetPosition(pose.position);
  SetRotation(pose.rotation);
  // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's scale is 0, the
  // old local scale stays.
  SetLocalScale(parent ? Unscale(pose.scale, parent->WorldScale(), _scale) : pose.scale);
  GetObject().UpdateActivity();
}

void Transform::Follow(Ref<Transform> leader) {
  if (_leader) std::erase(_leader->_followers, Ref(this));
  _leader = leader;
  if (leader) leader->_followers.emplace_back(this);
  Invalidate();
}

void Transform::Link(Transform* parent) {
  if (_parent != nullptr) std::erase(_parent->_children, this);
  _parent = parent;
  if (parent != nullptr) parent->_children.push_back(this);
  Invalidate();
}

void Transform::InvalidateBranch() {
  _stale = true;
  for (Transform* child : _children) child->Invalidate();
  for (const Ref<Transform>& follower : _followers) {
    if (follower) follower->Invalidate();
  }
}

void Transform::UpdateWorldPose() const {
  // Reading the frame's pose refreshes it first, so a stale chain is rebuilt from the top down.
  if (const Transform* frame = Frame()) {
    _world = {frame->LocalToWorld(LocalPosition()), frame->Rotation() * _rotation, frame->WorldScale() * _scale};
  } else {
    _world = {LocalPosition(), _rotation, _scale};
  }
  _stale = false;
}

}  // namespace engine

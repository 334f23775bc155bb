// Where a scene object is, and its place in the hierarchy. Every object has exactly one.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale are combined separately down the hierarchy, so nothing is ever sheared.
class Transform : public Component {
 public:
  Vec3 LocalPosition() const { return _anchored ? _offset + AnchorPoint() : _offset; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position) { SetOffset(_anchored ? position - AnchorPoint() : position); }
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // In the world.
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 WorldScale() const { return WorldPose().scale; }
  Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point, Vec3 up = {0, 1, 0}) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 LocalToWorld(Vec3 point) const;
  // 0 along an axis whose world scale is 0.
  Vec3 WorldToLocal(Vec3 point) const;

  Ref<Transform> Parent() const { return _parent; }
  // In drawing order, back to front. Changes when children come and go.
  const std::vector<Transform*>& Children() const { return _children; }
  // Whether this is `ancestor` or lies below it.
  bool IsWithin(const Transform& ancestor) const;
  // Keeps the world pose and becomes the last child. With no parent it becomes a root of the current scene.
  void SetParent(Ref<Transform> parent);

  // Makes a root's local pose relative to `leader`, which does not own it: how a canvas keeps up with its camera.
  void Follow(Ref<Transform> leader);

  // True for a RectTransform, and for nothing else.
  bool IsAnchored() const { return _anchored; }

 protected:
  // For transforms whose local position is an offset from a point that their parent decides.
  void UseAnchor() { _anchored = true; }
  virtual Vec3 AnchorPoint() const { return Vec3(0); }
  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset) {
    _offset = offset;
    Invalidate();
  }
  void Invalidate() {
    if (!_stale) InvalidateBranch();
  }

 private:
  friend class GameObject;

  struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
  };

  const Pose& WorldPose() const {
    if (_stale) UpdateWorldPose();
    return _world;
  }
  void UpdateWorldPose() const;
  void InvalidateBranch();
  const Transform* Frame() const { return _parent != nullptr ? _parent : _leader.Get(); }
  void Link(Transform* parent);

  mutable bool _stale = true;  // If set, it is set on everything below as well.
  bool _anchored = false;
  Vec3 _offset{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  mutable Pose _world;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Ref<Transform> _leader;
  std::vector<Ref<Transform>> _followers;
};

}  // namespace engine

// The push-back skill's wave, made afresh for each use: it sweeps up the field and pushes each enemy that it meets.
#pragma once

#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/battle/BaseEnemyController.h"

namespace game {

// Needs a TriggerVolume on its own object.
class PushBackController : public Component {
 public:
  Ref<Transform> visual;
  Ref<ParticleSystem> pushBackParticle;
  const AudioClip* sound = nullptr;

  // The wave starts at the pivot, wherever the skill's icon is.
  void Initialize(const RectTransform& rect, Transform& scenePivot);
  // Destroys the wave at the far end.
  void Send();

 private:
  void OnTriggerEnter(Collider& other);

  Ref<TriggerVolume> _collider;
  std::vector<Ref<BaseEnemyController>> _alreadyPushed;
};

}  // namespace game

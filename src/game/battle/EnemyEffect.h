// Shows the damage that enemies take as floating numbers.
#pragma once

#include "engine/graphics/FloatingNumber.h"
#include "game/core/Prelude.h"

namespace game {

class EnemyEffect : public Component {
 public:
  Template<FloatingNumber> damagePrefab;
  Template<FloatingNumber> critPrefab;

  void HitText(bool isCrit, Vec3 pos, float value) const {
    (isCrit ? critPrefab : damagePrefab).Instantiate().Show(pos, value);
  }
};

}  // namespace game

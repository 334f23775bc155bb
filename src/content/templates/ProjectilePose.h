// Keeps a thrown model easy to follow. Left to the perspective, it would shrink to a third on its way up the field,
// and a blade would be seen end-on as it comes down. Only the model's own object is changed, never the flight.
#pragma once

#include "content/kit/Prelude.h"

namespace content {

class ProjectilePose : public Component {
 public:
  // All but the first fly point first, along their z. A flat one turns its y to the camera; a round one may roll.
  enum class Profile { Free, Flat, Round };

  // The model's own, within its parent.
  float size = 1;
  Quat turn = NoRotation;
  Profile profile = Profile::Free;

 private:
  void OnLateUpdate(float dt) override;
};

}  // namespace content

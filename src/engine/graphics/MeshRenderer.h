// Shows a model at its object's pose.
#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/scene/Listed.h"

namespace engine {

class Animator;
struct Model;

class MeshRenderer : public Listed<MeshRenderer> {
 public:
  const Model* model = nullptr;
  std::shared_ptr<Material> material;  // With none, the model's plain colours.
  Ref<Animator> animator;              // With none, the model's rest pose.
  // It stands still behind the screen canvases, so its picture is worth keeping from frame to frame.
  bool isScenery = false;
};

}  // namespace engine

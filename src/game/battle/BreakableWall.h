// Shows the wall's health as stones: one tumbles off for each share that is lost, and healing puts them back.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/CameraController.h"

namespace game {

class BreakableWall : public Component {
 public:
  Ref<CameraController> cameraController;
  std::vector<Ref<ParticleSystem>> debrisParticle;
  std::vector<int> debrisEmitCount;             // For each of the above.
  std::vector<Ref<RigidBody>> breakableRigids;  // In the order in which they fall; each has a box collider.
  std::shared_ptr<Material> wallMaterial;
  Ref<ParticleSystem> demolishParticle;
  std::vector<Ref<Transform>> wallVisuals;  // Stand at height 0, and sink when the wall collapses.

  std::vector<Ref<RigidBody>> brokenParts;  // In the order in which they fell.
  std::deque<Ref<RigidBody>> wallParts;     // The first falls next.
  float debrisRatio = 1;                    // Health per piece.

  // A damaged wall starts with its pieces already gone.
  void Initialize(float currentHealth, float maxHealth);
  void UpdateWallStatus(float currentHealth, float maxHealth, bool healthDecrease);
  void DemolishAllWall();

  // Switch every piece's object off, or on.
  void DisactiveWall();
  void ActiveWall();

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  std::size_t PiecesLostAt(float currentHealth, float maxHealth) const;
  RigidBody& TakeNextPiece();
  void DropPiece();
  void RepaitPiece();
  // In breakableRigids; -1 for a body that is no piece of the wall.
  int FindIndex(Ref<RigidBody> piece) const;
  void HighlightMaterialColor();

  std::vector<Pose> _startingPoses;  // Of breakableRigids.
  Tween _materialTween;
  Random _random = World::Current().NewRandom();
};

}  // namespace game

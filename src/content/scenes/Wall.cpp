#include "content/scenes/Wall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/kit/SceneKit.h"
#include "engine/physics/Collider.h"
#include "game/battle/BaseEnemyController.h"

namespace content {
namespace {

// The wall is kept low, and enemies stop this far behind it, so that the camera sees them from head to foot.
constexpr float EnemyStopZ = 11;
constexpr float TowerX = WallWidth / 2;
constexpr float BaseHeight = 1;
constexpr float CourseHeight = 2.1f;
constexpr float StonePitch = 4.8f;
// From the ground up, and the last is the battlements: 50 in all, 5 health each.
constexpr std::array StonesPerCourse{13, 12, 13, 12};

struct Stone {
  std::string_view model;
  Vec3 position;
  Vec3 size;
  Vec3 modelSize;
  float firmness;  // The lowest falls first.
};

// In the order of their fall: from the top down, in ragged breaches, and never from under another.
std::vector<Stone> LayStones() {
  constexpr std::array<std::string_view, 4> Blocks{"wall/block", "wall/block", "wall/blockB", "wall/blockC"};
  Random random(7);  // The same wall every time.
  std::vector<Stone> stones;
  for (std::size_t course = 0; course < StonesPerCourse.size(); ++course) {
    const int count = StonesPerCourse[course];
    const auto height = static_cast<float>(course);
    const bool isMerlon = course + 1 == StonesPerCourse.size();
    const Vec3 size = isMerlon ? Vec3(2.9f, 1.7f, 3.2f) : Vec3(StonePitch - 0.1f, CourseHeight - 0.05f, 3.2f);
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * StonePitch;
      stones.push_back({
          .model = isMerlon ? "wall/merlon" : Blocks[static_cast<std::size_t>(random.Next(0, Blocks.size()))],
          .position = {x, BaseHeight + height * CourseHeight + size.y / 2, 0},
          .size = size,
          .modelSize = isMerlon ? Vec3(3.4f, 2.2f, 4) : Vec3(6.4f, 3, 4),
          .firmness = 0.9f * std::cos(0.21f * x + 0.5f) + random.Range(0, 0.5f) - height,
      });
    }
  }
  std::ranges::sort(stones, {}, &Stone::firmness);
  return stones;
}

RigidBody& AddPiece(const BreakableWall& wall, const Stone& stone) {
  GameObject& piece = AddEmpty(wall, "Piece", stone.position).GetObject();
  MeshRenderer& mesh = AddModel(piece.GetTransform(), stone.model);
  mesh.GetTransform().SetLocalScale(stone.size / stone.modelSize);
  mesh.material = wall.wallMaterial;
  auto& collider = piece.AddComponent<BoxCollider>();
  collider.size = stone.size;
  collider.SetEnabled(false);
  return piece.AddComponent<RigidBody>();
}

BreakableWall& AddStonework(const PlayerController& player, CameraController& cameraController) {
  auto& wall = AddEmpty(player, "Stonework").GetObject().AddComponent<BreakableWall>();
  wall.cameraController = cameraController;
  wall.wallMaterial = std::make_shared<Material>();
  for (const Stone& stone : LayStones()) wall.breakableRigids.emplace_back(AddPiece(wall, stone));

  const auto addVisual = [&](std::string_view model, float x) {
    MeshRenderer& mesh = AddModel(wall, model, {x, 0, 0});
    mesh.material = wall.wallMaterial;
    wall.wallVisuals.emplace_back(mesh.GetTransform());
  };
  addVisual("wall/base", 0);
  addVisual("wall/tower", -TowerX);
  addVisual("wall/tower", TowerX);

  wall.debrisParticle = {AddEffect(wall, "wall/debris"), AddEffect(wall, "wall/dust")};
  wall.debrisEmitCount = {3, 1};
  wall.demolishParticle = AddEffect(wall, "wall/demolish");
  return wall;
}

WallEffects& AddGlow(const BreakableWall& wall) {
  auto& effects = wall.GetObject().AddComponent<WallEffects>();
  effects.healingParticle = AddEffect(wall, "wall/heal");
  effects.armorParticle = AddEffect(wall, "wall/armor");
  effects.material = wall.wallMaterial;
  effects.healthColor = Paint("green");
  effects.shieldColor = Paint("blue");
  return effects;
}

}  // namespace

PlayerController& BuildWall(CameraController& cameraController) {
  GameObject& object = GameObject::Create("Wall");
  auto& player = object.AddComponent<PlayerController>();
  // The only one on its layer: a blast hurts the wall once for each.
  object.layer = BaseEnemyController::PlayerLayerId;
  auto& collider = object.AddComponent<BoxCollider>();
  collider.size = {2 * TowerX, 9, 4};
  collider.center = {0, 4.5f, 0};

  player.moveTarget = AddEmpty(player, "MoveTarget", {0, 0, EnemyStopZ});
  player.breakableWall = AddStonework(player, cameraController);
  player.wallEffects = AddGlow(*player.breakableWall);
  return player;
}

}  // namespace content

/*
 * Assembles the fighting part of the scene and wires its controllers together. The camera rig and
 * the field are built first, then the wall with its player, which needs the rig, and then the
 * waves, which need player and field. The returned section holds references to the parts that
 * others have to reach.
 */
#include "content/scenes/Battlefield.h"

#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"
#include "content/scenes/Wall.h"
#include "content/templates/BattleTemplates.h"
#include "game/economy/CoinAnimator.h"

namespace content {
namespace {

constexpr Vec3 FieldCenter{0, 0, 50};

CameraController& BuildCameraRig(Camera& camera) {
  auto& rig = camera.GetObject().AddComponent<CameraController>();
  // Each screen has its own pose, and both share the duration of 0.6.
  rig.slotScreen = {.duration = 0.6f, .rotation = Euler(BoardPose.degrees), .position = BoardPose.position};
  rig.playScreen = {.duration = 0.6f, .rotation = Euler(BattlePose.degrees), .position = BattlePose.position};
  return rig;
}

SceneThemeController& BuildField() {
  auto& field = GameObject::Create("Field").AddComponent<SceneThemeController>();
  const auto addTheme = [&](SceneTheme theme, std::string_view scenery, std::string_view weather) {
    // Each scenery starts switched off; its object and its weather effect are recorded under the
    // theme in sceneDatas, through which the controller can reach them.
    MeshRenderer& model = Hidden(AddModel(field, scenery));
    model.isScenery = true;
    field.sceneDatas.push_back({theme, {model.GetObject()}, AddEffect(field, weather, FieldCenter)});
  };
  addTheme(SceneTheme::Dark, "themes/dark", "theme/embers");
  addTheme(SceneTheme::Ice, "themes/ice", "theme/snow");
  // Both sceneries have their torch posts and campfires here.
  for (const float x : {-29.5f, 29.5f}) {
    // Three posts on each side, six in all. They belong to the field and not to a theme, so they
    // are no part of sceneDatas, and they start by themselves.
    for (const float z : {22.0f, 62.0f, 102.0f}) AddEffect(field, "theme/torch", {x, 9, z}).playsWhenEnabled = true;
  }
  for (const Vec3& fire : {Vec3(-27, 0, -41), Vec3(29, 0, -33)})
    AddEffect(field, "theme/torch", fire).playsWhenEnabled = true;
  return field;
}

StageController& BuildWaves(PlayerController& player, SceneThemeController& field, CoinAnimator& coinAnimator) {
  auto& waves = GameObject::Create("Waves").AddComponent<StageController>();
  waves.player = player;
  waves.themeController = field;
  waves.coinAnimator = coinAnimator;
  // The order of ChapterNames becomes the order of the level data.
  for (const std::string_view chapter : ChapterNames) waves.data.push_back(&Load<LevelDataScriptable>(chapter));
  // The three marks are children of the field, so their positions are relative to it.
  waves.spawnPoint = AddEmpty(field, "SpawnLine", {0, 0, BaseEnemyController::FarthestZ});
  waves.scenePivotPoint = AddEmpty(field, "Center", FieldCenter);
  waves.wallPivotPoint = AddEmpty(field, "WallFoot");
  waves.slowSnowController = SnowballTemplate();
  waves.pushBackController = WindTemplate();
  waves.enemyEffect = waves.GetObject().AddComponent<EnemyEffect>();
  waves.enemyEffect->damagePrefab = DamageNumberTemplate();
  waves.enemyEffect->critPrefab = CriticalNumberTemplate();
  return waves;
}

}  // namespace

BattlefieldSection BuildBattlefield(const Stage& stage, CoinAnimator& coinAnimator) {
  CameraController& cameraController = BuildCameraRig(stage.camera);
  SceneThemeController& field = BuildField();
  PlayerController& player = BuildWall(cameraController);
  // Braced initialisers run in the order written, so the waves are built before the gauges.
  // BuildWall must have set breakableWall, which is dereferenced here.
  return {
      .stageController = BuildWaves(player, field, coinAnimator),
      .player = player,
      .breakableWall = *player.breakableWall,
      .cameraController = cameraController,
      .healthGauge = BuildWallGauges(stage.gauges, player),
  };
}

}  // namespace content

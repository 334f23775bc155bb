// Scenes that lay all the items, or all the enemies, side by side.
#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Model.h"
#include "game/items/BaseItem.h"
#include "playtest/tour/Moments.h"

namespace playtest {
namespace {

using namespace content;

// The camera looks down as it does in battle, through a long lens, so that all are seen from the same side.
RectTransform& BuildSheet() {
  auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
  camera.fieldOfView = 15;
  camera.backgroundColor = Paint("nightLight");
  camera.GetTransform().SetRotation(Euler({46, 0, 0}));
  RectTransform& sheet = RectTransform::Create("Sheet");
  // Labels, icons and models all become children of this one sheet, so a model can be placed by
  // the same canvas coordinates as the icon it belongs to.
  sheet.GetObject().AddComponent<Canvas>().AttachToCamera(camera, 400);
  return sheet;
}

// `scale` is in canvas units to one of the model's.
MeshRenderer& PlaceModel(RectTransform& sheet, const Model& model, Vec2 at, float scale, Vec3 degrees) {
  MeshRenderer& mesh = AddModel(sheet, model.name, {at, -200});
  mesh.GetTransform().SetLocalScale(scale);
  mesh.GetTransform().SetRotation(Euler(degrees));
  return mesh;
}

void BuildItemSheet() {
  RectTransform& sheet = BuildSheet();
  int index = 0;
  for (const ItemScriptableData& kind : Load<ItemsScriptable>(ItemsScriptable::Path).items) {
    // Three columns stand 595 apart around x 0, and each further row lies 525 lower: index 4 is
    // column 1 of row 1, so its cell is at x 0, y 795.
    const Vec2 cell{-595 + 595 * (index % 3), 1320 - 525 * (index / 3)};
    AddLabel(sheet, kind.itemName, 56, {.at = cell + Vec2(0, 205), .size = {560, 70}});
    for (const ItemLevelData& level : kind.itemData) {
      // Levels 1, 2 and 3 come out at -190, 0 and 190 from the middle of the cell.
      const Vec2 at = cell + Vec2(190 * (level.level - 2), 70);
      AddImage(sheet, level.visuals.icon->name, {.at = at, .size = Vec2(190)}).material =
          std::make_shared<Material>(Load<Material>(BaseItem::OutlinePath(level.rarity)));
      const bool liesFlat = IsAttack(kind.targetType) && kind.type != ItemTypeEnum::Molotov;
      // Icon and model are stored under the same name, so the icon's name also finds the model,
      // which stands 190 below it.
      PlaceModel(sheet, Load<Model>(level.visuals.icon->name), at - Vec2(0, 190), 30,
                 liesFlat ? Vec3(-30, 0, 0) : Vec3(30, 0, 0));
    }
    ++index;
  }
}

void BuildEnemySheet() {
  struct Pose {
    const char* clip;
    float time;
  };
  // `time` is the second of the clip to be shown; "attack" is listed twice for two instants of the
  // same clip.
  static constexpr Pose Poses[] = {{"walk", 0.15f}, {"attack", 0.3f}, {"attack", 0.45f}, {"hit", 0.1f}, {"die", 0.3f}};

  RectTransform& sheet = BuildSheet();
  float y = 1350;
  for (const Model* model : GameResources().All<Model>()) {
    if (!model->name.starts_with("enemies/")) continue;
    const std::string name = model->name.substr(model->name.find('/') + 1);
    AddLabel(sheet, name, 48, {.at = {-700, y + 70}, .size = {380, 70}});
    float x = -380;
    for (const Pose& pose : Poses) {
      MeshRenderer& mesh = PlaceModel(sheet, *model, {x, y}, name.starts_with("boss") ? 8.5f : 15, {0, 180, 0});
      mesh.animator = mesh.GetObject().AddComponent<Animator>();
      mesh.animator->defaultClip = model->FindClip(pose.clip);
      // After one second at speed 0.15 a clip stands at 0.15 s, so the time can serve as the
      // speed.
      mesh.animator->speed = pose.time;  // The sheet is pictured after a second.
      x += 275;
    }
    y -= 253;
  }
}

// The scene is replaced before the rig starts, so that the app opens on the sheet. The run must
// stay one second long, or every enemy's pose shifts in its clip.
void Show(Rig& rig, void (*sheet)()) {
  rig.options.gameScene = sheet;
  rig.Start();
  rig.Run(1);
}

}  // namespace

void ShowItemSheet(Rig& rig) { Show(rig, BuildItemSheet); }
void ShowEnemySheet(Rig& rig) { Show(rig, BuildEnemySheet); }

}  // namespace playtest

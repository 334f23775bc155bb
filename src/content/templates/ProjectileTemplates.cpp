#include "content/templates/ProjectileTemplates.h"

#include <fmt/format.h>

#include "content/kit/SceneKit.h"
#include "content/templates/ProjectilePose.h"
#include "game/data/ItemScriptableData.h"
#include "game/data/SpecialPowerRules.h"
#include "game/items/ItemVisualEffects.h"

namespace content {
namespace {

// A visual at the board is turned so that +z points up the screen and +y faces the player. The weapons are modelled
// that way; what is modelled upright has to be laid on its back.
constexpr Vec3 OnItsBack{90, 0, 0};

struct Look {
  ItemTypeEnum type;
  float size = 1.15f;  // Of the model, within the child visual.
  Vec3 turn{0};        // Of the model, within the child visual.
  Vec3 mount{0};       // Turns the child visual's frame, and so the axis about which it spins.
  ProjectilePose::Profile profile = ProjectilePose::Profile::Free;
  std::string_view ammo;    // If set, the child visual is this model, and the item's own model holds it.
  std::string_view trail;   // A colour.
  float trailWidth = 2.2f;  // World units.
  float trailAt = 0;        // Along the child visual's z.

  // Effects, below "item/".
  std::string_view flying;
  float flyingAt = 0;  // Along the model's z.
  float flyingSize = 1;
  std::string_view hit;
  std::string_view specialHit;
  float (*hitRadius)(int level) = nullptr;
  float (*specialRadius)(int level) = nullptr;
  std::string_view splash;  // In place of `flying`, for a kind that plays those particles where it lands.
};

using enum ItemTypeEnum;
using enum ProjectilePose::Profile;
using namespace SpecialPowerRules;

// The spear and the dagger scale their child visual, and the dagger turns it: their models make up for that.
// The shuriken is tilted, or it would be seen edge-on as it comes down.
// clang-format off
constexpr Look Looks[] = {
    {.type = Sword, .size = 1.1f, .profile = Flat, .trail = "steelLight", .flying = "sparkle", .hit = "hit",
     .specialHit = "crit"},
    {.type = Axe, .size = 1.3f, .turn = {0, 40, 0}, .trail = "redLight", .hit = "bleed", .specialHit = "hit"},
    {.type = Bow, .size = 1, .profile = Flat, .ammo = "Arrow", .trail = "greenLight", .trailWidth = 1.2f,
     .hit = "hit"},
    {.type = CrossBow, .size = 1.1f, .profile = Flat, .ammo = "Bolt", .trail = "orangeLight", .trailWidth = 1.5f,
     .hit = "hit"},
    {.type = Shuriken, .size = 1.1f, .mount = {-40, 0, 0}, .trail = "blueLight", .hit = "hit"},
    {.type = Spear, .size = 0.6f, .profile = Flat, .trail = "steelLight", .trailWidth = 3, .trailAt = 1.4f,
     .flying = "sparkle", .flyingSize = 0.4f, .hit = "hit", .specialHit = "whirl", .specialRadius = WhirlRadius},
    {.type = Dagger, .size = 0.55f, .turn = {0, 90, 0}, .profile = Flat, .trail = "purpleLight", .trailWidth = 1.6f,
     .hit = "drain", .specialHit = "drainHit"},
    {.type = Dynamite, .turn = {0, 180, 0}, .trail = "orange", .trailWidth = 1.2f, .flying = "fuse", .flyingAt = 2.4f,
     .hit = "explosion", .specialHit = "hit", .hitRadius = ExplosionRadius},
    {.type = Molotov, .mount = OnItsBack, .trail = "orange", .hit = "fireArea", .hitRadius = BurnRadius,
     .splash = "fireSplash"},
    {.type = Missle, .profile = Round, .trail = "orangeLight", .flying = "exhaust", .flyingAt = -2.8f,
     .flyingSize = 0.6f, .hit = "explosion", .specialHit = "hit", .hitRadius = ExplosionRadius},
    {.type = Baseball, .size = 1.2f, .trail = "cream", .hit = "bonk"},
    {.type = SnowBall, .size = 1.05f, .trail = "ice", .trailWidth = 3, .flying = "snowDust", .hit = "frost"},
    {.type = Shield, .size = 0.95f, .turn = OnItsBack},
    {.type = BodyArmor, .size = 0.95f, .turn = OnItsBack},
    {.type = Glove, .size = 0.95f, .turn = OnItsBack},
    {.type = HealthPotion, .size = 0.95f, .turn = OnItsBack},
    {.type = CoinPurse, .size = 0.95f, .turn = OnItsBack},
};
// clang-format on

Transform& AddItemModel(const Transform& parent, std::string_view name, const Look& look, int level) {
  Transform& model = AddModel(parent, fmt::format("items/{}{}", name, level)).GetTransform();
  model.SetLocalScale(look.size);
  model.SetLocalRotation(Euler(look.turn));
  auto& pose = model.GetObject().AddComponent<ProjectilePose>();
  pose.size = look.size;
  pose.turn = model.LocalRotation();
  pose.profile = look.profile;
  return model;
}

TrailRenderer& AddTrail(const Transform& parent, const Look& look) {
  auto& trail = AddEmpty(parent, "Trail", {0, 0, look.trailAt}).GetObject().AddComponent<TrailRenderer>();
  trail.sprite = &Load<Sprite>("fx/trail");
  trail.color = Paint(look.trail).WithAlpha(0.8f);
  trail.additive = 0.4f;
  trail.width = look.trailWidth;
  trail.lifetime = 0.22f;
  return trail;
}

// None for no name, or for an area of no size.
Ref<ParticleSystem> AddItemEffect(const Component& parent, std::string_view name, float scale = 1) {
  if (name.empty() || scale <= 0) return {};
  ParticleSystem& particles = AddEffect(parent, fmt::format("item/{}", name));
  particles.GetTransform().SetLocalScale(scale);
  return particles;
}

Transform& BuildArrow(Ref<Transform> parent, const Look& look, int level) {
  Transform& arrow = GameObject::Create("Arrow", parent).GetTransform();
  AddItemModel(arrow, look.ammo, look, level);
  AddTrail(arrow, look);
  return arrow;
}

ItemVisualEffects& BuildProjectile(Ref<Transform> parent, const Look& look, int level) {
  const std::string_view name = NameOf(look.type);
  auto& effects = GameObject::Create(std::string(name), parent).AddComponent<ItemVisualEffects>();
  Transform& visual = AddEmpty(effects, "Visual");
  visual.GetObject().SetActive(false);
  effects.visual = visual;

  Transform& mount = AddEmpty(visual, "Mount");
  mount.SetLocalRotation(Euler(look.mount));
  Transform& child = AddEmpty(mount, "Child");
  effects.childVisual = child;
  Transform& model = AddItemModel(child, look.ammo.empty() ? name : look.ammo, look, level);
  if (!look.ammo.empty()) {
    AddItemModel(visual, name, look, level).SetLocalPosition({0, -0.4f, 0});
    effects.childTemplate = {"Arrow",
                             [&look, level](Ref<Transform> on) -> Transform& { return BuildArrow(on, look, level); }};
  }

  // On the visual it can fade after the child is hidden; but a bolt and a whirling spear leave the visual's centre.
  const bool childMoves = !look.ammo.empty() || look.trailAt != 0;
  if (!look.trail.empty()) effects.trail.emplace_back(AddTrail(childMoves ? child : visual, look));

  // Whatever plays at the impact stays under the root, where the enemy's fate does not touch it.
  effects.hitParticle = AddItemEffect(effects, look.hit, look.hitRadius != nullptr ? look.hitRadius(level) : 1);
  effects.specialHitParticle =
      AddItemEffect(effects, look.specialHit, look.specialRadius != nullptr ? look.specialRadius(level) : 1);
  effects.projectileParticle = AddItemEffect(effects, look.splash);
  if (const Ref<ParticleSystem> flying = AddItemEffect(model, look.flying, look.flyingSize / look.size)) {
    flying->GetTransform().SetLocalPosition({0, 0, look.flyingAt});
    effects.projectileParticle = flying;
  }
  return effects;
}

}  // namespace

void AddProjectileTemplates(Resources& resources) {
  for (const Look& look : Looks) {
    for (int level = 1; level <= MaxItemLevel; ++level) {
      const std::string path = fmt::format("Items/Effects/{}{}", NameOf(look.type), level);
      const auto build = [&look, level](Ref<Transform> parent) -> ItemVisualEffects& {
        return BuildProjectile(parent, look, level);
      };
      resources.Add(path, Template<ItemVisualEffects>(path, build));
    }
  }
}

}  // namespace content

/*
 * Turns a table of creatures into enemy templates. Each row gives a controller, a size, a weapon
 * and a death sound, and one builder derives the rest from them: collider, hit point, body, health
 * bar and effects. Registration stores a builder for each row under the creature's name, and the
 * enemy is put together only when that builder runs. A new creature that needs no parts of its own
 * therefore takes just a new row, with its model and sound.
 */
#include "content/templates/EnemyTemplates.h"

#include <algorithm>

#include "content/kit/SceneKit.h"
#include "content/kit/UiKit.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "game/battle/EnemyKinds.h"

namespace content {
namespace {

// Chooses effects and the attack sound: Shot adds a projectile and its impact, Blast adds an
// impact alone, and Heavy changes the sound. Melee adds nothing.
enum class Weapon { Melee, Heavy, Shot, Blast };

struct Creature {
  std::string_view name;  // Of the template, and of its model under enemies/.
  BaseEnemyController& (*addController)(GameObject&);
  float height;
  float radius;
  Weapon weapon;
  std::string_view dieSound;
};

// Gives all controllers one signature, so that the table can hold plain function pointers. The
// branch is compiled for the burrowing controller alone, so no other needs a spawnParticles field.
template <class Controller>
BaseEnemyController& Add(GameObject& object) {
  auto& enemy = object.AddComponent<Controller>();
  if constexpr (std::is_same_v<Controller, GroundSpawnEnemyController>) {
    enemy.spawnParticles = AddEffect(enemy, "enemy/burrow");
  }
  return enemy;
}

// Rows may share a controller: "basic", "shielded", "splitter" and "splitterYoung" differ here
// only in model, size and sound.
constexpr Creature Creatures[] = {
    {"basic", Add<BasicEnemyController>, 12, 3, Weapon::Melee, "Die"},
    {"fast", Add<SpeedEnemyController>, 11, 2.6f, Weapon::Melee, "DieSmall"},
    {"tank", Add<TankyEnemyController>, 15, 4.4f, Weapon::Heavy, "DieHeavy"},
    {"ranged", Add<RangedEnemyController>, 13, 3, Weapon::Shot, "Die"},
    {"bomber", Add<BomberEnemyController>, 12, 3, Weapon::Blast, "Blast"},
    {"burrower", Add<GroundSpawnEnemyController>, 11, 3, Weapon::Melee, "Die"},
    {"shielded", Add<BasicEnemyController>, 13, 3.2f, Weapon::Melee, "Die"},
    {"splitter", Add<BasicEnemyController>, 10, 4, Weapon::Melee, "Die"},
    {"splitterYoung", Add<BasicEnemyController>, 8, 2.4f, Weapon::Melee, "DieSmall"},
    {"angel", Add<AngelEnemyBehaviours>, 13, 3, Weapon::Melee, "Die"},
    {"bossDark", Add<BossEnemyController>, 24, 7, Weapon::Heavy, "DieBoss"},
    {"bossIce", Add<BossEnemyController>, 24, 7, Weapon::Heavy, "DieBoss"},
};

// Items time their flights in the hit point's units: at this scale, one to the spawn line takes under two seconds,
// so that even a jackpot's last projectile seldom is still in the air when its item is used again.
constexpr float HitPointScale = 3.2f;
// The effects are drawn for a creature of this height.
constexpr float StandardHeight = 12;
// The x and z within which enemies stay.
constexpr Rect Field{{-25, 0}, {25, BaseEnemyController::FarthestZ}};

// The clips are looked up by the same five names in every model, and the state ids come from the
// keys in EnemyAnimationController, so a key renamed there changes here too.
Animator& AddAnimator(const MeshRenderer& mesh) {
  using Keys = EnemyAnimationController;
  const Model& model = *mesh.model;
  auto& animator = mesh.GetObject().AddComponent<Animator>();
  animator.defaultClip = model.FindClip("idle");
  animator.states = {
      {Animator::IdOf(Keys::WalkingAnimationStateKey), Animator::Kind::WhileSet, model.FindClip("walk")},
      {Animator::IdOf(Keys::AttackingAnimationStateKey), Animator::Kind::Once, model.FindClip("attack")},
      {Animator::IdOf(Keys::TakingDamageAnimationKey), Animator::Kind::Once, model.FindClip("hit")},
      {Animator::IdOf(Keys::DieAnimationKey), Animator::Kind::Final, model.FindClip("die")},
  };
  return animator;
}

// The visual grows and flinches; the body within it shrinks away at death.
void AddBody(BaseEnemyController& enemy, const Creature& creature) {
  enemy.enemyVisual = AddEmpty(enemy, "Visual");
  Transform& body = AddEmpty(*enemy.enemyVisual, "Body");
  // The shadow is a child of the body, so it shrinks with it. Its width follows the radius: 3
  // gives 9.6.
  body.GetObject().AddComponent<SpriteRenderer>().quad = {.sprite = &Load<Sprite>("fx/shadow"),
                                                          .position = {0, 0.15f, 0},
                                                          .size = Vec2(creature.radius * 3.2f),
                                                          .color = Paint("ink").WithAlpha(0.6f),
                                                          .facing = Facing::Ground};
  MeshRenderer& mesh = AddModel(body, fmt::format("enemies/{}", creature.name));
  // Each enemy gets a material of its own, so that a glow on one does not colour the others.
  mesh.material = std::make_shared<Material>(Material{.color = Paint("blueLight")});  // The glow of a slow.
  enemy.animator = mesh.animator = AddAnimator(mesh);
  enemy.meshRenderer = mesh;
}

// The controller sits on the bar itself, so that a hidden bar costs nothing.
EnemyHealthBarController& AddHealthBar(const BaseEnemyController& enemy, const Creature& creature) {
  // The width grows with the radius, and the scale below turns it into world units: a radius of 3
  // gives 312, or about 7.5, and a boss's 7 gives 568, or about 13.6.
  RectTransform& rect = AddRect(enemy, "HealthBar", {.size = {120 + creature.radius * 64, 80}});
  rect.SetLocalPosition({0, creature.height + 2.5f, 0});
  rect.SetLocalScale(0.024f);
  rect.GetObject().AddComponent<Canvas>();
  AddImage(rect, "ui/barBack", Stretch());
  auto& bar = rect.GetObject().AddComponent<EnemyHealthBarController>();
  bar.healthBar = rect.GetObject();
  bar.healthFillImage = AddImage(rect, "ui/barFill", Stretch(Vec2(10)), Paint("red"));
  return Hidden(bar);
}

// heightShare places an effect between the feet at 0 and the top of the head at 1. The attack
// effects further down skip this helper, so they are neither raised nor scaled to the creature.
void AddEffects(BaseEnemyController& enemy, const Creature& creature) {
  const auto add = [&](std::string_view effect, float heightShare) -> ParticleSystem& {
    ParticleSystem& particles = AddEffect(enemy, effect, {0, creature.height * heightShare, 0});
    // The larger ratio wins, so that a squat creature is covered too: the splitter, 10 high with a
    // radius of 4, gets 4 / 3.5 = 1.14 and not 10 / 12 = 0.83.
    particles.GetTransform().SetLocalScale(std::max(creature.height / StandardHeight, creature.radius / 3.5f));
    return particles;
  };
  enemy.dieParticle = add("enemy/die", 0);
  enemy.walkParticle = add("enemy/walk", 0);
  enemy.walkParticle->playsWhenEnabled = true;
  enemy.stunnedParticle = add("enemy/stun", 1);
  enemy.slowedParticle = add("enemy/slow", 0);
  enemy.shieldParticle = add("enemy/shield", 0.5f);
  if (creature.weapon == Weapon::Blast) enemy.attackHitProjectile = AddEffect(enemy, "enemy/blast");
  if (creature.weapon == Weapon::Shot) {
    enemy.attackProjectile = AddEffect(enemy, "enemy/shot");
    enemy.attackHitProjectile = AddEffect(enemy, "enemy/shotHit");
  }
}

// The object is switched off before its first component is added and is still off when it is
// returned, so an enemy is never active while half built.
BaseEnemyController& BuildEnemy(const Creature& creature, Ref<Transform> parent) {
  GameObject& object = GameObject::Create(std::string(creature.name), parent);
  object.SetActive(false);
  object.layer = BaseEnemyController::EnemyLayerId;
  BaseEnemyController& enemy = creature.addController(object);

  auto& collider = object.AddComponent<SphereCollider>();
  collider.radius = creature.radius;
  // Raised by its own radius, so that the sphere rests on the ground: a radius of 3 covers heights
  // from 0 to 6.
  collider.center = {0, creature.radius, 0};
  enemy.agent = object.AddComponent<NavAgent>();
  enemy.agent->field = Field;
  enemy.agent->SetEnabled(false);
  // Projectiles aim a little above the middle: at 6.6 for a creature 12 high.
  enemy.hitTargetTransform = AddEmpty(enemy, "HitPoint", {0, creature.height * 0.55f, 0});
  enemy.hitTargetTransform->SetLocalScale(HitPointScale);

  AddBody(enemy, creature);
  enemy.healthBarController = AddHealthBar(enemy, creature);
  AddEffects(enemy, creature);
  enemy.dieSound = &Load<AudioClip>(fmt::format("Sounds/Enemy/{}", creature.dieSound));
  enemy.attackSound =
      &Load<AudioClip>(creature.weapon == Weapon::Heavy ? "Sounds/Enemy/AttackHeavy" : "Sounds/Enemy/Attack");
  return enemy;
}

}  // namespace

void AddEnemyTemplates(Resources& resources) {
  for (const Creature& creature : Creatures) {
    const std::string name(creature.name);
    // The builder keeps a reference to the row, which stays valid because the table lives as long
    // as the program.
    resources.Add(name, Template<BaseEnemyController>(name, [&creature](Ref<Transform> parent) -> BaseEnemyController& {
                    return BuildEnemy(creature, parent);
                  }));
  }
}

// An unknown name gives false: the search then ends at the end of the table, and the first test
// keeps that pointer from being read.
bool HasBlastEffect(std::string_view enemyTemplate) {
  const Creature* creature = std::ranges::find(Creatures, enemyTemplate, &Creature::name);
  return creature != std::end(Creatures) && creature->weapon == Weapon::Blast;
}

}  // namespace content

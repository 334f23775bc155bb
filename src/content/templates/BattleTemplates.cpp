/*
 * Puts together the snowball, the wind and the floating numbers from code. Each public function
 * returns a template, a name paired with a builder, and the builder makes a new object under the
 * given parent whenever it is run. The builders only create parts and assign them to the
 * controller's fields; how a skill moves and strikes is left to its controller.
 */
#include "content/templates/BattleTemplates.h"

#include "content/kit/SceneKit.h"

namespace content {
namespace {

// The trail hangs on the ball and follows it, while the hit effects hang on the root, so that the
// ball's scale of 0.45 does not shrink them.
SlowSnowController& BuildSnowball(Ref<Transform> parent) {
  auto& skill = GameObject::Create("Snowball", parent).AddComponent<SlowSnowController>();
  Transform& ball = AddModel(skill, "skills/snowball").GetTransform();
  ball.SetLocalScale(0.45f);  // It starts close to the camera.
  AddEffect(ball, "skill/snowTrail").playsWhenEnabled = true;
  skill.child = ball;
  skill.hitParticle = AddEffect(skill, "skill/snowHit", {0, 4, 0});
  skill.hitAreaParticle = AddEffect(skill, "skill/snowArea");
  skill.trailSound = AddSound(skill, "Sounds/Skills/SnowTrail");
  skill.hitSound = AddSound(skill, "Sounds/Skills/SnowHit");
  return skill;
}

// The trigger is 100 wide, twice the 50 across which enemies walk, but only 4 deep. The visible
// front is a separate child, drawn flat just above the ground.
PushBackController& BuildWind(Ref<Transform> parent) {
  auto& skill = GameObject::Create("Wind", parent).AddComponent<PushBackController>();
  skill.GetObject().AddComponent<TriggerVolume>().size = {100, 40, 4};
  skill.visual = AddEmpty(skill, "Front");
  skill.visual->GetObject().AddComponent<SpriteRenderer>().quad = {.sprite = &Load<Sprite>("fx/glow"),
                                                                   .position = {0, 0.3f, 0},
                                                                   .size = {120, 26},
                                                                   .color = Paint("steelLight").WithAlpha(0.5f),
                                                                   .facing = Facing::Ground};
  skill.pushBackParticle = AddEffect(skill, "skill/wind");
  skill.sound = &Load<AudioClip>("Sounds/Skills/Wind");
  return skill;
}

// The builder runs after this function has returned, so it captures its values by copy. The
// outline colour is looked up once, when the template is made. The return type is spelled out
// because a deduced one would drop the reference.
Template<FloatingNumber> NumberTemplate(const std::string& name, Color color, float fontSize, float lifetime) {
  return {name, [=, outline = Paint("ink")](Ref<Transform> parent) -> FloatingNumber& {
            auto& number = GameObject::Create(name, parent).AddComponent<FloatingNumber>();
            number.color = color;
            number.outlineColor = outline;
            number.fontSize = fontSize;
            number.lifetime = lifetime;
            number.rise = 14;
            return number;
          }};
}

}  // namespace

Template<SlowSnowController> SnowballTemplate() { return {"Snowball", BuildSnowball}; }
Template<PushBackController> WindTemplate() { return {"Wind", BuildWind}; }
Template<FloatingNumber> DamageNumberTemplate() { return NumberTemplate("Damage", White, 5.5f, 0.9f); }
Template<FloatingNumber> CriticalNumberTemplate() { return NumberTemplate("Critical", Paint("gold"), 8, 1.1f); }

}  // namespace content

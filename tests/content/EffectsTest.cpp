/*
 * Plays each particle effect among the game's resources on a system of its own. It must show quads
 * soon after Play, and none seven seconds after Stop.
 */
#include <set>

#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/ParticleSystem.h"
#include "playtest/Rig.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using EffectsTest = WorldTest;

TEST_F(EffectsTest, EveryEffectShowsSomethingAndOnlyLastingOnesNeedStopping) {
  const std::set<std::string> lasting{"enemy/walk",   "enemy/stun",    "enemy/slow",      "enemy/shield",
                                      "enemy/shot",   "item/sparkle",  "item/drain",      "item/fuse",
                                      "item/exhaust", "item/snowDust", "skill/snowTrail", "skill/wind",
                                      "theme/embers", "theme/snow",    "theme/torch",     "ui/energyGlow"};
  const auto effects = playtest::GameResources().All<ParticleEffect>();
  // Fails when no effects were found, where the loop would pass without checking anything.
  ASSERT_GT(effects.size(), lasting.size());
  for (const ParticleEffect* effect : effects) {
    SCOPED_TRACE(effect->name);
    auto& system = GameObject::Create("effect").AddComponent<ParticleSystem>();
    const auto shown = [&] {
      std::vector<Quad> quads;
      system.AppendQuads(quads);
      return quads.size();
    };
    system.effect = effect;
    system.Play();
    Run(0.1f);
    EXPECT_GT(shown(), 0U);
    Run(7);
    // Holds both ways: a listed effect that ends by itself fails, and so does an unlisted one that
    // still plays after 7.1 seconds.
    EXPECT_EQ(system.IsPlaying(), lasting.contains(effect->name));
    system.Stop();
    Run(7);
    EXPECT_EQ(shown(), 0U);
  }
}

}  // namespace
}  // namespace engine

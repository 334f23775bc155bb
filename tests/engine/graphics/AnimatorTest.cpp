/*
 * Drives an Animator with parameters and triggers in a test world and checks which clip plays, how
 * far it is, and how it gives way to the next. The fixture sets up one state of each kind over
 * clips of one second, with idle as the default when no state applies.
 */
#include "engine/graphics/Animator.h"
#include "engine/graphics/Model.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr auto Walking = Animator::IdOf("Walking");
constexpr auto Attack = Animator::IdOf("Attack");
constexpr auto Die = Animator::IdOf("Die");

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    for (AnimationClip* clip : {&idle, &walk, &attack, &die}) clip->duration = 1;
    animator.defaultClip = &idle;
    animator.states = {{Walking, Animator::Kind::WhileSet, &walk},
                       {Attack, Animator::Kind::Once, &attack},
                       {Die, Animator::Kind::Final, &die}};
    // Gives the animator one frame with its clips and states in place before a test sets any
    // parameter.
    Step();
  }

  AnimationClip idle, walk, attack, die;
  Animator& animator = GameObject::Create("creature").AddComponent<Animator>();
};

TEST_F(AnimatorTest, LoopsAtItsSpeedWhileAParameterIsSet) {
  animator.speed = 0.5f;
  animator.SetBool(Walking, true);
  Run(2.5f);
  EXPECT_EQ(animator.Current().clip, &walk);
  // 2.5 seconds at half speed are 1.25 seconds of a clip that lasts 1, so the second loop is at
  // 0.25.
  EXPECT_NEAR(animator.Current().time, 0.25f, 0.02f);

  animator.SetBool(Walking, false);
  Run(0.05f);
  EXPECT_EQ(animator.Current().clip, &idle);
  EXPECT_EQ(animator.Previous().clip, &walk);
  // So soon after the change, the two clips are still partly blended.
  EXPECT_THAT(animator.Blend(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

TEST_F(AnimatorTest, ATriggerPlaysThroughAndThenTheLoopReturns) {
  animator.SetTrigger(Attack);
  animator.SetBool(Walking, true);
  // A trigger without a state is ignored and does not disturb the attack.
  animator.SetTrigger(Animator::IdOf("Unknown"));
  Run(0.9f);
  EXPECT_EQ(animator.Current().clip, &attack);
  // This makes 1.1 seconds, past the end of the attack. Walking was set all the while but had to
  // wait for it.
  Run(0.2f);
  EXPECT_EQ(animator.Current().clip, &walk);
}

TEST_F(AnimatorTest, NothingFollowsAFinalClip) {
  animator.SetTrigger(Die);
  animator.SetTrigger(Attack);
  animator.SetBool(Walking, true);
  Run(3);
  EXPECT_EQ(animator.Current().clip, &die);
  // The clip holds its last moment instead of looping, even after 3 seconds.
  EXPECT_EQ(animator.Current().time, 1);
}

}  // namespace
}  // namespace engine

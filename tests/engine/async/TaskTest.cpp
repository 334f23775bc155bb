/*
 * Starts coroutine tasks in a test world, moves time on with Run and Step, and reads from a list
 * of notes which tasks went on and in what order. Covered are delays, cancellation, the end of a
 * task's owner, and waiting for sources, tweens and conditions.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = WorldTest;
using Notes = std::vector<std::string>;

struct Sleeper : Component {
  // The task outlives the call, so the name is taken by value, while the notes must outlive the
  // task. Delay gives false when the token is cancelled, and the task then still runs on to its
  // note.
  Task Sleep(Seconds duration, Notes* notes, std::string name, CancellationToken token = {}) {
    const bool finished = co_await Delay(duration, token);
    notes->push_back(finished ? name : name + " cancelled");
  }
};

Sleeper& NewSleeper() { return GameObject::Create("Sleeper").AddComponent<Sleeper>(); }

TEST_F(TaskTest, DelaysEndOnTimeAtAnyFrameRateAndNeverAtOnce) {
  for (const int rate : {30, 60, 144}) {
    frameSeconds = 1.0f / static_cast<float>(rate);
    Notes notes;
    NewSleeper().Sleep(1s, &notes, "second");
    NewSleeper().Sleep(0s, &notes, "zero");
    // Even a delay of zero waits for a frame, so nothing is noted during the call itself.
    EXPECT_TRUE(notes.empty());
    // Stops one frame short of the second, so that the next Step has to be the one that ends the
    // delay.
    Run(1 - frameSeconds);
    EXPECT_THAT(notes, ElementsAre("zero"));
    Step();
    EXPECT_THAT(notes, ElementsAre("zero", "second"));
  }
}

TEST_F(TaskTest, EndsWithItsOwnerButNotWithItsActivity) {
  Notes notes;
  Sleeper& destroyed = NewSleeper();
  Sleeper& inactive = NewSleeper();
  CancellationSource source;
  destroyed.Sleep(100ms, &notes, "destroyed");
  inactive.Sleep(100ms, &notes, "inactive");
  inactive.Sleep(1h, &notes, "long", source.Token());
  destroyed.GetObject().Destroy();
  inactive.GetObject().SetActive(false);
  source.Cancel();
  Run(1);
  // The task of the destroyed object leaves no note at all, not even a cancelled one. The
  // cancelled hour is noted before the inactive object's 100 ms are up.
  EXPECT_THAT(notes, ElementsAre("long cancelled", "inactive"));
}

Task Chain(Scene& /*owner*/, CompletionSource source, Tween tween, const bool* flag, Notes* notes) {
  co_await source;
  notes->push_back("source");
  co_await tween;
  notes->push_back("tween");
  // A local of the coroutine, so it lives on while the task is suspended.
  const std::function<bool()> isSet = [flag] { return *flag; };
  co_await WaitUntil(isSet);
  throw std::runtime_error("the end");
}

TEST_F(TaskTest, AwaitsSourcesTweensAndConditionsAndLogsWhatItThrows) {
  Notes notes;
  Notes abandoned;
  bool flag = false;
  const CompletionSource source;
  const Tween killed = Tween::DelayedCall(world, 1, [] {});
  Chain(world.ActiveScene(), source, Tween::DelayedCall(world, 1, [] {}), &flag, &notes);
  // Both chains wait for the same source, and Complete resumes both before it returns. This one
  // then waits for a tween that is killed, which leaves it suspended for good: it never notes
  // "tween" or throws.
  Chain(world.ActiveScene(), source, killed, &flag, &abandoned);
  source.Complete();
  EXPECT_THAT(notes, ElementsAre("source"));
  killed.Kill();
  Run(2);
  EXPECT_THAT(notes, ElementsAre("source", "tween"));
  EXPECT_THAT(abandoned, ElementsAre("source"));
  EXPECT_TRUE(errors.empty());
  flag = true;
  Step();
  // The exception ends up in the error log and does not come out of Step.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the end")));
}

}  // namespace
}  // namespace engine

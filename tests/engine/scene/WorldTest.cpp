/*
 * Checks the life of objects and components: when hooks run, when destruction takes effect, what a
 * scene load keeps and what a suspended world leaves out. Components here write their hooks into a
 * string or run a supplied function, and the tests compare the record after stepping the world.
 * Refs serve as probes, since they turn false once their target is gone. Much of it concerns hooks
 * and callbacks that change the world while it is being walked.
 */
#include "support/WorldTest.h"

#include "engine/async/Scheduler.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

struct Diary : Component {
  explicit Diary(std::string* text) : _text(text) {}
  // Set after AddComponent has returned, so the text written by OnCreate shows whether the hook
  // waited for the wiring.
  std::string partner = "unwired";

  void OnCreate() override { *_text += "create(" + partner + ") "; }
  void OnEnable() override { *_text += "enable "; }
  void OnStart() override { *_text += "start "; }
  void OnUpdate(float /*dt*/) override { *_text += "update "; }
  void OnLateUpdate(float /*dt*/) override { *_text += "late "; }
  void OnDisable() override { *_text += "disable "; }
  void OnDestroy() override { *_text += "destroy "; }

 private:
  // Not owned. The string must outlive the component, because OnDisable and OnDestroy write to it
  // too.
  std::string* _text;
};

TEST_F(WorldTest, HooksWaitForWiringAndActivationAndDestructionWaitsForTheFrame) {
  std::string text;
  const Template<Diary> recipe("Diary", [&](Ref<Transform> parent) -> Diary& {
    auto& diary = GameObject::Create("Child", parent).AddComponent<Diary>(&text);
    diary.partner = "wired";
    return diary;
  });
  GameObject& parent = GameObject::Create("Parent");
  // Under an inactive parent no hook may run, not even OnCreate, however many frames pass.
  parent.SetActive(false);
  const Ref<Diary> diary = recipe.Instantiate(parent.GetTransform());
  Step();
  EXPECT_EQ(text, "");

  parent.SetActive(true);
  Step();
  // Returns the record and empties it, so that the next comparison starts afresh.
  EXPECT_EQ(std::exchange(text, ""), "create(wired) enable start update late ");
  diary->SetEnabled(false);
  Step();
  diary->SetEnabled(true);
  parent.Destroy();
  // Destroy only marks the object. It still gets its update and late update in the coming frame
  // and is gone at the end of that.
  EXPECT_TRUE(diary);
  Step();
  EXPECT_EQ(text, "disable enable update late disable destroy ");
  EXPECT_FALSE(diary);
  EXPECT_EQ(world.ObjectCount(), 0U);
}

// Has a task, a tween, a sequence and a subscription under way, each of which may pull the rug.
struct Busy : Component {
  Signal<> tick;
  std::function<void()> sabotage;
  // The caller that runs the sabotage: 0 for the task, 1 for the subscription, 2 for the tween and
  // 3 for the sequence.
  int culprit = 0;
  std::vector<int> calls;

  void Act(int who) {
    calls.push_back(who);
    // The component may be dying once this returns, so nothing that touches its members should
    // follow.
    if (who == culprit) sabotage();
  }
  Task Loop() {
    // Heap memory held by the coroutine's frame. The loop never ends, so it is released only if
    // ending the task destroys the frame.
    const std::vector<int> owned(100);
    while (true) {
      co_await Delay(10ms);
      Act(0);
      tick();
    }
  }
  void OnCreate() override {
    tick.Subscribe(this, [this] { Act(1); });
    Tween::Scale(GetTransform(), 2, 1).SetLoops(Tween::Forever).OnUpdate(this, [this] { Act(2); });
    Sequence::Create(this)
        .AppendInterval(0.05f)
        .AppendCallback([this] { Act(3); })
        .Append(Tween::MoveY(GetTransform(), 1, 9));
    Loop();
  }
};

TEST_F(WorldTest, DestroyingOrReloadingInTheMiddleOfAnythingEndsAllOfIt) {
  const int emptyScene = world.AddScene([] {});
  // The remainder by 4 picks the culprit, and the upper four variants load a scene instead of
  // destroying. Variant 6, for example, loads a scene from the tween's update.
  for (int variant = 0; variant < 8; ++variant) {
    const Ref<Busy> busy = GameObject::Create("Busy").AddComponent<Busy>();
    busy->culprit = variant % 4;
    busy->sabotage = [&] { variant < 4 ? busy->GetObject().Destroy() : world.LoadScene(emptyScene); };
    // Long enough for the slowest culprit, the sequence's callback at 0.05 s.
    Run(0.2f);
    EXPECT_FALSE(busy) << variant;
    EXPECT_EQ(world.Get<Scheduler>().Count() + world.Get<TweenPlayer>().Count(), 0U) << variant;
  }
  // Its sabotage is left empty, and calling an empty std::function throws, so this one must not be
  // stepped.
  GameObject::Create("Still busy when the world ends").AddComponent<Busy>();
}

TEST_F(WorldTest, AReloadKeepsPersistentRootsAndWhatIsParkedUnderThem) {
  Ref<GameObject> built;
  // The scene's builder runs at every load, so built is replaced while first keeps hold of the
  // earlier object.
  world.LoadScene(world.AddScene([&] { built = GameObject::Create("Built"); }));
  Step();
  GameObject& keeper = GameObject::Create("Keeper");
  keeper.MakePersistent();
  const Ref<GameObject> parked = GameObject::Create("Parked", keeper.GetTransform());
  const Ref<GameObject> first = built;
  const Ref<Scene> firstScene = world.ActiveScene();
  devices.preferences.Write("key", 1);

  world.LoadScene(world.ActiveScene().index);
  Step();
  EXPECT_TRUE(parked && built);
  EXPECT_FALSE(first || firstScene);
  // The load also has to flush preferences that were written but not yet saved.
  EXPECT_FALSE(devices.preferences.hasUnflushed);
}

struct Scripted : Component {
  // Both hooks start as functions that do nothing, so a test may set just one of them.
  std::function<void()> update = [] {};
  std::function<void()> lastWish = [] {};

  void OnUpdate(float /*dt*/) override { update(); }
  void OnDestroy() override { lastWish(); }
};

TEST_F(WorldTest, ALastHookLeavesNothingBehindAndNothingDangling) {
  Transform& keeper = GameObject::Create("Keeper").GetTransform();
  keeper.GetObject().MakePersistent();
  Transform& kept = GameObject::Create("Kept", keeper).GetTransform();
  Transform& goneFirst = GameObject::Create("Gone first").GetTransform();
  // Runs while the old scene is being torn down. A doomed object moved under the keeper must still
  // go, it takes down what is moved under it, and objects created this late go as well.
  GameObject::Create("Gone second").AddComponent<Scripted>().lastWish = [&] {
    goneFirst.SetParent(keeper);
    kept.SetParent(goneFirst);
    GameObject::Create("Late child", goneFirst);
    GameObject::Create("Late root");
  };
  world.LoadScene(world.AddScene([] {}));
  Step();
  EXPECT_TRUE(keeper.Children().empty());
  // The keeper alone is left.
  EXPECT_EQ(world.ObjectCount(), 1U);
}

TEST_F(WorldTest, AComponentSwitchedOffAndOnAgainUpdatesOnceAFrame) {
  int updates = 0;
  auto& sleeper = GameObject::Create("Sleeper").AddComponent<Scripted>();
  // The sleeper is created first and updates first. The waker then enables it again within the
  // same frame, which must not earn it a second update.
  sleeper.update = [&] { ++updates, sleeper.SetEnabled(false); };
  GameObject::Create("Waker").AddComponent<Scripted>().update = [&] { sleeper.SetEnabled(true); };
  Step();
  EXPECT_EQ(updates, 1);
}

TEST_F(WorldTest, ACoverStopsTheClockAndEverythingButItself) {
  std::string behind;
  std::string onCover;
  GameObject::Create("Game").AddComponent<Diary>(&behind);
  GameObject& cover = GameObject::Create("Cover");
  cover.AddComponent<Diary>(&onCover);
  // Drops the create and enable entries, which were written as the components were added.
  behind = onCover = "";
  world.SuspendBehind(cover.GetTransform());
  Step();
  EXPECT_EQ(behind, "");
  EXPECT_EQ(onCover, "start update late ");
  EXPECT_EQ(world.Time(), 0);

  cover.Destroy();
  Step();
  // The cover still suspended the frame in which it was destroyed, so this is the first one the
  // game gets. Its 5 s are cut to the longest frame allowed.
  world.Step(5);
  EXPECT_EQ(behind, "start update late ");
  EXPECT_NEAR(world.Time(), World::MaxFrameSeconds, 1e-6);
  // The remaining diary points at a string local to this test, while the world belongs to the
  // fixture and outlives it. It has to be destroyed before the string is.
  world.Find<Diary>()->GetObject().Destroy();
  Step();
}

}  // namespace
}  // namespace engine

// The state behind a Tween handle: its timing, its callbacks and, in a subclass, what it changes. Internal to the
// engine.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class TweenNode : public Object {
 public:
  TweenNode(Ref<Object> tweenTarget, float seconds, Ease defaultEase = Ease::OutQuad);
  ~TweenNode() override;

  // Brings it to `time` seconds after its delay, which must not be negative; completes it if that is past its end.
  void Seek(float time);
  // Jumps to the end and completes; kills it if it has no end. Does nothing when called from within itself.
  void Finish();
  void Kill() { _done = true; }

  bool IsDone() const { return _done; }
  // Whether something that it needs is gone.
  virtual bool IsOrphaned() const { return !target || (_extras != nullptr && _extras->owner.IsStale()); }
  virtual bool CanLoop() const { return true; }
  float TotalDuration() const { return duration * static_cast<float>(loops); }

  // What few tweens have, kept out of the way of those that have not.
  struct Extras {
    Ref<Object> owner;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    std::vector<std::uint64_t> waitingTasks;
  };
  Extras& GetExtras();

  Ref<Object> target;
  double createdAt;
  float delay = 0;
  float duration;  // Of one leg.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease;

 protected:
  // Reads the start value.
  virtual void Begin() {}
  // `progress` is eased: 0 at the start, 1 at the end.
  virtual void Apply(float progress) = 0;

 private:
  void Complete();

  bool _begun = false;
  bool _finishing = false;
  bool _done = false;
  std::unique_ptr<Extras> _extras;
};

}  // namespace engine

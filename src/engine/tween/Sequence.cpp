/*
 * Plays tweens as parts of one timeline, which is itself a tween node whose duration grows as
 * parts are added. Insert takes a tween out of the player, and from then on the sequence's Apply
 * seeks it to its own elapsed time. The handle's methods place parts by means of duration and
 * lastStart, and leave a finished sequence alone.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {
namespace {

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(Ref<Object> owner) : TweenNode(owner, 0, Ease::Linear) {}

  float lastStart = 0;

  void Insert(float time, TweenNode* tween) {
    if (tween == nullptr) return;
    if (tween->loops == Tween::Forever) throw std::logic_error("An endless tween cannot be part of a sequence");
    std::unique_ptr<TweenNode> taken = World::Current().Get<TweenPlayer>().Take(tween);
    if (taken == nullptr) throw std::logic_error("A tween can be part of one sequence only");
    // The delay becomes part of the start: inserted at 2 with a delay of 0.5, a tween starts at
    // 2.5. If its total duration is 1, the sequence lasts at least until 3.5.
    lastStart = time + taken->delay;
    duration = std::max(duration, lastStart + taken->TotalDuration());
    // The upper bound keeps parts with equal starts in the order in which they were added.
    _parts.insert(std::ranges::upper_bound(_parts, lastStart, {}, &Part::start), {lastStart, std::move(taken)});
  }

  // Its parts end for good as they complete.
  bool CanLoop() const override { return false; }

  bool IsOrphaned() const override {
    return TweenNode::IsOrphaned() || std::ranges::any_of(_parts, [](const Part& part) {
             return !part.tween->IsDone() && part.tween->IsOrphaned();
           });
  }

 private:
  struct Part {
    float start;
    std::unique_ptr<TweenNode> tween;
  };

  // In order of their start, so that in a long frame each part still finds what the earlier ones left.
  void Apply(float progress) override {
    const float time = progress * duration;
    // IsDone is asked again before each part, as an earlier part's callback may have ended the
    // sequence.
    for (std::size_t i = 0; i < _parts.size() && !IsDone(); ++i) {
      const float elapsed = time - _parts[i].start;
      TweenNode& tween = *_parts[i].tween;
      if (tween.IsDone() || elapsed < -World::TimeTolerance) continue;
      // At the end each part gets its full duration, so rounding in `time` cannot leave one short.
      // An elapsed time just below 0, let through by the tolerance, counts as 0.
      tween.Seek(progress >= 1 ? tween.TotalDuration() : std::max(elapsed, 0.0f));
    }
  }

  std::vector<Part> _parts;
};

// The cast is unchecked. It holds because a Sequence handle is either empty or made by Create;
// null stays null.
SequenceNode* AsSequence(TweenNode* node) { return static_cast<SequenceNode*>(node); }

}  // namespace

Sequence Sequence::Create(Ref<Object> owner) { return Sequence(Start(std::make_unique<SequenceNode>(owner))); }

Sequence Sequence::Insert(float time, Tween tween) const {
  if (SequenceNode* node = AsSequence(Node())) node->Insert(time, tween.Node());
  return *this;
}

Sequence Sequence::Append(Tween tween) const { return IsActive() ? Insert(Node()->duration, tween) : *this; }

// lastStart includes the delay of the tween added last, so a joined one waits for that too.
Sequence Sequence::Join(Tween tween) const { return IsActive() ? Insert(AsSequence(Node())->lastStart, tween) : *this; }

Sequence Sequence::AppendInterval(float seconds) const {
  if (SequenceNode* node = AsSequence(Node())) {
    // The interval counts as the last thing added: after an interval of 1 at duration 2, Join
    // starts at 2 and Append at 3.
    node->lastStart = node->duration;
    node->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  return IsActive() ? Append(DelayedCall(Node()->target, 0, std::move(callback))) : *this;
}

}  // namespace engine

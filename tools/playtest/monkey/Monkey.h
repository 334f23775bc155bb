// Fingers the game at random, mostly on things that react, and faster than any person.
#pragma once

#include "playtest/GameView.h"

namespace playtest {

// True with that probability.
inline bool Chance(Random& random, float probability) { return random.NextFloat() < probability; }
// Each doubling between the two is as likely as any other.
inline float LogRange(Random& random, float min, float max) { return min * std::pow(max / min, random.NextFloat()); }

class Monkey {
 public:
  Monkey(Rig& rig, Random& random) : _rig(rig), _random(random) {}

  // One press, move or release, and then a wait of at most about `patience` seconds. A gesture takes several calls, so
  // the app may be closed, or a player may take over, in the middle of it.
  void Act(float patience);

  int FocusLosses() const { return _focusLosses; }

 private:
  void Press();
  void ContinueGesture();
  void Release();
  // Puts the held item over the goal.
  void Steer();
  // Something that takes a press; none if nothing does.
  Ref<Component> PickControl();
  Ref<Component> PickDropTarget();
  Vec2 Anywhere();
  Vec2 Near(Vec2 point);

  Rig& _rig;
  Random& _random;
  Ref<BaseItem> _held;
  Ref<Component> _goal;
  int _focusLosses = 0;
};

}  // namespace playtest

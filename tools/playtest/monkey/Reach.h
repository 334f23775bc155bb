// Counts how often the game came to each of its states, since a check proves nothing about a state that is never
// reached.
#pragma once

#include <map>

#include "playtest/GameView.h"

namespace playtest {

class Reach {
 public:
  // After every frame.
  void Observe();
  void Add(const std::string& name, int times = 1) { _counts[name] += times; }

  int Times(const std::string& name) const { return _counts.contains(name) ? _counts.at(name) : 0; }
  // An object, by name.
  std::string Json() const;

 private:
  void BeginScene(const GameView& game);

  std::map<std::string, int> _counts;
  Ref<Scene> _scene;
  std::vector<int> _readings;
  std::optional<int> _tutorialStep;
};

}  // namespace playtest

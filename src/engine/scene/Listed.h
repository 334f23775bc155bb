// A base for components of which some system needs to know every live one.
#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

template <class T>
class Listed : public Component {
 public:
  // In the order in which they became live. Copy it before doing anything that may switch one on or off.
  static const std::vector<T*>& AllLive() { return World::Current().Get<List>().items; }

 protected:
  // Overrides call these.
  void OnEnable() override { World::Current().Get<List>().items.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(World::Current().Get<List>().items, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> items;
  };
};

}  // namespace engine

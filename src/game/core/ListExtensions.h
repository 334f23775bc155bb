// Shuffles of a list, in place.
#pragma once

#include <algorithm>
#include <vector>

#include "game/core/Prelude.h"

namespace game {

class ListExtensions {
 public:
  // With the one generator that all of this world's shuffles share.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, World::Current().Get<Shared>().random);
  }

  template <class T>
  static void Shuffle(std::vector<T>& list, Random& random) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
      std::iter_swap(list.begin() + i, list.begin() + random.Next(0, i + 1));
    }
  }

  // In 66 calls of 100 it insists on a changed order, if the list has another.
  template <class T>
  static void UniqueShuffle(std::vector<T>& list) {
    Random random = World::Current().NewRandom();
    const bool hasOtherOrder = std::ranges::adjacent_find(list, std::not_equal_to()) != list.end();
    const bool insists = random.Next(0, 100) <= 65 && hasOtherOrder;
    const std::vector<T> before = list;
    do {
      Shuffle(list, random);
    } while (insists && list == before);
  }

 private:
  struct Shared {
    Random random = World::Current().NewRandom();
  };
};

}  // namespace game

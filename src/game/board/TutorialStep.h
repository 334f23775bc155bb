// The fourteen steps of the first-run tutorial, each named after what completes it.
#pragma once

namespace game::TutorialStep {

enum : int {
  PlaceFirst,
  PlaceSecond,
  PlaceThird,
  Roll,
  Merge,
  PlaceFourth,
  PlaceFifth,
  Play,
  Spin,
  Upgrade,
  OpenItemPage,
  SlowDown,
  PushBack,
  Done,  // Completed as soon as it is reached.
};

}  // namespace game::TutorialStep

// Presents a jackpot: its sound, the glow of the items in its lines, and the banner.
#pragma once

#include <vector>

#include "game/board/SlotTextEffect.h"
#include "game/board/SpinOutcome.h"

namespace game {

class SlotMachineEffects : public Component {
 public:
  std::vector<Color> targetColors;  // Of the glow: a line of n items takes entry n - 2.
  Ref<SlotTextEffect> slotTextEffect;

  // Call it as the reels start: the show begins just before the last one stops, unless `withdrawn` is cancelled first.
  Task JackPotEffect(std::vector<JackpotLine> lines, CancellationToken withdrawn = {});

 private:
  void OnCreate() override;

  Ref<ISoundService> _soundService;
  const AudioClip* _jackpotSound = nullptr;
};

}  // namespace game

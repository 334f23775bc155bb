/*
 * Waits until the reels have nearly stopped, then plays the jackpot sound, starts a glow that runs
 * along each line, and raises the banner with the number of lines and the longest length.
 */
#include "game/board/SlotMachineEffects.h"

#include <algorithm>

namespace game {

void SlotMachineEffects::OnCreate() {
  _soundService = Resolve<ISoundService>();
  _jackpotSound = &Load<AudioClip>("Sounds/SlotMachine/JackPotHit");
}

Task SlotMachineEffects::JackPotEffect(std::vector<JackpotLine> lines, CancellationToken withdrawn) {
  constexpr float GlowStagger = 0.1f;
  constexpr float GlowSeconds = 2;

  const Wait lastReelStopping = Delay(1800ms, std::move(withdrawn));
  if (!co_await lastReelStopping) co_return;
  _soundService->PlaySound(_jackpotSound);

  std::size_t longest = 0;
  for (const JackpotLine& line : lines) {
    longest = std::max(longest, line.size());
    // Starts afresh for each line, so all lines light up together: first items after 0.1 seconds,
    // third ones after 0.3.
    float delay = 0;
    for (const ReelCell& cell : line) {
      delay += GlowStagger;
      cell.item->TriggerJackpotAnimation(delay, GlowSeconds, targetColors.at(line.size() - 2));
    }
  }
  slotTextEffect->GenerateAtScreenPosition(static_cast<int>(lines.size()), static_cast<int>(longest));
}

}  // namespace game

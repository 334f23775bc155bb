// A whole level played by a player with no window, every sound it asked for, and the mix of them made offline by
// the game's own mixer at the game's own volume: what a player would have heard.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/device/AudioClip.h"

namespace playtest {

struct ClipPlays {
  int asked = 0;   // by the game
  int heard = 0;   // started a voice; the mixer folds a copy that follows another closely into it
  int buried = 0;  // of those heard: its own loudest 150 ms are 6 dB or more under the other clips then
};

// A stretch of the mix, louder than the jackpot on its own, in which no jackpot sounds.
struct LoudStretch {
  double time = 0;                        // seconds from the level's start
  float loudness = 0;                     // decibels, through a small speaker
  std::vector<std::string> loudestClips;  // the three that gave it the most energy
};

struct LevelMix {
  static constexpr float StretchSeconds = 0.4f;

  int level = 0;
  bool won = false;
  double seconds = 0;
  std::vector<float> samples;  // what the player hears
  std::map<std::string, ClipPlays> clips;
  float jackpotAlone = 0;       // decibels of the loudest 400 ms of the jackpot played alone at the game's volume
  float loudest = -120;         // decibels of the loudest 400 ms of the mix, on the same scale
  float loudestWithout = -120;  // the same, of those in which no jackpot sounds
  std::vector<LoudStretch> louderThanJackpot;
  std::vector<std::string> errors;  // the game's
};

// Plays the level with the skilled player.
LevelMix RecordLevel(int level, std::uint64_t seed);

}  // namespace playtest

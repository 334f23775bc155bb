// A whole level played by a player with no window, every sound it asked for, and the mix of them made offline by
// the game's own mixer at the game's own volume: what a player would have heard.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/device/AudioClip.h"
#include "game/data/ItemEnums.h"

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

// How hard the limiter works: it turns the mix down whenever its sum would pass the ceiling.
struct LimiterWork {
  static constexpr float CutDecibels = 1;  // a cut is a turn down by this much or more

  float share = 0;       // of the time with sound in it, under a cut
  float deepest = 0;     // decibels
  double perMinute = 0;  // cuts begun, of the whole recording
};

// The clip that is heard the longest: a volley of it, or one tune again and again.
struct Busiest {
  std::string clip;
  float share = 0;  // of the time in which anything sounds, with one of its plays sounding, each until its dry end
  int plays = 0;
};

struct LevelMix {
  static constexpr float StretchSeconds = 0.4f;
  static constexpr float LongSeconds = 10;     // over which a mix can tire the ear
  static constexpr float QuietDecibels = -45;  // a stretch under this is empty

  std::string name;
  bool staged = false;  // a moment set up on purpose, whose plays say nothing of how often a clip is heard
  bool won = false;
  double seconds = 0;
  std::vector<float> samples;  // what the player hears
  std::map<std::string, ClipPlays> clips;
  float jackpotAlone = 0;       // decibels of the loudest 400 ms of the jackpot played alone at the game's volume
  float loudest = -120;         // decibels of the loudest 400 ms of the mix, on the same scale
  float loudestWithout = -120;  // the same, of those in which no jackpot sounds
  std::vector<LoudStretch> louderThanJackpot;
  LimiterWork limiter;
  float loudestLong = -120;  // decibels of the loudest 10 s
  double longestEmpty = 0;   // seconds of empty stretches in a row while a wave is fought
  Busiest busiest;
  std::vector<std::string> errors;  // the game's
};

// Plays the level with the player named.
LevelMix RecordLevel(int level, std::string_view player, std::uint64_t seed);

// A machine full of the weapon at its third level, on auto-spin, against the wave with the most enemies, until it
// is over.
LevelMix RecordHeavyBattle(game::ItemTypeEnum weapon, std::uint64_t seed);

}  // namespace playtest

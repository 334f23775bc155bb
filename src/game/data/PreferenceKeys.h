// Every key under which the game keeps something in the preference store.
#pragma once

#include <string>
#include <string_view>

#include "game/data/ItemEnums.h"

namespace game::PreferenceKeys {

// The JSON text of the saved run; absent when there is none.
inline constexpr std::string_view SavedRun = "GamePlaySaveData";
// 0 to 13, or -1 once the tutorial is finished.
inline constexpr std::string_view TutorialStep = "TutorialStep";
// Both 1 or 0.
inline constexpr std::string_view SoundEnabled = "SoundEnabled";
inline constexpr std::string_view HapticEnabled = "HapticEnabled";
// The level to play, counted from 1.
inline constexpr std::string_view PlayerLevel = "PlayerLevel";
// Starts of that level.
inline constexpr std::string_view AttemptCount = "AttemptCount";
// A local date and time, as text.
inline constexpr std::string_view InterstitialTimeStamp = "InterstitialTimeStamp";

// The highest level of that kind that a merge has reached; 1 when absent.
inline std::string MaxSeenLevel(ItemTypeEnum type) { return std::string(NameOf(type)) + "MaxSeenLevel"; }

}  // namespace game::PreferenceKeys

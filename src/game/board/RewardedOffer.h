// A reward that is paid for by watching an advertisement, with the reports that go with it.
#pragma once

#include <functional>
#include <string>

#include "game/services/analytics/AnalyticsRecords.h"

namespace game {

class StageController;

// `reward` runs if the advertisement is watched to its end while the scene lasts. Otherwise nothing changes.
void OfferForReward(const std::string& placement, StageController& stage, std::function<void()> reward);

// The extra values that place a report in the campaign: level, chapter and wave.
ExtraData WaveExtras(const StageController& stage);

}  // namespace game

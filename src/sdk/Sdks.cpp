/*
 * Fills the three SDK slots with local ones, the two event takers each writing to a file of its
 * own, and finds the set that belongs to the current world.
 */
#include "sdk/Sdks.h"

#include "engine/scene/World.h"
#include "sdk/local/LocalAdMediation.h"
#include "sdk/local/LocalAnalytics.h"

namespace sdk {

Sdks::Sdks(const std::filesystem::path& dataFolder)
    : ads(std::make_shared<LocalAdMediation>()),
      attribution(std::make_shared<LocalAttribution>(EventFile(dataFolder, "attribution.jsonl"))),
      secondAnalytics(std::make_shared<LocalSecondAnalytics>(EventFile(dataFolder, "analytics.jsonl"))) {}

Sdks& Sdks::Current() { return engine::World::Current().Get<Sdks>(); }

}  // namespace sdk

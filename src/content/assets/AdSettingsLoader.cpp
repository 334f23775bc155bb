/*
 * Reads the SDK key and an identifier for each of five ad formats from settings/ads.json and adds
 * them to the resources as one AdSettings. A field that is missing, empty or not text throws
 * DataError before anything is added.
 */
#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "game/services/ads/AdSettings.h"

namespace content {
namespace {

// Text() has refused other kinds of value, which leaves the empty text to check.
std::string ReadIdentifier(const DataNode& node) {
  std::string text = node.Text();
  if (text.empty()) node.Fail("must not be empty");
  return text;
}

}  // namespace

void LoadAdSettings(const std::filesystem::path& assets, engine::Resources& resources) {
  using enum sdk::AdFormat;
  const DataNode file = DataNode::Read(assets / "settings/ads.json");
  const DataNode units = file["adUnitIds"];
  game::AdSettings settings{.sdkKey = ReadIdentifier(file["sdkKey"])};
  settings.unitIds[Interstitial] = ReadIdentifier(units["interstitial"]);
  settings.unitIds[Rewarded] = ReadIdentifier(units["rewarded"]);
  settings.unitIds[RewardedInterstitial] = ReadIdentifier(units["rewardedInterstitial"]);
  settings.unitIds[Banner] = ReadIdentifier(units["banner"]);
  settings.unitIds[MRec] = ReadIdentifier(units["mrec"]);
  resources.Add(std::string(game::AdSettings::Path), std::move(settings));
}

}  // namespace content

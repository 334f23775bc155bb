/*
 * Writes effect files into a scratch folder, runs LoadEffects on them, and checks either the
 * layers that come out or the DataError that a bad layer raises. Each test gives LoadWith the text
 * of test.json, and the fixture supplies the preset "puff" and the sprite "smoke" for that text to
 * lean on. An effect is then found under the file's name and its key, as in "test/big". The folder
 * is removed after the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "engine/graphics/ParticleEffect.h"

namespace content {
namespace {

using engine::ParticleEffect;

class EffectLoaderTest : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(assets); }

  engine::Resources LoadWith(std::string_view effects) const {
    std::filesystem::create_directories(assets / "effects");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // LoadEffects reads the file.
    std::ofstream(assets / "effects/presets.json") << R"({"puff": {"sprite": "smoke", "burst": 3, "size": [1, 2]}})";
    std::ofstream(assets / "effects/test.json") << effects;
    engine::Resources resources;
    resources.Add("smoke", engine::Sprite{});
    LoadEffects(assets, resources);
    return resources;
  }

  // The random number keeps test processes that run at once, and share a temporary folder, out of
  // each other's files.
  const std::filesystem::path assets =
      std::filesystem::path(testing::TempDir()) / ("effects" + std::to_string(std::random_device()()));
};

TEST_F(EffectLoaderTest, LayersOverridePresetsAndEffectsIncludeOneAnother) {
  const engine::Resources resources = LoadWith(R"({
    "big": [{"include": "test/small", "scale": 9}, {"like": "puff"}],
    "small": [{"burst": 5, "like": "puff"}]})");
  const auto& layers = resources.Get<ParticleEffect>("test/big").layers;
  ASSERT_EQ(layers.size(), 2U);
  // Layer 0 comes by way of "small": its burst of 5 beats the preset's 3 although "like" is
  // written after it, the size comes from the preset, and the scale of 9 from the layer that
  // includes it.
  EXPECT_EQ(layers[0].burst, 5);
  EXPECT_EQ(layers[0].size.max, 2);
  EXPECT_EQ(layers[0].scale, 9);
  EXPECT_EQ(layers[1].burst, 3);
  EXPECT_EQ(layers[1].scale, 1);
}

TEST_F(EffectLoaderTest, RefusesABadLayerAndSaysWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"like": "puff", "sise": 1})", "test.json: a[0].sise"},
      {R"({"like": "puff", "color": "mauve"})", "no colour is named mauve"},
      {R"({"like": "puff", "life": 0})", "a[0].life"},
      {R"({"like": "puff", "speed": [2, 1]})", "a[0].speed[1]"},
      {R"({"like": "puff", "alpha": []})", "at least one value"},
      {R"({"like": "puff", "direction": [0, 0, 0]})", "a[0].direction: a direction cannot be [0, 0, 0]"},
      {R"({"like": "puff", "held": true, "rate": 2})", "cannot have a rate"},
      {R"({"like": "poof"})", "nothing is named poof"},
      {R"({"burst": 1})", "needs a sprite"},
      {R"({"include": "test/a"})", "made of itself"},
  };
  for (const auto& [layer, complaint] : cases) {
    // The key is "a" in test.json, which is why the layer that includes "test/a" is made of
    // itself.
    const std::string effects = R"({"a": [)" + layer + "]}";
    EXPECT_THAT([&] { LoadWith(effects); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace content

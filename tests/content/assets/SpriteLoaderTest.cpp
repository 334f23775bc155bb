/*
 * Writes a palette, a set of SVG drawings and a sprite catalogue to a scratch folder, loads them,
 * and checks the resolved SVG text or the complaint. The drawings are the same for every test, and
 * the catalogue passed to Load decides which of them are used, so a drawing with a fault does no
 * harm until an entry names it. The last test checks the game's own sprites for markup that should
 * not be left in them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "engine/graphics/Sprite.h"
#include "playtest/Rig.h"

namespace content {
namespace {

using engine::Sprite;
using testing::HasSubstr;
using testing::Not;

class SpriteLoaderTest : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(_assets); }

  // The palette has to be loaded before the sprites, whose colours, such as $ink, are looked up in
  // it.
  engine::Resources Load(std::string_view catalogue) {
    Write("data/palette.json", R"({"ink": "#01020a", "gold": "#ffc727", "goldDark": "#ec8b12"})");
    // The raw strings with the delimiter svg need it because their text holds a bracket followed
    // by a quote, as in url(#edge)", which would end a plain raw string. $metalDark is not in the
    // palette: the catalogue has to map metal to a colour, and gold then leads to goldDark.
    Write("sprites/axe.svg", R"svg(<svg stroke-width="8" width="200" height="100" stroke="$ink">
      <linearGradient id="edge"/><path fill="url(#edge)" stroke="$metalDark"/>
      <g class="spike" data-variants="2 12"/><g class="notch" data-variants="1"/></svg>)svg");
    Write("sprites/poster.svg", R"(<svg width="600" height="400"><sprite name="axe"/></svg>)");
    // The height is 2 to the power of 31, one more than a signed 32-bit integer can hold.
    Write("sprites/tower.svg", R"(<svg width="16" height="2147483648"/>)");
    // 1e39 is more than a float can hold, about 3.4e38. The fill colour has the same characters in
    // it but must not be read as a number.
    Write("sprites/ray.svg", R"(<svg width="9" height="9" fill="#1e3999"><path d="M0,0L1e39,0"/></svg>)");
    std::string path;
    // Each point is four characters, such as "L7,5", and holds two numbers, so 6100 points make
    // 12200, just over the limit of 12000.
    for (int point = 0; point < 6100; ++point) path += "L" + std::to_string(point % 9) + ",5";
    Write("sprites/scribble.svg", R"(<svg width="9" height="9"><path d="M0,0)" + path + R"("/></svg>)");
    // 270000 bytes and a little markup, divided by 1024 and rounded down, give the 263 KB of the
    // message. A comment counts towards the size although it draws nothing.
    Write("sprites/essay.svg", R"(<svg width="9" height="9"><!--)" + std::string(270'000, '.') + "--></svg>");
    Write("sprites/half.svg",
          R"(<svg width="9" height="9"><path d="M0,0)" + path.substr(path.size() / 2) + R"("/></svg>)");
    // The rasteriser gives the last stop to the gradient "b", and sees none in the comment.
    Write("sprites/shade.svg", R"(<svg width="9" height="9"><linearGradient id="a"><stop offset="0"/><stop offset="1"/>
      </linearGradient><linearGradient id="b"><!-- <stop offset="0"/> --></linearGradient><stop offset="1"/></svg>)");
    // The rasteriser gives the rectangle the stops that "c" has when it reads the rectangle.
    Write("sprites/late.svg", R"svg(<svg width="9" height="9"><linearGradient id="c"><stop offset="0"/>
      </linearGradient><rect width="9" height="9" fill="url(#c)"/><stop offset="1"/></svg>)svg");
    // One half has 3050 points, about 6100 numbers, and is accepted by itself. Placed twice it
    // comes to about 12200, which shows that the limit applies to the drawing after its sprites
    // are filled in.
    Write("sprites/pair.svg", R"(<svg width="9" height="9"><sprite name="half"/><sprite name="half"/></svg>)");
    Write("sprites/sprites.json", catalogue);
    engine::Resources resources;
    LoadPalette(_assets, resources);
    LoadSprites(_assets, resources);
    return resources;
  }

 private:
  void Write(const std::string& file, std::string_view text) {
    std::filesystem::create_directories((_assets / file).parent_path());
    std::ofstream(_assets / file) << text;
  }

  // The process id keeps test processes that run at once apart. Tests within one process share the
  // path, so TearDown has to empty it between them.
  std::filesystem::path _assets = testing::TempDir() + "reelwall-sprites-" + std::to_string(getpid());
};

TEST_F(SpriteLoaderTest, ResolvesColoursVariantsBordersAndPlacedSprites) {
  const engine::Resources resources = Load(R"({
    "axe": {"file": "axe.svg", "colors": {"metal": "gold"}, "variant": "1", "border": [1, 2, 3, 4]},
    "poster": {"file": "poster.svg"}})");

  const auto& axe = resources.Get<Sprite>("axe");
  EXPECT_EQ(axe.size, engine::Vec2(200, 100));
  // The second and fourth numbers of the catalogue's border change places in the stored one.
  EXPECT_THAT(axe.border, testing::FieldsAre(1, 4, 3, 2));
  // With variant "1", the spike is hidden and the notch stays. The spike's list is "2 12", so
  // variants are compared as whole words: the 1 inside 12 does not count.
  for (const char* text : {"\"#01020a\"", "\"#ec8b12\"", R"("spike" display="none"/>)", R"("notch"/>)"}) {
    EXPECT_THAT(axe.svg, HasSubstr(text));
  }
  // The placed drawing becomes a group that keeps its root's stroke width. Its ids, and the
  // references to them, take the sprite's name as a prefix, so that "edge" cannot clash with the
  // same id in another drawing.
  for (const char* text : {"><g stroke-width", "id=\"axe-edge\"", "url(#axe-edge)", "</g></svg>"}) {
    EXPECT_THAT(resources.Get<Sprite>("poster").svg, HasSubstr(text));
  }
}

TEST_F(SpriteLoaderTest, AMistakeNamesTheFileAndTheField) {
  // The fields are those of a sprite called "axe". That is why poster.svg fails here: it places
  // "axe", which is the very sprite being made and not an earlier one.
  const std::pair<std::string, std::string> cases[] = {
      {R"("file": "axe.svg")", "axe.file: unknown colour \"metalDark\""},
      {R"("file": "axe.svg", "colors": {"metal": "tin"})", "axe.colors: unknown colour \"tinDark\""},
      {R"("file": "axe.svg", "colors": {"metal": "gold"}, "border": 50)", "axe.border: "},
      {R"("file": "poster.svg")", "axe.file: no earlier sprite"},
      {R"("file": "tower.svg")", "axe.file: the drawing's height is out of range"},
      {R"("file": "ray.svg")", "axe.file: the number 1e39 is out of range"},
      {R"("file": "scribble.svg")", "axe.file: scribble.svg has more than the 12000 numbers that can be drawn quickly"},
      {R"("file": "shade.svg")", "axe.file: shade.svg has a gradient of one stop, which cannot be drawn"},
      {R"("file": "late.svg")", "axe.file: late.svg has a gradient of one stop, which cannot be drawn"},
      {R"("file": "essay.svg")", "axe.file: essay.svg has 263 KB, more than the 256 KB that can be drawn quickly"},
  };
  for (const auto& [fields, message] : cases) {
    const std::string catalogue = "{\"axe\": {" + fields + "}}";
    EXPECT_THAT([&] { Load(catalogue); }, testing::ThrowsMessage<DataError>(HasSubstr("sprites.json: " + message)));
  }
  // "half" stands first because a drawing can place only sprites that come earlier in the
  // catalogue. The complaint falls on "pair", so "half" has passed.
  EXPECT_THAT([&] { Load(R"({"half": {"file": "half.svg"}, "pair": {"file": "pair.svg"}})"); },
              testing::ThrowsMessage<DataError>(HasSubstr("pair.file: pair.svg has more than the 12000 numbers")));
}

TEST_F(SpriteLoaderTest, EveryShippedSpriteResolvesToWhatTheRasteriserDraws) {
  const auto sprites = playtest::GameResources().All<Sprite>();
  ASSERT_FALSE(sprites.empty());
  for (const Sprite* sprite : sprites) {
    // The first two belong to the loader's own notation and have to be resolved by now; the rest
    // is markup that a shipped drawing must do without.
    for (const char* ignored : {"<sprite", "data-variants", "<use", "<text", "<filter", "clip-path"}) {
      EXPECT_THAT(sprite->svg, Not(HasSubstr(ignored))) << sprite->name;
    }
  }
}

}  // namespace
}  // namespace content

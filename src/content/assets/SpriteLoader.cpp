// Loads the palette and the sprite catalogue. assets/sprites/README.md describes the format.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "engine/graphics/Sprite.h"

namespace content {
namespace {

using engine::Color;
using engine::Resources;
using engine::Sprite;

constexpr float LongestSide = 4096;
constexpr float LargestNumber = 1e6f;
// The rasteriser's time grows faster than the number of points, so a drawing that would hold up the start is
// refused as it loads. With the sprites that it places, the largest shipped drawing has 52 KB and some 3,900 numbers,
// and takes 0.13 s at 1080 pixels wide. At these limits a drawing like it would take some 0.4 s, and one whose every
// edge crosses all the others 1.8 s.
constexpr std::size_t MostBytes = 256 * 1024;
constexpr int MostNumbers = 12'000;

Color ParseColor(const DataNode& node) {
  const std::string text = node.Text();
  const char* end = text.data() + text.size();
  unsigned rgb = 0;
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    node.Fail("expected a colour written as #rrggbb");
  }
  const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
  return {channel(16), channel(8), channel(0)};
}

std::string ToHex(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; }

// Replaces each `open` + word + `close` by what `replacement` makes of the word. With an empty `close` the word
// ends at the first character that is no letter or digit.
template <class Replacement>
std::string Substitute(std::string_view text, std::string_view open, std::string_view close, Replacement replacement) {
  std::string result;
  for (auto start = text.find(open); start != std::string_view::npos; start = text.find(open)) {
    result += text.substr(0, start);
    text.remove_prefix(start + open.size());
    const std::string_view word = close.empty()
                                      ? std::string_view(text.begin(), std::ranges::find_if_not(text, IsNameLetter))
                                      : text.substr(0, text.find(close));
    result += replacement(word);
    text.remove_prefix(std::min(text.size(), word.size() + close.size()));
  }
  return result += text;
}

// The palette's name for a colour of the drawing: with "metal" given as "gold", metalDark is goldDark.
std::string PaletteName(std::string_view name, const DataNode& entry) {
  if (entry.Has("colors")) {
    for (const auto& [alias, family] : entry["colors"].Members()) {
      for (const char* shade : {"", "Dark", "Light"}) {
        if (name == alias + shade) return family.Text() + shade;
      }
    }
  }
  return std::string(name);
}

std::string ResolveColors(std::string_view svg, const DataNode& entry, const Resources& resources) {
  return Substitute(svg, "$", "", [&](std::string_view written) {
    const std::string name = PaletteName(written, entry);
    const auto* color = resources.Find<Color>(name);
    if (color == nullptr) entry[name == written ? "file" : "colors"].Fail(fmt::format("unknown colour \"{}\"", name));
    return ToHex(*color);
  });
}

std::string ResolveVariants(std::string_view svg, const DataNode& entry) {
  const std::string variant = entry.Has("variant") ? entry["variant"].Text() : "";
  return Substitute(svg, " data-variants=\"", "\"", [&](std::string_view list) {
    const bool isListed = fmt::format(" {} ", list).find(fmt::format(" {} ", variant)) != std::string::npos;
    return isListed ? "" : " display=\"none\"";
  });
}

// The sprite as a group of another drawing. Its gradients are renamed, since two drawings may use one id.
std::string AsGroup(const Sprite& sprite) {
  std::string svg = sprite.svg;
  for (const char* open : {" id=\"", "url(#"}) {
    svg = Substitute(svg, open, "", [&](std::string_view id) { return fmt::format("{}{}-{}", open, sprite.name, id); });
  }
  for (const char* open : {"<", "</"}) {
    svg = Substitute(svg, fmt::format("{}svg", open), "", [&](std::string_view) { return fmt::format("{}g", open); });
  }
  return svg;
}

std::string ResolvePlacedSprites(std::string_view svg, const DataNode& entry, const Resources& resources) {
  return Substitute(svg, "<sprite name=\"", "\"/>", [&](std::string_view name) {
    const auto* placed = resources.Find<Sprite>(name);
    if (placed == nullptr) entry["file"].Fail(fmt::format("no earlier sprite is called \"{}\"", name));
    return AsGroup(*placed);
  });
}

// A length on the root element.
float ReadLength(std::string_view svg, std::string_view attribute, const DataNode& entry) {
  const std::string_view root = svg.substr(0, svg.find('>', svg.find("<svg")));
  const std::string key = fmt::format(" {}=\"", attribute);
  float length = 0;
  if (const auto start = root.find(key); start != std::string_view::npos) {
    std::from_chars(root.data() + start + key.size(), root.data() + root.size(), length);
  }
  if (length <= 0) entry["file"].Fail(fmt::format("the drawing has no {}", attribute));
  const bool isDrawable = length >= 1 && length <= LongestSide;  // Not so for "nan".
  if (!isDrawable) entry["file"].Fail(fmt::format("the drawing's {} is out of range", attribute));
  return length;
}

// The rasteriser crashes on a number that overflows, and takes too long on too many of them.
void CheckNumbers(std::string_view svg, const DataNode& entry) {
  if (svg.size() > MostBytes) {
    entry["file"].Fail(fmt::format("{} has {} KB, more than the {} KB that can be drawn quickly", entry["file"].Text(),
                                   svg.size() / 1024, MostBytes / 1024));
  }
  const char* end = svg.data() + svg.size();
  int count = 0;
  for (const char* at = svg.data(); at != end;) {
    if (*at == '#') {
      at = std::find_if_not(at + 1, end, IsNameLetter);
    } else if (*at < '0' || *at > '9') {
      ++at;
    } else {
      float number = 0;
      const auto [stop, error] = std::from_chars(at, end, number);
      if (error != std::errc() || number > LargestNumber) {
        entry["file"].Fail(fmt::format("the number {} is out of range", std::string_view(at, stop)));
      }
      if (++count > MostNumbers) {
        entry["file"].Fail(fmt::format("{} has more than the {} numbers that can be drawn quickly",
                                       entry["file"].Text(), MostNumbers));
      }
      at = stop;
    }
  }
}

// The rasteriser reads beyond the end of a gradient that has a single stop. It gives a shape the stops that its
// gradients have when the shape is read, and its reading of the drawing is followed here: a tag runs from "<" to ">",
// its name ends at a space, and a stop belongs to the gradient that began last, wherever it stands.
void CheckGradients(std::string_view svg, const DataNode& entry) {
  constexpr std::string_view Spaces = " \t\n\v\f\r";
  constexpr std::string_view Shapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  std::vector<int> stops;  // of each gradient so far
  const auto check = [&] {
    if (std::ranges::find(stops, 1) != stops.end())
      entry["file"].Fail(fmt::format("{} has a gradient of one stop, which cannot be drawn", entry["file"].Text()));
  };
  for (auto open = svg.find('<'); open != std::string_view::npos; open = svg.find('<', open)) {
    const auto close = svg.find('>', open);
    if (close == std::string_view::npos) break;
    std::string_view tag = svg.substr(open + 1, close - open - 1);
    tag.remove_prefix(std::min(tag.find_first_not_of(Spaces), tag.size()));
    const std::string_view name = tag.substr(0, tag.find_first_of(Spaces));
    if (name == "linearGradient" || name == "radialGradient") {
      stops.push_back(0);
    } else if (name == "stop" && !stops.empty()) {
      ++stops.back();
    } else if (std::ranges::find(Shapes, name) != std::end(Shapes)) {
      check();
    }
    open = close;
  }
  check();
}

Sprite::Border ReadBorder(const DataNode& node, engine::Vec2 size) {
  const std::vector<DataNode> sides = node.IsArray() ? node.Elements() : std::vector<DataNode>(4, node);
  if (sides.size() != 4) node.Fail("expected a number or [left, top, right, bottom]");
  const Sprite::Border border{
      .left = sides[0].Float(0), .bottom = sides[3].Float(0), .right = sides[2].Float(0), .top = sides[1].Float(0)};
  if (border.left + border.right >= size.x || border.top + border.bottom >= size.y) {
    node.Fail("leaves nothing to stretch");
  }
  return border;
}

Sprite ReadSprite(const std::filesystem::path& folder, const DataNode& entry, const Resources& resources) {
  entry.AllowOnly({"file", "colors", "variant", "border"});
  Sprite sprite;
  sprite.svg = ReadTextFile(folder / entry["file"].Text());
  sprite.size = {ReadLength(sprite.svg, "width", entry), ReadLength(sprite.svg, "height", entry)};
  CheckNumbers(sprite.svg, entry);
  sprite.svg = ResolveColors(sprite.svg, entry, resources);
  sprite.svg = ResolveVariants(sprite.svg, entry);
  sprite.svg = ResolvePlacedSprites(sprite.svg, entry, resources);
  CheckNumbers(sprite.svg, entry);  // with the sprites that it places
  CheckGradients(sprite.svg, entry);
  if (entry.Has("border")) sprite.border = ReadBorder(entry["border"], sprite.size);
  return sprite;
}

}  // namespace

void LoadPalette(const std::filesystem::path& assets, Resources& resources) {
  for (const auto& [name, color] : DataNode::Read(assets / "data" / "palette.json").Members()) {
    resources.Add(name, ParseColor(color));
  }
}

void LoadSprites(const std::filesystem::path& assets, Resources& resources) {
  const std::filesystem::path folder = assets / "sprites";
  for (const auto& [name, entry] : DataNode::Read(folder / "sprites.json").Members()) {
    Sprite sprite = ReadSprite(folder, entry, resources);
    sprite.name = name;
    resources.Add(name, std::move(sprite));
  }
}

}  // namespace content

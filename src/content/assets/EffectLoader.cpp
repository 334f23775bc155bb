// Reads assets/effects; the README there describes the format.
#include <array>
#include <map>

#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "engine/graphics/ParticleEffect.h"

namespace content {
namespace {

using engine::Color;
using engine::ParticleLayer;
using engine::Vec3;

constexpr std::string_view PresetsFile = "presets.json";
// The depth starts at 0 and Reuse fails at 8, so a chain may have eight links. A preset that is
// `like` itself is followed eight times and then refused, which ends the recursion.
constexpr int DeepestReuse = 8;
constexpr int MostParticles = 500;  // In one burst, or in one second.

// In the order of their enums.
constexpr std::array<std::string_view, 6> ShapeNames{"sphere", "dome", "disc", "ring", "hoop", "box"};
constexpr std::array<std::string_view, 3> FacingNames{"camera", "ground", "along"};

engine::Vec3 ReadDirection(const DataNode& node) {
  const engine::Vec3 direction = engine::Normalized(node.Vector3());
  if (direction == engine::Vec3(0)) node.Fail("a direction cannot be [0, 0, 0]");
  return direction;
}

// A plain 2 becomes {2, 2} and [1, 3] becomes {1, 3}. The first number is the lower limit of the
// second, so [3, 1] is refused.
ParticleLayer::Range ReadRange(const DataNode& node, float lowest = -1e6f) {
  if (!node.IsArray()) return {node.Float(lowest), node.Float(lowest)};
  const std::vector<DataNode> ends = node.Elements();
  if (ends.size() != 2) node.Fail("expected a number or [min, max]");
  const float min = ends[0].Float(lowest);
  return {min, ends[1].Float(min)};
}

// A single value stands for a list of one.
template <class Read>
auto ReadList(const DataNode& node, Read read) {
  std::vector<decltype(read(node))> values;
  for (const DataNode& element : node.IsArray() ? node.Elements() : std::vector{node}) values.push_back(read(element));
  // Callers can rely on at least one value; [] is what fails here.
  if (values.empty()) node.Fail("expected at least one value");
  return values;
}

class EffectReader {
 public:
  // Nothing but the names is looked at yet. The files are all gathered before a layer is read, so
  // an effect can include one from a file that comes later, and a preset can be used from any
  // file. The stored nodes keep their documents alive.
  EffectReader(const std::filesystem::path& folder, const engine::Resources& resources) : _resources(resources) {
    for (const std::filesystem::path& file : ListFiles(folder, ".json")) {
      for (const auto& [name, node] : DataNode::Read(file).Members()) {
        if (file.filename() == PresetsFile) {
          _presets.emplace(name, node);
        } else {
          // The member "spark" of hit.json is named "hit/spark"; a subfolder is no part of the
          // name. emplace leaves a name that is already taken as it is.
          _effects.emplace(file.stem().string() + "/" + name, node);
        }
      }
    }
  }

  std::vector<engine::ParticleEffect> ReadAll() const {
    std::vector<engine::ParticleEffect> effects;
    for (const auto& [name, node] : _effects) effects.push_back({name, ReadLayers(node, 0)});
    return effects;
  }

 private:
  using Recipes = std::map<std::string, DataNode>;

  static const DataNode& Reuse(const Recipes& recipes, const DataNode& name, int depth) {
    const auto found = recipes.find(name.Text());
    if (found == recipes.end()) name.Fail("nothing is named " + name.Text());
    if (depth >= DeepestReuse) name.Fail(name.Text() + " is made of itself");
    return found->second;
  }

  // Includes are flattened into one list, with scales multiplied on the way out: an effect
  // included at 0.5 inside one included at 2 ends at 1 times its own scale.
  std::vector<ParticleLayer> ReadLayers(const DataNode& effect, int depth) const {
    std::vector<ParticleLayer> layers;
    for (const DataNode& entry : effect.Elements()) {
      if (entry.Has("include")) {
        entry.AllowOnly({"include", "scale"});
        for (ParticleLayer& layer : ReadLayers(Reuse(_effects, entry["include"], depth), depth + 1)) {
          layer.scale *= entry.FloatOr("scale", 1);
          layers.push_back(std::move(layer));
        }
      } else {
        layers.push_back(ReadLayer(entry, 0));
        // Checked on the finished layer, since a preset may leave the sprite to the layer that
        // uses it, and a `held` from a preset can meet a `rate` from the entry.
        if (layers.back().sprite == nullptr) entry.Fail("a layer needs a sprite");
        if (layers.back().held && layers.back().rate > 0) entry.Fail("a held layer cannot have a rate");
      }
    }
    return layers;
  }

  ParticleLayer ReadLayer(const DataNode& node, int depth) const {
    ParticleLayer layer;
    // The preset is read first wherever `like` stands among the fields, so that the layer's own
    // fields win. Each replaces the preset's value whole: a list of colours is not added to the
    // preset's.
    if (node.Has("like")) layer = ReadLayer(Reuse(_presets, node["like"], depth), depth + 1);
    for (const auto& [key, value] : node.Members()) {
      if (key == "like") continue;
      if (!ReadBirth(key, value, layer) && !ReadMotion(key, value, layer) && !ReadLook(key, value, layer)) {
        value.Fail("not a field of a layer");
      }
    }
    return layer;
  }

  // Each of these three tells whether the key was one of its own.
  // clang-format off
  static bool ReadBirth(std::string_view key, const DataNode& value, ParticleLayer& layer) {
    // A life is at least 0.01, so it cannot be zero. A single radius must not be negative, while a
    // list of three is read without that limit.
    if (key == "delay") layer.delay = value.Float(0);
    else if (key == "burst") layer.burst = value.Int(0, MostParticles);
    else if (key == "rate") layer.rate = value.Float(0, MostParticles);
    else if (key == "duration") layer.duration = value.Float(0);
    else if (key == "prewarmed") layer.prewarmed = value.Bool();
    else if (key == "held") layer.held = value.Bool();
    else if (key == "life") layer.life = ReadRange(value, 0.01f);
    else if (key == "shape") layer.shape = static_cast<engine::EmissionShape>(value.Choice(ShapeNames));
    else if (key == "radius") layer.extent = value.IsArray() ? value.Vector3() : Vec3(value.Float(0));
    else if (key == "offset") layer.offset = value.Vector3();
    else if (key == "evenlySpaced") layer.evenlySpaced = value.Bool();
    else return false;
    // A bad value has thrown by now, so false can only mean a key that is not handled here.
    return true;
  }

  // `drag` and `sway` start at 0; the other amounts, apart from `spread`, may be negative.
  static bool ReadMotion(std::string_view key, const DataNode& value, ParticleLayer& layer) {
    if (key == "follows") layer.follows = value.Bool();
    else if (key == "speed") layer.speed = ReadRange(value);
    else if (key == "direction") layer.direction = ReadDirection(value);
    else if (key == "spread") layer.spread = value.Float(0, 180);
    else if (key == "lift") layer.lift = ReadRange(value);
    else if (key == "gravity") layer.gravity = value.Float();
    else if (key == "drag") layer.drag = value.Float(0);
    else if (key == "orbit") layer.orbit = value.Float();
    else if (key == "sway") layer.sway = value.Float(0);
    else if (key == "spin") layer.spin = ReadRange(value);
    else if (key == "tumble") layer.tumble = ReadRange(value);
    else return false;
    return true;
  }

  bool ReadLook(std::string_view key, const DataNode& value, ParticleLayer& layer) const {
    // Colours are given by name and copied into the layer: the lambda returns by value, which is
    // also what lets ReadList make a vector of them.
    const auto color = [this](const DataNode& name) { return Named<Color>(name, "colour"); };
    const auto factor = [](const DataNode& number) { return number.Float(0); };
    const auto opacity = [](const DataNode& number) { return number.Float(0, 1); };
    // The layer keeps the address of the sprite in the resources, so these must outlive the
    // effect.
    if (key == "sprite") layer.sprite = &Named<engine::Sprite>(value, "sprite");
    else if (key == "facing") layer.facing = static_cast<engine::Facing>(value.Choice(FacingNames));
    else if (key == "size") layer.size = ReadRange(value, 0);
    else if (key == "aspect") layer.aspect = value.Float(0);
    else if (key == "angle") layer.angle = ReadRange(value);
    else if (key == "additive") layer.additive = value.Float(0, 1);
    else if (key == "color") layer.colors = ReadList(value, color);
    else if (key == "grow") layer.sizeOverLife = ReadList(value, factor);
    else if (key == "alpha") layer.alphaOverLife = ReadList(value, opacity);
    else if (key == "tint") layer.colorOverLife = ReadList(value, color);
    else return false;
    return true;
  }
  // clang-format on

  template <class T>
  const T& Named(const DataNode& name, const std::string& kind) const {
    const T* asset = _resources.Find<T>(name.Text());
    if (asset == nullptr) name.Fail("no " + kind + " is named " + name.Text());
    return *asset;
  }

  const engine::Resources& _resources;
  Recipes _presets;
  Recipes _effects;
};

}  // namespace

// Sprites and colours must be in the resources by now. ReadAll finishes before the first Add, so a
// fault in one file leaves no effect added.
void LoadEffects(const std::filesystem::path& assets, engine::Resources& resources) {
  for (const engine::ParticleEffect& effect : EffectReader(assets / "effects", resources).ReadAll()) {
    resources.Add(effect.name, effect);
  }
}

}  // namespace content

// Reads the synthesis recipes, whose format assets/sounds/README.md describes.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/assets/DataNode.h"
#include "content/assets/Loaders.h"
#include "engine/device/AudioClip.h"

namespace content {
namespace {

using Layer = engine::SoundLayer;
using Instruments = std::map<std::string, Layer>;

// Caps every time that a recipe may give: note starts, attack, hold, decay and glide.
constexpr float LongestTime = 5;  // seconds
// ReadInstrument casts the choice made from these names straight to Layer::Wave, so their order
// has to match its enumerators.
constexpr std::array<std::string_view, 5> WaveNames = {"sine", "triangle", "saw", "square", "noise"};
constexpr std::pair<std::string_view, Layer::Pass> PassNames[] = {
    {"lowpass", Layer::Pass::Low}, {"bandpass", Layer::Pass::Band}, {"highpass", Layer::Pass::High}};

// A missing key leaves `value` as it was, so a field keeps its default or, in ReadInstrument, what
// the used instrument had set.
void ReadOptional(const DataNode& node, std::string_view key, float& value, float min, float max) {
  if (node.Has(key)) value = node[key].Float(min, max);
}

// Callers rely on getting at least one element: ReadNotes takes indices modulo the size, and
// SwellAt subtracts one from it.
std::vector<DataNode> NonEmpty(const DataNode& list) {
  std::vector<DataNode> elements = list.Elements();
  if (elements.empty()) list.Fail("expected at least one element");
  return elements;
}

std::vector<float> ReadNumbers(const DataNode& list, float min, float max) {
  std::vector<float> numbers;
  for (const DataNode& element : NonEmpty(list)) numbers.push_back(element.Float(min, max));
  return numbers;
}

// "A4" is 440 Hz.
float ReadPitch(const DataNode& node) {
  // A letter's index is its distance from C in semitones, and the spaces hold the black keys: C is
  // 0, E 4, F 5, A 9 and B 11.
  constexpr std::string_view Octave = "C D EF G A B";
  const std::string name = node.Text();
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  // The length is tested first, so front() and back() never see an empty name. Past this check the
  // letter is A to G, so the find below succeeds.
  if ((name.size() != 2 && !sharp && !flat) || name.front() < 'A' || name.front() > 'G' || name.back() < '0' ||
      name.back() > '8') {
    node.Fail("expected a note such as C4, F#5 or Bb3");
  }
  const int semitone = static_cast<int>(Octave.find(name.front())) + (sharp ? 1 : 0) - (flat ? 1 : 0);
  // Counted from A4: octaves from 4, semitones from 9. Bb3 has semitone 11 - 1 = 10, which gives
  // 440 * 2^(-1 + 1/12), about 233 Hz. Octaves change at C, so Cb4 has semitone -1 and sounds as
  // B3.
  return 440 * std::exp2(static_cast<float>(name.back() - '4') + static_cast<float>(semitone - 9) / 12);
}

Layer::Partial ReadPartial(const DataNode& node) {
  const std::vector<DataNode> parts = node.Elements();
  if (parts.size() != 3) node.Fail("expected [ratio, gain, share of the decay]");
  return {parts[0].Float(0.1f, 50), parts[1].Float(0, 10), parts[2].Float(0.01f, 1)};
}

Layer::Wobble ReadWobble(const DataNode& node) {
  const std::vector<DataNode> parts = node.Elements();
  if (parts.size() != 2) node.Fail("expected [hertz, depth]");
  return {parts[0].Float(0, 1000), parts[1].Float(0, 1)};
}

// The gain at `progress`, 0 to 1, along evenly spaced points.
float SwellAt(const std::vector<float>& points, float progress) {
  const float position = progress * static_cast<float>(points.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  // At progress 1 the index is already the last, and the clamp keeps `next` inside the list. With
  // points 0, 1, 0.5, a progress of 0.75 gives position 1.5 and so a gain of 0.75.
  const float next = points[std::min(index + 1, points.size() - 1)];
  return std::lerp(points[index], next, position - static_cast<float>(index));
}

std::vector<Layer::Note> ReadNotes(const DataNode& node, Layer::Wave wave) {
  const auto times = node.Has("at") ? ReadNumbers(node["at"], 0, LongestTime) : std::vector{0.0f};
  const auto swell = node.Has("swell") ? ReadNumbers(node["swell"], 0, 10) : std::vector{1.0f};
  std::vector<float> pitches;
  // Noise ignores its pitch: the list stays empty, and the notes keep their default hertz.
  if (wave != Layer::Wave::Noise) {
    for (const DataNode& pitch : NonEmpty(node["pitch"])) pitches.push_back(ReadPitch(pitch));
  }

  // The longer list sets the count and the shorter one repeats: times 0, 0.1, 0.2 with pitches C4,
  // E4 play C4, E4, C4. Several pitches without "at" make a chord at time 0.
  std::vector<Layer::Note> notes(std::max(times.size(), pitches.size()));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    notes[i].time = times[i % times.size()];
    if (!pitches.empty()) notes[i].hertz = pitches[i % pitches.size()];
    // The swell runs over the notes by number, not by time. The first is handled apart because a
    // lone note would divide 0 by 0.
    notes[i].gain = SwellAt(swell, i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(notes.size() - 1));
  }
  return notes;
}

// Everything but the notes: the instrument that `node` uses, if any, with its own fields on top.
Layer ReadInstrument(const DataNode& node, const Instruments& instruments) {
  node.AllowOnly({"use", "wave", "partials", "at", "pitch", "swell", "gain", "attack", "hold", "decay", "bend", "glide",
                  "vibrato", "tremolo", "lowpass", "bandpass", "highpass", "resonance", "drive"});
  Layer layer;
  if (node.Has("use")) {
    // Finds only what is in the map by now, so an instrument can build on another only if
    // LoadSounds has read that one earlier.
    const auto found = instruments.find(node["use"].Text());
    if (found == instruments.end()) node["use"].Fail("no such instrument");
    layer = found->second;
  }

  if (node.Has("wave")) layer.wave = static_cast<Layer::Wave>(node["wave"].Choice(WaveNames));
  if (node.Has("partials")) {
    // A list given here replaces the inherited partials instead of adding to them.
    layer.partials.clear();
    for (const DataNode& partial : NonEmpty(node["partials"])) layer.partials.push_back(ReadPartial(partial));
  }
  ReadOptional(node, "gain", layer.gain, 0, 10);
  // An attack or a decay any shorter would click.
  ReadOptional(node, "attack", layer.attack, 0.0005f, LongestTime);
  ReadOptional(node, "hold", layer.hold, 0, LongestTime);
  ReadOptional(node, "decay", layer.decay, 0.01f, LongestTime);
  ReadOptional(node, "bend", layer.bend, 0.05f, 20);
  ReadOptional(node, "glide", layer.glide, 0.001f, LongestTime);
  if (node.Has("vibrato")) layer.vibrato = ReadWobble(node["vibrato"]);
  if (node.Has("tremolo")) layer.tremolo = ReadWobble(node["tremolo"]);
  // A layer has one filter: if several keys are given, the last in PassNames wins, and with none
  // the inherited filter stays.
  for (const auto& [key, pass] : PassNames) {
    if (!node.Has(key)) continue;
    layer.pass = pass;
    layer.cutoffs = ReadNumbers(node[key], 20, 20000);
  }
  ReadOptional(node, "resonance", layer.resonance, 0.1f, 50);
  ReadOptional(node, "drive", layer.drive, 0, 20);
  return layer;
}

engine::AudioClip ReadClip(const std::string& name, const DataNode& node, const Instruments& instruments) {
  node.AllowOnly({"layers", "level", "room", "variation", "priority", "repeat"});
  engine::AudioClip clip;
  clip.name = name;
  ReadOptional(node, "level", clip.level, -40, 10);
  ReadOptional(node, "room", clip.room, 0, 1);
  ReadOptional(node, "variation", clip.variation, 0, 12);
  clip.priority = node.BoolOr("priority", false);
  ReadOptional(node, "repeat", clip.repeat, -40, 0);
  for (const DataNode& layerNode : NonEmpty(node["layers"])) {
    Layer& layer = clip.layers.emplace_back(ReadInstrument(layerNode, instruments));
    // Has to follow ReadInstrument, since the wave, perhaps inherited, decides whether pitches are
    // read. The reference is used up before the next emplace_back can move the layers.
    layer.notes = ReadNotes(layerNode, layer.wave);
  }
  return clip;
}

}  // namespace

void LoadSounds(const std::filesystem::path& assets, engine::Resources& resources) {
  Instruments instruments;
  // Instruments come first because the clips look them up. Layers copy what they use, so the map
  // can go when loading ends.
  for (const auto& [name, node] : DataNode::Read(assets / "sounds/instruments.json").Members()) {
    instruments.emplace(name, ReadInstrument(node, instruments));
  }
  for (const auto& file : ListFiles(assets / "sounds/clips", ".json")) {
    for (const auto& [name, node] : DataNode::Read(file).Members()) {
      if (resources.Find<engine::AudioClip>(name) != nullptr) node.Fail("another file has a clip of this path");
      resources.Add(name, ReadClip(name, node, instruments));
    }
  }
}

}  // namespace content

/*
 * Computes the transform, shade and mirroring of each copy of a node. ReadCopies multiplies three
 * layers: the node's own turn and scale, then its place with any jitter, then the turn or
 * reflection about the origin. Random numbers come from the caller's generator in loop order, so
 * reordering the loops or the draws changes the variation.
 */
#include "content/assets/ShapeCopies.h"

#include "content/assets/DataNode.h"
#include "engine/core/Random.h"

namespace content {
namespace {

using engine::Compose;
using engine::Euler;
using engine::Mat4;
using engine::Vec3;

constexpr int MostRepeats = 64;

struct Place {
  Vec3 position{0};
  float yaw = 0;
  float scale = 1;
};

// How far each copy may stray, either way; `keep` is the chance that it exists at all.
struct Jitter {
  Vec3 position{0};
  float yaw = 0;
  float scale = 0;
  float shade = 0;
  float keep = 1;
};

// A single number fills all three axes: "scale": 2 becomes (2, 2, 2).
Vec3 VectorOr(const DataNode& node, std::string_view key, Vec3 fallback) {
  if (!node.Has(key)) return fallback;
  const DataNode value = node[key];
  return value.IsNumber() ? Vec3(value.Float()) : value.Vector3();
}

Jitter ReadJitter(const DataNode& node) {
  node.AllowOnly({"at", "turn", "scale", "shade", "keep"});
  return {VectorOr(node, "at", Vec3(0)), node.FloatOr("turn", 0), node.FloatOr("scale", 0), node.FloatOr("shade", 0),
          node.FloatOr("keep", 1)};
}

std::vector<Place> ReadList(const DataNode& list) {
  std::vector<Place> places;
  for (const DataNode& entry : list.Elements()) {
    const std::vector<DataNode> numbers = entry.Elements();
    if (numbers.size() < 2 || numbers.size() > 4) entry.Fail("expected x and z, then perhaps a turn and a scale");
    // The height stays 0: [3, -2, 45] stands at x 3 and z -2, turned by 45, at scale 1.
    places.push_back({{numbers[0].Float(), 0, numbers[1].Float()},
                      numbers.size() > 2 ? numbers[2].Float() : 0,
                      numbers.size() > 3 ? numbers[3].Float() : 1});
  }
  return places;
}

std::vector<Place> ReadLattice(const DataNode& node) {
  const glm::ivec3 count{node["count"].Vector3()};
  for (int axis = 0; axis < 3; ++axis) {
    if (count[axis] < 1 || count[axis] > MostRepeats) node["count"].Fail("a count is out of range");
  }
  // The check on each axis comes first and keeps this product small enough for an int.
  if (count.x * count.y * count.z > MostRepeats * MostRepeats) node["count"].Fail("makes too many copies");
  const Vec3 step = node["step"].Vector3();
  std::vector<Place> places;
  for (int i = 0; i < count.x * count.y * count.z; ++i) {
    const Vec3 cell(i % count.x, i / count.x % count.y, i / (count.x * count.y));
    // Centres the lattice on the origin. With count (3, 1, 2) and step 2, copy 4 is cell (1, 0,
    // 1); less (1, 0, 0.5) and times the step, it lands at (0, 0, 1).
    places.push_back({(cell - Vec3(count - 1) / 2.f) * step});
  }
  return places;
}

// A list of places wins over a lattice; with neither, one default place yields a single copy.
std::vector<Place> ReadPlaces(const DataNode& node) {
  if (node.Has("places")) return ReadList(node["places"]);
  if (node.Has("count")) return ReadLattice(node);
  return {Place{}};
}

}  // namespace

std::vector<ShapeCopy> ReadCopies(const DataNode& node, engine::Random& random) {
  const Vec3 at = VectorOr(node, "at", Vec3(0));
  const engine::Quat turn = Euler(VectorOr(node, "turn", Vec3(0)));
  // The third column is the z axis after the turn, so "out" pushes the shape the way it faces, by
  // a distance that its scale does not alter.
  const Vec3 out = Compose(Vec3(0), turn, Vec3(1))[2] * node.FloatOr("out", 0);
  const Mat4 own = Compose(out, turn, VectorOr(node, "scale", Vec3(1)));
  const std::vector<Place> places = ReadPlaces(node);
  const Jitter jitter = node.Has("jitter") ? ReadJitter(node["jitter"]) : Jitter{};
  const int around = node.Has("around") ? node["around"].Int(1, MostRepeats) : 1;
  const int halves = node.BoolOr("mirror", false) ? 2 : 1;
  // Draws only for a node that asks, so that editing the others does not reshuffle the scenery.
  const auto stray = [&](float reach) { return reach == 0 ? 0 : random.Range(-reach, reach); };

  std::vector<ShapeCopy> copies;
  for (int i = 0; i < around * halves; ++i) {
    const bool mirrored = i >= around;
    const float angle = 360.f * static_cast<float>(i) / static_cast<float>(around);
    // The second half of the loop reflects the first. With around = 3, copy 4 has an angle of 480
    // and is turned by -480, the same as -120, which makes it the mirror image of copy 1 at 120.
    const Mat4 frame = Compose(Vec3(0), Euler({0, mirrored ? -angle : angle, 0}), {mirrored ? -1 : 1, 1, 1});
    for (const Place& place : places) {
      // A dropped copy draws nothing further, and a keep of 1 does not draw at all.
      if (jitter.keep < 1 && random.NextFloat() >= jitter.keep) continue;
      // Braces fix the order of the draws as x, y, z; parentheses would leave it open.
      const Vec3 offset{stray(jitter.position.x), stray(jitter.position.y), stray(jitter.position.z)};
      const float yaw = place.yaw + stray(jitter.yaw);
      // The stray is a fraction: scale 2 with a jitter of 0.1 ranges from 1.8 to 2.2.
      const float scale = place.scale * (1 + stray(jitter.scale));
      // Since the frame turns this position too, "at" sets the radius of a ring: (0, 0, 3) puts
      // the copies 3 from the centre.
      const Mat4 stand = Compose(at + place.position + offset, Euler({0, yaw, 0}), Vec3(scale));
      copies.push_back({frame * stand * own, 1 + stray(jitter.shade), mirrored});
    }
  }
  return copies;
}

}  // namespace content

/*
 * Gathers a model's bones and clips, starting from the skeletons it builds on. AddSkeleton follows
 * the "skeleton" references to the deepest one and adds bones and clips on the way back, and
 * ReadSkeleton then scales the result once. Bones are known by their index in the model, so their
 * order must not change after a parent, track or shape has looked one up.
 */
#include "content/assets/SkeletonReader.h"

#include <algorithm>

#include "content/assets/ModelLibrary.h"
#include "engine/graphics/Model.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::AnimationKey;
using engine::Model;

int BoneNamed(const std::string& name, const DataNode& where, const Model& model) {
  const auto found = std::ranges::find(model.bones, name, &engine::Bone::name);
  if (found == model.bones.end()) where.Fail("no such bone");
  return static_cast<int>(found - model.bones.begin());
}

std::vector<AnimationKey> ReadKeys(const DataNode& track, std::string_view channel, float duration) {
  std::vector<AnimationKey> keys;
  if (!track.Has(channel)) return keys;
  for (const DataNode& entry : track[channel].Elements()) {
    const std::vector<DataNode> numbers = entry.Elements();
    if (numbers.size() != 4) entry.Fail("expected a time and three numbers");
    // Times may repeat but not go back: after a key at 0.5 in a clip of length 1, the next must
    // lie between 0.5 and 1.
    const float earliest = keys.empty() ? 0 : keys.back().time;
    keys.push_back(
        {numbers[0].Float(earliest, duration), {numbers[1].Float(), numbers[2].Float(), numbers[3].Float()}});
  }
  return keys;
}

AnimationClip ReadClip(const std::string& name, const DataNode& node, const Model& model) {
  node.AllowOnly({"duration", "loops", "tracks"});
  // The duration is read before the tracks because it limits their key times.
  AnimationClip clip{name, node["duration"].Float(0), node.BoolOr("loops", false)};
  for (const auto& [bone, track] : node["tracks"].Members()) {
    track.AllowOnly({"move", "turn", "scale"});
    clip.tracks.push_back({BoneNamed(bone, track, model), ReadKeys(track, "move", clip.duration),
                           ReadKeys(track, "turn", clip.duration), ReadKeys(track, "scale", clip.duration)});
  }
  return clip;
}

void AddSkeleton(const DataNode& definition, const ModelLibrary& library, Model& model, int depth) {
  // The base goes in first, so that bones here can name its bones as parents and clips here can
  // replace its clips.
  if (definition.Has("skeleton")) AddSkeleton(library.Follow(definition["skeleton"], depth), library, model, depth + 1);
  if (definition.Has("bones")) {
    for (const DataNode& bone : definition["bones"].Elements()) {
      if (model.bones.size() == engine::MaxBones) bone.Fail("too many bones");
      // The parent is looked up before the bone is added, so it must stand earlier in the list and
      // no bone can be its own parent.
      model.bones.push_back({bone["name"].Text(), ReadBone(bone["parent"], model), bone["pivot"].Vector3()});
    }
  }
  if (definition.Has("clips")) {
    for (const auto& [name, clip] : definition["clips"].Members()) {
      // The old clip goes entirely; its tracks are not merged into the new one.
      std::erase_if(model.clips, [&wanted = name](const AnimationClip& known) { return known.name == wanted; });
      model.clips.push_back(ReadClip(name, clip, model));
    }
  }
}

void Enlarge(Model& model, float scale) {
  for (engine::Bone& bone : model.bones) bone.pivot *= scale;
  for (AnimationClip& clip : model.clips) {
    for (engine::BoneTrack& track : clip.tracks) {
      // Only "move" keys are lengths; turns and scale factors hold at any size.
      for (AnimationKey& key : track.move) key.value *= scale;
    }
  }
}

}  // namespace

void ReadSkeleton(const DataNode& definition, const ModelLibrary& library, Model& model) {
  AddSkeleton(definition, library, model, 0);
  // Applies the outermost definition's scale to inherited bones too: at scale 2 a pivot of (0, 1,
  // 0) becomes (0, 2, 0). ReadCopies applies the same field to the shapes, which keeps them on
  // their joints.
  if (model.bones.size() > 1) Enlarge(model, definition.FloatOr("scale", 1));
}

int ReadBone(const DataNode& name, const Model& model) { return BoneNamed(name.Text(), name, model); }

}  // namespace content

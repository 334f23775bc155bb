/*
 * Turns clips of keyed bone motion into one matrix for each bone. Sample reads one or two clip
 * moments into poses, blends them bone by bone, then walks the bones in order and multiplies each
 * onto its parent's matrix. Nothing is kept between calls.
 */
#include "engine/graphics/Model.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct BonePose {
  Vec3 move{0};
  Vec3 turn{0};
  Vec3 scale{1};
};
using Pose = std::array<BonePose, MaxBones>;

// Keys must be sorted by time; outside their span the nearest end value holds. Once two keys share
// a time the later one wins, so the two times given to smoothstep differ. With keys at 0 and 2 s,
// 0.5 s gives a share of about 0.156.
Vec3 ValueAt(const std::vector<AnimationKey>& keys, float time, Vec3 rest) {
  if (keys.empty()) return rest;
  const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
  if (next == keys.begin()) return next->value;
  const AnimationKey& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return glm::mix(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

Pose PoseAt(ClipTime moment) {
  Pose pose;
  const AnimationClip* clip = moment.clip;
  if (!clip) return pose;
  // The modulo divides by the duration, so a zero one must not wrap.
  const bool wraps = clip->loops && clip->duration > 0;
  const float time = wraps ? glm::mod(moment.time, clip->duration) : moment.time;
  for (const BoneTrack& track : clip->tracks) {
    pose[track.bone] = {ValueAt(track.move, time, Vec3(0)), ValueAt(track.turn, time, Vec3(0)),
                        ValueAt(track.scale, time, Vec3(1))};
  }
  return pose;
}

BonePose Mix(const BonePose& a, const BonePose& b, float share) {
  return {glm::mix(a.move, b.move, share), glm::mix(a.turn, b.turn, share), glm::mix(a.scale, b.scale, share)};
}

Mat4 AboutPivot(const BonePose& pose, Vec3 pivot) {
  Mat4 matrix = Compose(Vec3(0), Euler(pose.turn), pose.scale);
  // The translation is chosen so that the pivot lands on pivot + move, whatever the turn and
  // scale.
  matrix[3] = Vec4(pivot + pose.move - Vec3(matrix * Vec4(pivot, 0)), 1);
  return matrix;
}

}  // namespace

const AnimationClip* Model::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

BoneMatrices Model::Sample(ClipTime current, ClipTime previous, float previousWeight) const {
  Pose pose = PoseAt(current);
  if (previousWeight > 0) {
    const Pose other = PoseAt(previous);
    for (std::size_t i = 0; i < bones.size(); ++i) pose[i] = Mix(pose[i], other[i], previousWeight);
  }
  BoneMatrices matrices;
  matrices.fill(Mat4(1));
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Mat4 local = AboutPivot(pose[i], bones[i].pivot);
    // A parent must come before its children in the list, as its finished matrix is read here.
    matrices[i] = bones[i].parent < 0 ? local : matrices[bones[i].parent] * local;
  }
  return matrices;
}

}  // namespace engine

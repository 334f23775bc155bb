// Plays one note of a layer: oscillators or noise, then the filter, the drive and the envelope.
#pragma once

#include <random>
#include <vector>

#include "engine/device/AudioClip.h"

namespace platform {

// The note's samples, without the silence before it. Their peak is the layer's gain times the
// note's, whatever the filter took away, so that a recipe's gains mean what they say.
std::vector<float> RenderNote(const engine::SoundLayer& layer, const engine::SoundLayer::Note& note,
                              std::minstd_rand& noise);

}  // namespace platform

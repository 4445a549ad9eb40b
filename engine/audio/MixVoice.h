#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/StereoGain.h"

namespace engine {

class AudioClip;

// One sound as the mixer plays it: a clip, where in it, how fast, how loud. The main thread writes these
// once a frame; the device's thread reads them and moves `cursor` along.
struct MixVoice {
    std::uint64_t id = 0;  // the same for as long as the voice plays on without a jump
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0;  // position in frames of the clip's mix data
    double step = 1;    // frames per output frame: the pitch
    bool loop = false;
    bool ended = false;  // a voice that does not loop ran past its end
    StereoGain gain;
};

}  // namespace engine

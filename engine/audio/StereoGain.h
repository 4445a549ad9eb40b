#pragma once

namespace engine {

// The linear gains a voice is heard with on the left and right speaker.
struct StereoGain {
    float left = 0.f;
    float right = 0.f;
    bool operator==(const StereoGain&) const = default;
};

}  // namespace engine

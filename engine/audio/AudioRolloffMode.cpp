#include "engine/audio/AudioRolloffMode.h"

#include <algorithm>

#include "engine/resources/TypeRegistry.h"

namespace engine {

float RolloffAttenuation(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    const float near = std::max(minDistance, 0.f);
    // A far limit inside the near one would divide by zero below; the near limit wins.
    const float far = std::max(maxDistance, near);
    if (distance <= near) return 1.f;
    switch (mode) {
        case AudioRolloffMode::Logarithmic:
            return near / std::min(distance, far);
        case AudioRolloffMode::Linear:
            if (distance >= far) return 0.f;
            return 1.f - (distance - near) / (far - near);
    }
    return 1.f;
}

void RegisterAudioRolloffMode() {
    TypeRegistry::Enum<AudioRolloffMode>("AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                              {"Linear", AudioRolloffMode::Linear}});
}

}  // namespace engine

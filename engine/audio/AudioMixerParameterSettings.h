#pragma once
#include <string>

namespace engine {

// A volume the game sets by name ("SfxVolume"): the volume of one group, in dB.
struct AudioMixerParameterSettings {
    static void RegisterType();

    std::string name;
    std::string group;
};

}  // namespace engine

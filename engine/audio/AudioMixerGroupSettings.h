#pragma once
#include <string>

namespace engine {

// One group of a mixer as authored. The first group is the root ("Master"); every other one names a
// group declared before it as its parent, so the groups always form a tree.
struct AudioMixerGroupSettings {
    static void RegisterType();

    std::string name;
    std::string parent;  // empty for the root
    float volume = 0;    // dB at start
};

}  // namespace engine

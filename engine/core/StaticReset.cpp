#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

static std::vector<std::function<void()>>& Resets() {
    // Never destroyed: statics that register may outlive any ordering of static destructors.
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}

void StaticReset::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::ResetAll() {
    auto& resets = Resets();
    for (size_t i = 0; i < resets.size(); ++i)
        resets[i]();
}

}  // namespace engine

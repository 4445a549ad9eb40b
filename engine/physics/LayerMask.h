#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of physics layers, one bit per layer (0..31). Layers have names in one small table: the engine's
// own ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and the names the game
// registers when it starts ("Player", "Ground", ...). The table is reset when the engine shuts down.
struct LayerMask {
    static constexpr int LayerCount = 32;

    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr LayerMask(int bits) : value(static_cast<uint32_t>(bits)) {}
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && ((value >> layer) & 1u) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;

    // Names a layer. Refused, with an error, for a layer outside 0..31, an engine layer, an empty name
    // or a name that another layer already has. Naming a layer again with its own name is allowed.
    static bool SetLayerName(int layer, std::string_view name);
    // The layer with this name, -1 when none has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when it has none.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; an unknown name is reported and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine

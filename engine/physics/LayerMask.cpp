/*
 * Keeps the table of layer names and turns names into layer numbers and masks. The table starts
 * with the engine's names, and SetLayerName adds the game's while keeping each name unique, so a
 * lookup has one answer. GetMask relies on NameToLayer, so names must be registered before masks
 * are built from them.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::LayerCount>;

// Slots left out here, such as 3, hold empty strings, which mean an unnamed layer.
NameTable EngineLayers() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Must list the same slots that EngineLayers fills, or an engine name could be replaced.
bool IsEngineLayer(int layer) {
    return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

Static<NameTable>& Names() {
    static Static<NameTable> names{EngineLayers()};
    return names;
}

}  // namespace

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Error(
            fmt::format("Physics layer {} for '{}' is outside 0..31; pick a free layer number", layer, name));
        return false;
    }
    if (name.empty()) {
        Log::Error(fmt::format("Physics layer {} was given an empty name; layers need a name to be found by",
                               layer));
        return false;
    }
    NameTable& names = *Names();
    // Comes before the engine-layer check, so naming layer 0 "Default" again succeeds.
    if (names[layer] == name) return true;
    if (IsEngineLayer(layer)) {
        Log::Error(fmt::format(
            "Physics layer {} is the engine's '{}' and cannot be renamed '{}'; pick another layer", layer,
            names[layer], name));
        return false;
    }
    if (const int existing = NameToLayer(name); existing >= 0) {
        Log::Error(fmt::format("Physics layer name '{}' is taken by layer {}; layer {} keeps its name", name,
                               existing, layer));
        return false;
    }
    names[layer] = std::string(name);
    return true;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const NameTable& names = *Names();
    for (int layer = 0; layer < LayerCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    // The view points into the table, so renaming the layer can leave it dangling.
    return (*Names())[layer];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error(
                fmt::format("Unknown physics layer '{}' left out of a mask; register it with "
                            "LayerMask::SetLayerName",
                            name));
            continue;
        }
        // Layers 0 and 2 give bits 1 and 4, a mask of 5.
        mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace engine

/*
 * Converts loop types to names and back. LoopTypeFromName compares against LoopTypeName's own
 * output, so each spelling exists once.
 */
#include "engine/tween/LoopType.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

std::string_view LoopTypeName(LoopType type) {
    switch (type) {
        case LoopType::Restart:
            return "Restart";
        case LoopType::Yoyo:
            return "Yoyo";
        case LoopType::Incremental:
            return "Incremental";
    }
    return "Restart";
}

std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    // A new loop type must join this list too, or its name will not be found.
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental})
        if (LoopTypeName(type) == name) return type;
    return std::nullopt;
}

void RegisterLoopType() {
    TypeRegistry::Enum("LoopType", LoopType::Incremental, &LoopTypeName);
}

}  // namespace engine

/*
 * Registers the names by which the type registry knows the nine text anchors.
 */
#include "engine/render/TextAnchor.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterTextAnchor() {
    // Names are paired with values one by one, but the enum's own order matters: HorizontalOf and
    // VerticalOf compute from it. MiddleRight is 5, giving 5 % 3 − 1 = 1 and 1 − 5 / 3 = 0.
    TypeRegistry::Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                  {"UpperRight", TextAnchor::UpperRight},
                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                  {"LowerRight", TextAnchor::LowerRight}});
}

}  // namespace engine

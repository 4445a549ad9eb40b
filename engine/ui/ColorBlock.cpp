/*
 * Registers the tints, their multiplier and the fade time as a plain struct rather than a
 * component, each under the same name as its member.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void ColorBlock::RegisterType() {
    TypeRegistry::Struct<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

}  // namespace engine

/*
 * Registers the three font styles by name with the type registry as one enum.
 */
#include "engine/render/FontStyle.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterFontStyle() {
    TypeRegistry::Enum<FontStyle>(
        "FontStyle", {{"Regular", FontStyle::Regular}, {"Bold", FontStyle::Bold}, {"Icon", FontStyle::Icon}});
}

}  // namespace engine

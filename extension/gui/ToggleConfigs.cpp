/*
 * Describes ToggleConfigs to the type registry as a plain struct, so the "configs" list of a
 * toggle button can hold its entries. The quoted names are separate from the members they point
 * at: renaming a member leaves them unchanged.
 */
#include "extension/gui/ToggleConfigs.h"

#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VornExtension::GUI {

void ToggleConfigs::RegisterType() {
    engine::TypeRegistry::Struct<ToggleConfigs>("ToggleConfigs")
        .Field("MainImage", &ToggleConfigs::MainImage)
        .Field("SetNativeSize", &ToggleConfigs::SetNativeSize)
        .Field("DisableSprite", &ToggleConfigs::DisableSprite)
        .Field("ActiveSprite", &ToggleConfigs::ActiveSprite)
        .Field("TitleText", &ToggleConfigs::TitleText)
        .Field("DisableTitle", &ToggleConfigs::DisableTitle)
        .Field("ActiveTitle", &ToggleConfigs::ActiveTitle);
}

}  // namespace VornExtension::GUI

/*
 * Ties the names of a theme's fog colour and two materials to the members that hold them, under
 * one asset type.
 */
#include "game/flow/ThemeConfig.h"

#include "engine/render/Material.h"
#include "engine/resources/TypeRegistry.h"

void ThemeConfig::RegisterType() {
    engine::TypeRegistry::Asset<ThemeConfig>("ThemeConfig")
        .Field("FogColor", &ThemeConfig::FogColor)
        .Field("SkyboxMaterial", &ThemeConfig::SkyboxMaterial)
        .Field("GroundMaterial", &ThemeConfig::GroundMaterial);
}

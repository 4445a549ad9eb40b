#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"

namespace engine {
class Material;
}

// The look of a world: fog colour, sky and ground materials.
class ThemeConfig : public engine::DataAsset {
  public:
    static void RegisterType();

    engine::Color FogColor;
    std::shared_ptr<engine::Material> SkyboxMaterial;
    std::shared_ptr<engine::Material> GroundMaterial;
};

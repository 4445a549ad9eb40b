/*
 * Registers the sprite type with its fields, and the loader that turns PNG files into sprites.
 */
#include "engine/render/Sprite.h"

#include "engine/render/internal/PngLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void Sprite::RegisterType() {
    TypeRegistry::Asset<Sprite>("Sprite")
        .Base<Texture>()
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("pivot", &Sprite::pivot);
    // Handed over as the base asset type, since the loader table is not sprite-specific.
    Resources::RegisterLoader(".png", [](const std::filesystem::path& file, const std::string& path) {
        return std::shared_ptr<DataAsset>(LoadPng(file, path));
    });
}

}  // namespace engine

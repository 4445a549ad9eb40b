/*
 * Keeps a picture's pixels on the CPU beside an owned GPU record, and registers the texture types.
 * Changes of pixels go through SetPixels, which raises the version that tells the GPU copy it is
 * out of date.
 */
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/StaticReset.h"
#include "engine/render/internal/GpuTexture.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

Texture::Texture() : gpu_(std::make_unique<GpuTexture>()) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) : Texture() {
    SetPixels(width, height, std::move(rgba));
}

// Defined here because the header only declares GpuTexture, and unique_ptr needs the full type to
// delete it.
Texture::~Texture() = default;

// Takes over the bytes and replaces size and pixels together, so the three always agree. A 0×0
// picture with no bytes is accepted.
void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    ENGINE_ASSERT(
        width >= 0 && height >= 0 && rgba.size() == static_cast<size_t>(width) * height * 4,
        fmt::format("a {}x{} texture is given {} bytes; RGBA takes 4 a pixel", width, height, rgba.size()));
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    ENGINE_ASSERT(x >= 0 && y >= 0 && x < width_ && y < height_,
                  fmt::format("texel ({}, {}) is read outside a {}x{} texture", x, y, width_, height_));
    // Rows are stored one after another: in a texture 4 wide, (1, 2) starts at byte (2 × 4 + 1) ×
    // 4 = 36. Widening to size_t first keeps large pictures from overflowing int.
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

const std::shared_ptr<Texture>& Texture::White() {
    static Static<std::shared_ptr<Texture>> white;
    // Made on the first call and shared afterwards, so changing its pixels would affect every
    // user.
    if (!*white) white = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    return *white;
}

void RegisterTextureFilter() {
    TypeRegistry::Enum<TextureFilter>(
        "TextureFilter", {{"Point", TextureFilter::Point}, {"Bilinear", TextureFilter::Bilinear}});
}

void RegisterTextureWrap() {
    TypeRegistry::Enum<TextureWrap>("TextureWrap",
                                    {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}});
}

void Texture::RegisterType() {
    // Pictures come from PNG files; these names are for messages and for fields that hold them.
    TypeRegistry::Asset<Texture>("Texture").Field("filter", &Texture::filter).Field("wrap", &Texture::wrap);
}

}  // namespace engine

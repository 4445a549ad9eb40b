#include "engine/ui/internal/RoundedTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Small on purpose: corners of 16 to 48 screen pixels stay close to one texel a pixel, and the textures
// have no mipmaps to keep a larger one smooth when drawn small.
constexpr int kSize = 64;

// A square picture whose alpha is `alpha(distance from the centre in texels)`.
std::shared_ptr<Texture> MakeDisc(const std::function<float(float)>& alpha) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4, 255);
    const float center = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float distance = std::hypot(x + 0.5f - center, y + 0.5f - center);
            rgba[(static_cast<size_t>(y) * kSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(std::clamp(alpha(distance), 0.f, 1.f) * 255.f));
        }
    }
    auto texture = std::make_shared<Texture>(kSize, kSize, std::move(rgba));
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

struct Textures {
    std::shared_ptr<Texture> corner;
    std::shared_ptr<Texture> shadow;
};

Textures& Generated() {
    static Static<Textures> textures;
    return *textures;
}

}  // namespace

const Texture& RoundedCornerTexture() {
    Textures& textures = Generated();
    if (!textures.corner)
        textures.corner = MakeDisc([](float distance) { return kSize * 0.5f - distance + 0.5f; });
    return *textures.corner;
}

const Texture& SoftShadowTexture() {
    Textures& textures = Generated();
    if (!textures.shadow) {
        textures.shadow = MakeDisc([](float distance) {
            // Smooth from full at a fifth of the radius to nothing at the rim, like a blur's falloff.
            const float t = std::clamp((distance / (kSize * 0.5f) - 0.2f) / 0.8f, 0.f, 1.f);
            const float fade = 1.f - t * t * (3.f - 2.f * t);
            return fade * fade;
        });
    }
    return *textures.shadow;
}

}  // namespace engine

/*
 * Keeps one rasterised texture per distinct text and setting, so unchanged text is not drawn again
 * each frame. Find looks an entry up or makes it, and stamps it with the current frame; EndFrame
 * drops entries by that stamp and advances the counter, so it must run once per frame.
 */
#include "engine/render/internal/TextTextureCache.h"

#include <cmath>
#include <functional>

#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Frames a text may go unshown before its texture is freed (a blinking label keeps its texture).
constexpr long long kKeepFrames = 120;
}  // namespace

TextTextureCache& TextTextureCache::Get() {
    static Static<TextTextureCache> cache;
    return *cache;
}

// The wrap width is rounded before both the lookup and the rasterising, so 120.2 and 119.8 share
// an entry. The returned pointer is owned by the cache.
const Texture* TextTextureCache::Find(std::string_view text, int fontSize, FontStyle style, float wrapWidth,
                                      int horizontal, Vector2& pixelSize) {
    const size_t hash = std::hash<std::string_view>{}(text);
    const int wrap = wrapWidth > 0.f ? static_cast<int>(std::lround(wrapWidth)) : 0;
    for (Entry& entry : entries_) {
        // Cheap fields are compared first; the full text settles hash collisions.
        if (entry.hash == hash && entry.fontSize == fontSize && entry.style == style &&
            entry.wrapWidth == wrap && entry.horizontal == horizontal && entry.text == text) {
            entry.lastUsed = frame_;
            pixelSize = entry.size;
            return entry.texture.get();
        }
    }
    FontLibrary::Get().Rasterize(text, style, fontSize, static_cast<float>(wrap), horizontal, raster_);
    std::shared_ptr<Texture> texture;
    if (raster_.width > 0) {
        texture = std::make_shared<Texture>(raster_.width, raster_.height, raster_.rgba);
        texture->wrap = TextureWrap::Clamp;
    }
    const Vector2 size(static_cast<float>(raster_.width), static_cast<float>(raster_.height));
    // Text with no pixels is stored too, with a null texture, so it is not rasterised again.
    entries_.push_back(
        Entry{hash, std::string(text), fontSize, style, wrap, horizontal, texture, size, frame_});
    pixelSize = size;
    return texture.get();
}

void TextTextureCache::EndFrame() {
    // An entry last used in frame 10 survives the end of frame 130 and goes at the end of 131.
    std::erase_if(entries_, [this](const Entry& entry) { return frame_ - entry.lastUsed > kKeepFrames; });
    ++frame_;
}

}  // namespace engine

#pragma once
// Internal to the renderer: text drawn into textures, kept while it is shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/render/internal/FontLibrary.h"

namespace engine {

class Texture;

class TextTextureCache {
  public:
    static TextTextureCache& Get();

    // The texture of the text as FontLibrary::Rasterize draws it, made on first use; null when nothing
    // shows. `pixelSize` is set to the texture's size.
    const Texture* Find(std::string_view text, int fontSize, FontStyle style, float wrapWidth, int horizontal,
                        Vector2& pixelSize);
    // Drops the textures not used for a while; once per frame.
    void EndFrame();

  private:
    struct Entry {
        size_t hash;
        std::string text;
        int fontSize;
        FontStyle style;
        int wrapWidth;
        int horizontal;
        std::shared_ptr<Texture> texture;
        Vector2 size;
        long long lastUsed;
    };

    std::vector<Entry> entries_;
    TextRaster raster_;
    long long frame_ = 0;
};

}  // namespace engine

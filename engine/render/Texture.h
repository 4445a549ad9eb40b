#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"

namespace engine {

struct GpuTexture;

enum class TextureFilter { Point, Bilinear };

void RegisterTextureFilter();

enum class TextureWrap { Repeat, Clamp };

void RegisterTextureWrap();

// An RGBA picture in memory (8 bits per channel, rows from the bottom up, as texture coordinates run).
// Uploaded to the GPU when first drawn, and again after its pixels change.
class Texture : public DataAsset {
  public:
    static void RegisterType();

    Texture();
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    Texture(const Texture&) = delete;
    ~Texture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // width × height × 4 bytes.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // The colour of the pixel at (x, y), counted from the bottom left; asserts the pixel exists.
    Color GetPixel(int x, int y) const;
    // Bumped by every change of the pixels, so the GPU copy knows it is stale.
    unsigned Version() const { return version_; }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;

    // One opaque white pixel: what untextured materials sample.
    static const std::shared_ptr<Texture>& White();

    // The GPU side, kept by the renderer.
    GpuTexture& Gpu() const { return *gpu_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 0;
    std::unique_ptr<GpuTexture> gpu_;
};

}  // namespace engine

#pragma once
// Internal to the renderer: the GL state shared by every pass, alive while the window's context is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/internal/DynamicVertex.h"
#include "engine/render/internal/ShaderProgram.h"

namespace engine {

class Mesh;
class Texture;

class RenderDevice {
  public:
    // Uniform locations of the lit program.
    struct LitUniforms {
        int model, normalMatrix, viewProjection, uvTransform, texture, color, emission, lightDirection,
            lightColor, ambient, cameraPosition, fogColor, fog;
    };
    struct UnlitUniforms {
        int viewProjection, uvTransform, texture, color, cameraPosition, fogColor, fog;
    };
    struct SkyUniforms {
        int inverseViewProjection, top, horizon;
    };

    // Made once the window's context is current and its functions are loaded; null (with `error`) when
    // the shaders do not build.
    static std::unique_ptr<RenderDevice> Create(std::string& error);
    ~RenderDevice();

    // The device of the open window; null when there is none.
    static RenderDevice* Current();
    // Each new device counts as a new GL context: GPU copies made under an older one are stale and are
    // never deleted through the current one.
    static void SetCurrent(RenderDevice* device);

    const ShaderProgram& Lit() const { return lit_; }
    const ShaderProgram& Unlit() const { return unlit_; }
    const ShaderProgram& Sky() const { return sky_; }
    const LitUniforms& LitLocations() const { return litUniforms_; }
    const UnlitUniforms& UnlitLocations() const { return unlitUniforms_; }
    const SkyUniforms& SkyLocations() const { return skyUniforms_; }

    // The GL texture of `texture` (null: white), uploaded when stale.
    unsigned TextureName(const Texture* texture);
    // Binds the vertex array of `mesh`, uploaded when stale; false (reported once per mesh) when the
    // mesh cannot be drawn. `indexCount` is set to what to draw.
    bool BindMesh(const Mesh& mesh, int& indexCount);
    // A soft round dot: particles without a material texture.
    const Texture& ParticleDot() const { return *particleDot_; }

    // Draws triangles of the dynamic vertices with the program bound now.
    void DrawDynamic(const std::vector<DynamicVertex>& vertices);
    // Draws the sky triangle with the sky program bound now.
    void DrawFullScreenTriangle();

    // The back buffer's pixels, RGBA rows from the top down.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba);

  private:
    RenderDevice() = default;
    bool Build(std::string& error);

    ShaderProgram lit_;
    ShaderProgram unlit_;
    ShaderProgram sky_;
    LitUniforms litUniforms_{};
    UnlitUniforms unlitUniforms_{};
    SkyUniforms skyUniforms_{};
    unsigned dynamicArray_ = 0;
    unsigned dynamicBuffer_ = 0;
    size_t dynamicCapacity_ = 0;
    unsigned emptyArray_ = 0;
    std::shared_ptr<Texture> particleDot_;
    std::vector<float> meshScratch_;
};

}  // namespace engine

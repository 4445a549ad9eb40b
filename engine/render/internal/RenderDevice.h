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
struct GpuMesh;

class RenderDevice {
  public:
    // Uniform locations of the lit program.
    struct LitUniforms {
        int model, normalMatrix, viewProjection, uvTransform, texture, color, emission, lightDirection,
            lightColor, ambient, cameraPosition, fogColor, fog, pointCount, pointPosition, pointColor;
    };
    // How many point lights the lit program takes for one object.
    static constexpr int kMaxPointLights = 4;
    struct UnlitUniforms {
        int viewProjection, uvTransform, texture, color, cameraPosition, fogColor, fog, dim;
    };
    struct SkyUniforms {
        int inverseViewProjection, top, horizon;
    };

    // Made once the window's context (OpenGL ES 3.0 when `es`, else desktop GL 3.3) is current and its
    // functions are loaded; null (with `error`) when the shaders do not build.
    static std::unique_ptr<RenderDevice> Create(bool es, std::string& error);
    ~RenderDevice();

    // The device of the open window; null when there is none.
    static RenderDevice* Current();
    // Each new device counts as a new GL context: GPU copies made under an older one are stale and are
    // never deleted through the current one.
    static void SetCurrent(RenderDevice* device);

    // Each program with a texture, or (cheaper) without one: its colours alone draw.
    const ShaderProgram& Lit(bool textured) const { return lit_[textured]; }
    const ShaderProgram& Unlit(bool textured) const { return unlit_[textured]; }
    const ShaderProgram& Sky() const { return sky_; }
    const LitUniforms& LitLocations(bool textured) const { return litUniforms_[textured]; }
    const UnlitUniforms& UnlitLocations(bool textured) const { return unlitUniforms_[textured]; }
    const SkyUniforms& SkyLocations() const { return skyUniforms_; }

    // Forgets what it believes is bound: at the start of a frame, in case anything else touched GL.
    void BeginFrame();
    // Binds the program unless it is bound already.
    void UseProgram(const ShaderProgram& program);
    // Binds the GL texture of `texture` (null: white) to unit 0, uploaded when stale.
    void BindTexture(const Texture* texture);
    // GL names about to be deleted: a name GL hands out again is not bound yet.
    void Forget(unsigned texture, unsigned vertexArray);
    // The GPU copy of `mesh`, uploaded when stale; null (reported once per mesh) when it cannot be drawn.
    const GpuMesh* PrepareMesh(const Mesh& mesh);
    // Binds the vertex array of `mesh`, uploaded when stale; false (reported once per mesh) when the
    // mesh cannot be drawn. `indexCount` is set to what to draw.
    bool BindMesh(const Mesh& mesh, int& indexCount);

    // Where the world is drawn, `width` × `height` pixels: the window itself when that is its size, else
    // an offscreen target of that size (kept until the size changes) that PresentWorld() scales up to the
    // window's `windowWidth` × `windowHeight`. The viewport is set to the target.
    void BeginWorld(int width, int height, int windowWidth, int windowHeight);
    void EndWorld();
    // The world is in the offscreen target and not yet scaled up to the window.
    bool WorldPending() const { return presentPending_; }
    // Scales the world up to the window, turning each colour c into c * keep + add on the way (the UI's
    // window-wide dims); nothing when the world was drawn into the window itself.
    void PresentWorld(float keep = 1.f, const Vector3& add = Vector3(0.f));
    // A soft round dot: particles without a material texture.
    const Texture& ParticleDot() const { return *particleDot_; }

    // Draws `indexCount` indices of the bound mesh.
    void DrawIndexed(int indexCount);
    // Draws triangles of the dynamic vertices with the program bound now.
    void DrawDynamic(const std::vector<DynamicVertex>& vertices);
    // The UI's vertices for the frame, into a buffer of their own in one upload, then drawn a range at a
    // time: software GL finishes every draw queued on a buffer before that buffer is written again, so
    // an upload per UI batch would hold up the rasteriser once a batch.
    void UploadOverlay(const std::vector<DynamicVertex>& vertices);
    // Draws `count` of the uploaded UI vertices from `first` with the program bound now.
    void DrawOverlay(size_t first, size_t count);
    // Draws the sky triangle with the sky program bound now.
    void DrawFullScreenTriangle();

    // The back buffer's pixels, RGBA rows from the top down.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba);

  private:
    RenderDevice() = default;
    bool Build(const char* prelude, std::string& error);
    void BindVertexArray(unsigned name);
    void ReleaseTarget();

    ShaderProgram lit_[2];
    ShaderProgram unlit_[2];
    ShaderProgram sky_;
    ShaderProgram present_[2];  // plain, dimmed
    int presentTexture_[2] = {-1, -1};
    int presentDim_ = -1;
    bool presentPending_ = false;
    LitUniforms litUniforms_[2]{};
    UnlitUniforms unlitUniforms_[2]{};
    SkyUniforms skyUniforms_{};
    // A vertex buffer of DynamicVertex and the vertex array that reads it.
    struct VertexStream {
        unsigned array = 0;
        unsigned buffer = 0;
        size_t capacity = 0;
    };
    static VertexStream MakeStream();
    // One stream for each dynamic draw of a frame, reused the next frame: software GL finishes the draws
    // queued on a buffer before letting it be written, so refilling one buffer would hold up every draw.
    std::vector<VertexStream> dynamicStreams_;
    size_t nextDynamic_ = 0;
    VertexStream overlay_;
    unsigned emptyArray_ = 0;
    std::shared_ptr<Texture> particleDot_;
    std::vector<float> meshScratch_;
    unsigned boundProgram_ = 0;
    unsigned boundTexture_ = 0;
    unsigned boundArray_ = 0;
    // The offscreen world target and the sizes of the pass under way.
    unsigned targetFramebuffer_ = 0;
    unsigned targetColor_ = 0;
    unsigned targetDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    int worldWidth_ = 0, worldHeight_ = 0, windowWidth_ = 0, windowHeight_ = 0;
    bool offscreen_ = false;
};

}  // namespace engine

#pragma once
// Internal to the renderer: draws the world once per enabled camera.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/internal/DynamicVertex.h"

namespace engine {

class Camera;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class RenderDevice;
class RenderSettings;
class SpriteRenderer;
class TextMesh;
class Texture;

class SceneRenderer {
  public:
    void Draw(RenderDevice& device);

  private:
    struct Item {
        Renderer* renderer;
        float depth;  // along the camera's forward axis
    };
    struct View {
        Matrix4 viewProjection;
        Vector3 position;
        Vector3 right;
        Vector3 up;
        Vector3 forward;
    };

    void DrawCamera(RenderDevice& device, const Camera& camera);
    void Clear(RenderDevice& device, const Camera& camera, const RenderSettings& settings,
               const Matrix4& viewProjection);
    void Collect(const Camera& camera, const View& view);
    void UseLit(RenderDevice& device, const View& view, const RenderSettings& settings);
    void UseUnlit(RenderDevice& device, const View& view, const RenderSettings& settings);
    void DrawMesh(RenderDevice& device, MeshRenderer& renderer);
    // Builds the renderer's triangles into vertices_; false when there is nothing to draw.
    bool BuildParticles(const ParticleSystem& system, const View& view);
    bool BuildLine(const LineRenderer& line, const View& view);
    bool BuildSprite(const SpriteRenderer& sprite);
    bool BuildText(const TextMesh& text, const View& view);
    void DrawUnlit(RenderDevice& device, Renderer& renderer, const View& view);

    std::vector<Camera*> cameras_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<DynamicVertex> vertices_;
    const Texture* texture_ = nullptr;  // what the unlit pass binds for vertices_ (null: white)
    enum class Program { None, Lit, Unlit } program_ = Program::None;
};

}  // namespace engine

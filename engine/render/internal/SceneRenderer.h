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
        float depth;      // along the camera's forward axis
        Matrix4 model;    // meshes: local to world
        Vector3 center;   // meshes: the world box around the mesh
        Vector3 extents;  // its half sizes
    };
    // An enabled point light of this frame, ready for the lit program.
    struct PointLight {
        Vector4 position;  // world position, and 1/range²
        Vector3 color;     // times intensity
        float range;
    };
    // The point lights one lit program was last given: indices into points_.
    struct LightSet {
        int count = -1;  // -1: not set for this camera yet
        int index[4];
    };
    struct View {
        Matrix4 viewProjection;
        Vector4 planes[6];  // the frustum's sides, facing in: a point p is inside when dot(plane, (p, 1)) ≥ 0
        Vector3 position;
        Vector3 right;
        Vector3 up;
        Vector3 forward;
    };

    void DrawCamera(RenderDevice& device, const Camera& camera);
    // Clears what the camera clears; true when the sky is to be drawn behind the opaque surfaces.
    bool Clear(const Camera& camera, const RenderSettings& settings);
    void DrawSky(RenderDevice& device, const RenderSettings& settings, const Matrix4& viewProjection);
    void Collect(RenderDevice& device, const Camera& camera, const View& view);
    // The world box around a mesh's local box turned, scaled and moved by `model`.
    static void WorldBox(const Matrix4& model, const Vector3& center, const Vector3& extents,
                         Vector3& worldCenter, Vector3& worldExtents);
    // The world box lies outside the view.
    static bool Outside(const View& view, const Vector3& center, const Vector3& extents);
    void CollectPointLights();
    // Gives the bound lit program the point lights nearest the item's box, when they differ from its last.
    void UsePointLights(const RenderDevice& device, bool textured, const Item& item);
    void UseLit(RenderDevice& device, const View& view, const RenderSettings& settings, bool textured);
    void UseUnlit(RenderDevice& device, const View& view, const RenderSettings& settings, bool textured);
    void DrawMesh(RenderDevice& device, const View& view, const RenderSettings& settings,
                  MeshRenderer& renderer, const Item& item);
    // Builds the renderer's triangles into vertices_; false when there is nothing to draw.
    bool BuildParticles(const ParticleSystem& system, const View& view);
    bool BuildLine(const LineRenderer& line, const View& view);
    bool BuildSprite(const SpriteRenderer& sprite);
    bool BuildText(const TextMesh& text, const View& view);
    void DrawUnlit(RenderDevice& device, const View& view, const RenderSettings& settings,
                   Renderer& renderer);

    std::vector<Camera*> cameras_;
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<PointLight> points_;
    LightSet lightSets_[2];  // per lit program: untextured, textured
    std::vector<DynamicVertex> vertices_;
    const Texture* texture_ = nullptr;  // what the unlit pass binds for vertices_ (null: white)
    enum class Program { None, Lit, LitTextured, Unlit, UnlitTextured } program_ = Program::None;
    unsigned viewSet_ = 0;  // bit per Program: the camera's uniforms are set in it
};

}  // namespace engine

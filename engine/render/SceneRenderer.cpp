/*
 * Draws the world once for each enabled camera, from the lowest depth to the highest, into a
 * target that may be smaller than the window. For each camera it clears, sorts the visible
 * renderers into an opaque and a transparent list, then draws opaque meshes, sky and transparent
 * items in that order. Meshes go through the lit programs with their nearest point lights; the
 * other kinds are rebuilt as quads in a shared vertex buffer and drawn unlit. The bound program
 * and the uniforms already sent are remembered to avoid repeats, so DrawCamera must reset that
 * memory for each camera.
 */
#include "engine/render/internal/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/internal/GlApi.h"
#include "engine/render/internal/GpuMesh.h"
#include "engine/render/internal/QuadBuilder.h"
#include "engine/render/internal/RenderDevice.h"
#include "engine/render/internal/TextTextureCache.h"

namespace engine {

namespace {
const Color kWhite{1.f, 1.f, 1.f, 1.f};

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Scrolling textures add to their offset for as long as they run: only its fraction matters to a repeating
// texture, and keeping just that keeps the coordinates precise after hours of play.
void SetUvTransform(int location, const Material& material) {
    // A material without a texture counts as repeating. An offset of 12.25 becomes 0.25 and -0.25
    // becomes 0.75. A clamped texture keeps its whole offset, since there a whole step does change
    // what is sampled.
    const bool repeats = !material.texture || material.texture->wrap == TextureWrap::Repeat;
    const Vector2 offset =
        repeats ? material.textureOffset - glm::floor(material.textureOffset) : material.textureOffset;
    gl.Uniform4f(location, material.textureScale.x, material.textureScale.y, offset.x, offset.y);
}

// The third fog component is the on/off switch, so fog can be turned off without a separate
// program. The fog colour's alpha is not sent.
void SetFog(int colorLocation, int fogLocation, const RenderSettings& settings) {
    gl.Uniform3f(colorLocation, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    gl.Uniform3f(fogLocation, settings.fogStartDistance, settings.fogEndDistance, settings.fog ? 1.f : 0.f);
}
}  // namespace

void SceneRenderer::Draw(RenderDevice& device) {
    const std::vector<Camera*>& enabled = Camera::AllCameras();
    // A copy is sorted, so the list of enabled cameras keeps its own order.
    cameras_.assign(enabled.begin(), enabled.end());
    // Insertion sort: stable (cameras of equal depth keep their order) and allocation-free.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    device.BeginFrame();
    // The scissor rectangle also limits glClear; one left on would leave parts of the target
    // uncleared.
    gl.Disable(GL_SCISSOR_TEST);
    const int width = Screen::Width(), height = Screen::Height();
    // With no camera the window itself is cleared to black at full size. This returns before
    // BeginWorld, so there is no EndWorld to match.
    if (cameras_.empty()) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.Viewport(0, 0, width, height);
        gl.ClearColor(0.f, 0.f, 0.f, 1.f);
        gl.DepthMask(GL_TRUE);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const float scale = Window::RenderScale();
    // A 1280 by 720 window at scale 0.75 gives 960 by 540. The lower bound of 1 keeps a tiny
    // window or scale from rounding to an empty target.
    device.BeginWorld(std::max(1, static_cast<int>(std::lround(width * scale))),
                      std::max(1, static_cast<int>(std::lround(height * scale))), width, height);
    for (Camera* camera : cameras_)
        DrawCamera(device, *camera);
    device.EndWorld();
}

void SceneRenderer::DrawCamera(RenderDevice& device, const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Active();
    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Transform& t = camera.transform();
    View view{viewProjection, {}, t.Position(), t.Right(), t.Up(), t.Forward()};
    // glm stores columns, so the transpose makes rows[i] the real row i. A point is inside when -w
    // <= x <= w, and the same for y and z, so the fourth row plus or minus row i gives one plane
    // each: left, right, bottom, top, near, far. They are not normalised, which Outside() allows
    // for.
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        view.planes[2 * i] = rows[3] + rows[i];
        view.planes[2 * i + 1] = rows[3] - rows[i];
    }

    // The answer is kept because the sky is drawn later, after the opaque meshes.
    const bool sky = Clear(camera, settings);
    Collect(device, camera, view);
    CollectPointLights();

    gl.Enable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky, lying exactly on the far plane, pass against the cleared depth.
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.ActiveTexture(GL_TEXTURE0);
    // Nothing remembered from the previous camera holds: the view uniforms differ, and the stored
    // light sets are indices into points_, which has just been rebuilt.
    program_ = Program::None;
    viewSet_ = 0;
    lightSets_[0] = lightSets_[1] = LightSet{};
    // Front to back: software rasterisers and phone GPUs alike skip the pixels already covered nearer.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        // std::sort is not stable, so the instance ID decides between equal depths and the order
        // stays the same from frame to frame.
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.renderer->GetInstanceID() < b.renderer->GetInstanceID();
    });
    for (const Item& item : opaque_)
        DrawMesh(device, view, settings, static_cast<MeshRenderer&>(*item.renderer), item);
    // The sky comes before the transparent items, which must blend over it.
    if (sky) DrawSky(device, settings, viewProjection);

    // Farthest first, the reverse of the opaque order, because blending needs what lies behind to
    // be drawn already.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.renderer->GetInstanceID() < b.renderer->GetInstanceID();
    });
    gl.Enable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by nearer opaque ones, but do not hide each other.
    gl.DepthMask(GL_FALSE);
    for (const Item& item : transparent_) {
        if (item.renderer->Kind() == RendererKind::Mesh) {
            DrawMesh(device, view, settings, static_cast<MeshRenderer&>(*item.renderer), item);
        } else {
            DrawUnlit(device, view, settings, *item.renderer);
        }
    }
    // glClear obeys the depth mask, so it is turned on again before anything else clears.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

// Returns true only when the caller has to draw the sky, which also guarantees that
// settings.skybox is set. A skybox camera without a sky material falls through to its background
// colour.
bool SceneRenderer::Clear(const Camera& camera, const RenderSettings& settings) {
    gl.DepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            if (settings.skybox) {
                // The sky covers whatever the opaque surfaces leave; clearing colour too is free with the
                // depth on most GPUs and leaves nothing stale.
                gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                return true;
            }
            [[fallthrough]];
        case CameraClearFlags::SolidColor: {
            const Color& bg = camera.backgroundColor;
            gl.ClearColor(bg.r, bg.g, bg.b, 1.f);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours of the cameras drawn before, so this camera's picture lies over theirs
        // and is not hidden by their depth.
        case CameraClearFlags::Depth:
            gl.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    return false;
}

// Call only after Clear() returned true, since the skybox is used without a null check.
void SceneRenderer::DrawSky(RenderDevice& device, const RenderSettings& settings,
                            const Matrix4& viewProjection) {
    const Material& sky = *settings.skybox;
    // Only where nothing opaque was drawn: the sky lies on the far plane, behind everything.
    gl.DepthMask(GL_FALSE);
    // The last mesh may have left either winding as the front, so culling could drop the triangle.
    gl.Disable(GL_CULL_FACE);
    device.UseProgram(device.Sky());
    // This program was bound outside UseLit and UseUnlit, so the next draw must bind its own
    // again. viewSet_ stays valid, as uniforms belong to their program.
    program_ = Program::None;
    const RenderDevice::SkyUniforms& u = device.SkyLocations();
    const Matrix4 inverse = glm::inverse(viewProjection);
    gl.UniformMatrix4fv(u.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    const Color top = sky.color;
    const Color horizon = sky.HasColor(Material::kHorizonColor) ? sky.GetColor(Material::kHorizonColor) : top;
    gl.Uniform4f(u.top, top.r, top.g, top.b, 1.f);
    gl.Uniform4f(u.horizon, horizon.r, horizon.g, horizon.b, 1.f);
    device.DrawFullScreenTriangle();
    gl.DepthMask(GL_TRUE);
}

// Fills both lists anew for this camera. Meshes are tested against the view and carry their matrix
// and box; the other kinds go straight to the transparent list.
void SceneRenderer::Collect(RenderDevice& device, const Camera& camera, const View& view) {
    opaque_.clear();
    transparent_.clear();
    // Unsigned, so that the test also works for the top bit. Layer 5 tests the value 32; a mask of
    // 0 draws nothing.
    const auto mask = static_cast<unsigned>(camera.cullingMask);
    for (Renderer* renderer : Renderer::Active()) {
        if ((mask & (1u << renderer->gameObject().Layer())) == 0) continue;
        // Distance along the view direction, measured at the object's origin: an object 10 ahead
        // and 3 to the side has depth 10.
        const float depth = glm::dot(renderer->transform().Position() - view.position, view.forward);
        if (renderer->Kind() != RendererKind::Mesh) {
            // The identity matrix is a filler: DrawUnlit receives the renderer alone and builds
            // its corners in world space.
            transparent_.push_back({renderer, depth, Matrix4(1.f)});
            continue;
        }
        const MeshFilter* filter = static_cast<MeshRenderer*>(renderer)->Filter();
        const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
        const GpuMesh* gpu = mesh ? device.PrepareMesh(*mesh) : nullptr;
        // No filter, no mesh or nothing prepared for the GPU means there are no bounds to test and
        // nothing to draw.
        if (!gpu) continue;
        const Matrix4 model = renderer->transform().LocalToWorldMatrix();
        Vector3 center, extents;
        WorldBox(model, gpu->boundsCenter, gpu->boundsExtents, center, extents);
        if (Outside(view, center, extents)) {
            // Counted per camera, so a renderer outside two cameras' views adds two.
            ++RenderStats::Counting().culled;
            continue;
        }
        // A mesh without a material is opaque.
        const Material* material = renderer->DrawnMaterial();
        (material && material->IsTransparent() ? transparent_ : opaque_)
            .push_back({renderer, depth, model, center, extents});
    }
}

// Gives the axis-aligned world box around a transformed local box. Unit extents turned 45 degrees
// about y become about (1.41, 1, 1.41): the box grows to hold the turned corners.
void SceneRenderer::WorldBox(const Matrix4& model, const Vector3& center, const Vector3& extents,
                             Vector3& worldCenter, Vector3& worldExtents) {
    worldCenter = Vector3(model * Vector4(center, 1.f));
    // Each world axis gathers every turned, scaled local axis's reach.
    const glm::mat3 linear(model);
    worldExtents =
        glm::abs(linear[0]) * extents.x + glm::abs(linear[1]) * extents.y + glm::abs(linear[2]) * extents.z;
}

// True when the box lies wholly behind one plane. A box that is outside but crosses the planes
// near a corner of the view is kept, which costs a draw but loses nothing visible.
bool SceneRenderer::Outside(const View& view, const Vector3& center, const Vector3& extents) {
    for (const Vector4& plane : view.planes) {
        const Vector3 normal(plane);
        // The box's half-width along the normal. For x + 5 >= 0 and extent 1, a centre at -7 gives
        // -2 < -1 and is out; at -5.5 it gives -0.5 and stays. Plane length scales both sides
        // alike.
        const float reach = glm::dot(extents, glm::abs(normal));
        if (glm::dot(normal, center) + plane.w < -reach) return true;
    }
    return false;
}

void SceneRenderer::CollectPointLights() {
    // Read every frame, so a light switched on or off (a flicker) shows in the frame it changes.
    points_.clear();
    for (const Light* light : Light::Enabled()) {
        // Written as a negated comparison so that a NaN range is rejected too; the range is
        // divided by below.
        if (light->type != LightType::Point || !(light->range > 0.f) || light->intensity <= 0.f) continue;
        const Vector3 position = light->transform().Position();
        const Color& c = light->color;
        // The fourth component is the inverse squared range: a range of 4 gives 0.0625. Intensity
        // is already multiplied into the colour.
        points_.push_back({Vector4(position, 1.f / (light->range * light->range)),
                           Vector3(c.r, c.g, c.b) * light->intensity, light->range});
    }
}

// Picks the lights nearest to the object's box, at most kMax, and sends them only if they differ
// from the program's last set. UseLit must have bound the same variant first, since glUniform
// writes to the program in use.
void SceneRenderer::UsePointLights(const RenderDevice& device, bool textured, const Item& item) {
    constexpr int kMax = RenderDevice::kMaxPointLights;
    LightSet chosen;
    chosen.count = 0;
    float distances[kMax];
    for (int i = 0; i < static_cast<int>(points_.size()); ++i) {
        // How far the light is from the object's box; beyond its range it adds nothing.
        const Vector3 toBox =
            glm::max(glm::abs(Vector3(points_[i].position) - item.center) - item.extents, Vector3(0.f));
        // Squared, so no root is needed. A light at x = 5 and a box reaching x = 1 give 16; a
        // range of 4 is left out, 4.5 (20.25) is kept. Inside the box the distance is 0.
        const float distance = glm::dot(toBox, toBox);
        if (distance >= points_[i].range * points_[i].range) continue;
        // Kept nearest first: an insertion into the few places there are.
        int at = chosen.count;
        // Strictly greater, so of two equally distant lights the earlier one stays ahead and the
        // chosen set does not change needlessly.
        while (at > 0 && distances[at - 1] > distance)
            --at;
        // The places are taken by lights at least as near.
        if (at == kMax) continue;
        // Moves the farther ones down, dropping the last when full. With three places, 1, 9 and 4
        // become 1, 4, 9; adding 2 then gives 1, 2, 4.
        for (int j = std::min(chosen.count, kMax - 1); j > at; --j) {
            distances[j] = distances[j - 1];
            chosen.index[j] = chosen.index[j - 1];
        }
        distances[at] = distance;
        chosen.index[at] = i;
        chosen.count = std::min(chosen.count + 1, kMax);
    }
    // One remembered set per lit variant, because each program keeps its own uniforms. The
    // comparison includes the order of the lights.
    LightSet& bound = lightSets_[textured];
    if (bound.count == chosen.count && std::equal(chosen.index, chosen.index + chosen.count, bound.index))
        return;
    bound = chosen;
    const RenderDevice::LitUniforms& u = device.LitLocations(textured);
    gl.Uniform1i(u.pointCount, chosen.count);
    // With a count of 0 the old arrays may stay, as the count was sent.
    if (chosen.count == 0) return;
    float positions[kMax * 4], colors[kMax * 3];
    for (int k = 0; k < chosen.count; ++k) {
        const PointLight& light = points_[chosen.index[k]];
        for (int c = 0; c < 4; ++c)
            positions[k * 4 + c] = light.position[c];
        for (int c = 0; c < 3; ++c)
            colors[k * 3 + c] = light.color[c];
    }
    gl.Uniform4fv(u.pointPosition, chosen.count, positions);
    gl.Uniform3fv(u.pointColor, chosen.count, colors);
}

// Binds the lit variant if needed and sends the uniforms that hold for the whole view the first
// time this camera uses it. Per-object uniforms are left to DrawMesh.
void SceneRenderer::UseLit(RenderDevice& device, const View& view, const RenderSettings& settings,
                           bool textured) {
    const Program program = textured ? Program::LitTextured : Program::Lit;
    if (program_ == program) return;
    program_ = program;
    device.UseProgram(device.Lit(textured));
    // The view's uniforms stay with the program: set once per camera.
    const unsigned bit = 1u << static_cast<int>(program);
    if (viewSet_ & bit) return;
    viewSet_ |= bit;
    const RenderDevice::LitUniforms& u = device.LitLocations(textured);
    gl.UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    // Texture unit 0, the one DrawCamera made active.
    gl.Uniform1i(u.texture, 0);
    const Light* light = Light::Main();
    // Without a main light the colour is black; the direction still needs a real vector.
    const Vector3 direction = light ? light->Direction() : Vectors::Down;
    const Color color = light ? light->color : Color(0.f, 0.f, 0.f, 1.f);
    const float intensity = light ? light->intensity : 0.f;
    gl.Uniform3f(u.lightDirection, direction.x, direction.y, direction.z);
    gl.Uniform3f(u.lightColor, color.r * intensity, color.g * intensity, color.b * intensity);
    gl.Uniform3f(u.ambient, settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
    gl.Uniform3f(u.cameraPosition, view.position.x, view.position.y, view.position.z);
    SetFog(u.fogColor, u.fog, settings);
}

// The unlit counterpart of UseLit, with the same two checks: the program bound now, and whether
// this camera's view has been sent to it.
void SceneRenderer::UseUnlit(RenderDevice& device, const View& view, const RenderSettings& settings,
                             bool textured) {
    const Program program = textured ? Program::UnlitTextured : Program::Unlit;
    if (program_ == program) return;
    program_ = program;
    device.UseProgram(device.Unlit(textured));
    const unsigned bit = 1u << static_cast<int>(program);
    if (viewSet_ & bit) return;
    viewSet_ |= bit;
    const RenderDevice::UnlitUniforms& u = device.UnlitLocations(textured);
    gl.UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    gl.Uniform1i(u.texture, 0);
    gl.Uniform3f(u.cameraPosition, view.position.x, view.position.y, view.position.z);
    SetFog(u.fogColor, u.fog, settings);
    // The UI dims its own items; the world's are dimmed when it is scaled up.
    gl.Uniform4f(u.dim, 0.f, 0.f, 0.f, 1.f);
}

void SceneRenderer::DrawMesh(RenderDevice& device, const View& view, const RenderSettings& settings,
                             MeshRenderer& renderer, const Item& item) {
    const Matrix4& model = item.model;
    const MeshFilter* filter = renderer.Filter();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    int indexCount = 0;
    // Nothing has been changed but the mesh binding, so leaving here needs no clean-up.
    if (!mesh || !device.BindMesh(*mesh, indexCount)) return;
    // Default look for renderers without a material, built once and shared.
    static const Material plain;
    const Material& material = renderer.DrawnMaterial() ? *renderer.DrawnMaterial() : plain;
    const bool textured = material.texture != nullptr;
    UseLit(device, view, settings, textured);
    UsePointLights(device, textured, item);
    const RenderDevice::LitUniforms& u = device.LitLocations(textured);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. With x
    // doubled, slope (1, -1) becomes (2, -1) and normal (1, 1) becomes (0.5, 1): their dot product
    // stays 0.
    const Matrix4 normalMatrix = glm::transpose(glm::inverse(model));
    gl.UniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    gl.UniformMatrix4fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    gl.Uniform4f(u.color, material.color.r, material.color.g, material.color.b, material.color.a);
    gl.Uniform3f(u.emission, material.emission.r, material.emission.g, material.emission.b);
    SetUvTransform(u.uvTransform, material);
    if (textured) device.BindTexture(material.texture.get());
    // Set both ways for each mesh, since a double-sided mesh, the sky or an unlit item may have
    // left culling off.
    if (material.doubleSided) {
        gl.Disable(GL_CULL_FACE);
    } else {
        gl.Enable(GL_CULL_FACE);
    }
    // A mirroring scale turns every triangle over.
    gl.FrontFace(glm::determinant(model) < 0.f ? GL_CCW : GL_CW);
    device.DrawIndexed(indexCount);
}

// Builds one renderer's quads into vertices_ and draws them in one call. The builders return false
// when there is nothing to draw, and then no GL state is touched.
void SceneRenderer::DrawUnlit(RenderDevice& device, const View& view, const RenderSettings& settings,
                              Renderer& renderer) {
    // Builders append, so the buffer must be emptied first; its memory is reused. texture_ is
    // cleared so a previous item's picture cannot carry over.
    vertices_.clear();
    texture_ = nullptr;
    const Material* material = renderer.DrawnMaterial();
    // Lines and particles take their material's texture and its tiling; sprites and text bring their own.
    bool tiled = false;
    bool built = false;
    switch (renderer.Kind()) {
        case RendererKind::Particles:
            tiled = true;
            built = BuildParticles(static_cast<const ParticleSystem&>(renderer), view);
            // Particles without a texture use the device's dot, so they take the textured program;
            // an untextured line takes the plain one.
            texture_ = material && material->texture ? material->texture.get() : &device.ParticleDot();
            break;
        case RendererKind::Line:
            tiled = true;
            built = BuildLine(static_cast<const LineRenderer&>(renderer), view);
            texture_ = material ? material->texture.get() : nullptr;
            break;
        case RendererKind::Sprite:
            built = BuildSprite(static_cast<const SpriteRenderer&>(renderer));
            break;
        case RendererKind::Text:
            built = BuildText(static_cast<const TextMesh&>(renderer), view);
            break;
        // DrawCamera sends meshes to DrawMesh; the case completes the switch and leaves built
        // false.
        case RendererKind::Mesh:
            break;
    }
    if (!built) return;
    const bool textured = texture_ != nullptr;
    UseUnlit(device, view, settings, textured);
    const RenderDevice::UnlitUniforms& u = device.UnlitLocations(textured);
    // The material's tint is separate from the component's own colour, which the builders put into
    // the vertices.
    const Color tint = material ? material->color : kWhite;
    gl.Uniform4f(u.color, tint.r, tint.g, tint.b, tint.a);
    if (tiled && material) {
        SetUvTransform(u.uvTransform, *material);
    } else {
        // Resets to scale 1 and offset 0, because the uniform would otherwise keep the last tiled
        // item's values.
        gl.Uniform4f(u.uvTransform, 1.f, 1.f, 0.f, 0.f);
    }
    if (textured) device.BindTexture(texture_);
    // Flat quads have to be visible from both sides. DrawMesh sets culling again for itself.
    gl.Disable(GL_CULL_FACE);
    device.DrawDynamic(vertices_);
}

// One camera-facing quad per particle. In local space the transform moves the centre, but its
// scale does not change the particle's size.
bool SceneRenderer::BuildParticles(const ParticleSystem& system, const View& view) {
    if (system.ParticleCount() == 0) return false;
    const bool local = system.simulationSpace == ParticleSpace::Local;
    const Transform& t = system.transform();
    const Vector2 uv[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    for (const Particle& p : system.Particles()) {
        const Vector3 center = local ? t.TransformPoint(p.position) : p.position;
        // Half the size each way: 0.4 reaches 0.2 from the centre.
        const Vector3 r = view.right * (p.size * 0.5f), up = view.up * (p.size * 0.5f);
        const Vector3 corners[4] = {center - r - up, center + r - up, center + r + up, center - r + up};
        AppendQuad(vertices_, corners, uv, system.ColorAt(p));
    }
    return true;
}

// Makes one quad per segment, turned towards the camera, with width and colour running from the
// start values to the end values by point number, not by length.
bool SceneRenderer::BuildLine(const LineRenderer& line, const View& view) {
    const int count = line.PositionCount();
    if (count < 2) return false;
    // A loop adds a segment from the last point to the first: four points give three segments open
    // and four closed.
    const int segments = line.loop ? count : count - 1;
    for (int s = 0; s < segments; ++s) {
        const Vector3 a = line.WorldPosition(s), b = line.WorldPosition((s + 1) % count);
        // At least two points, so the divisor is not 0. With four points the fractions are 0, 1/3,
        // 2/3 and 1.
        const float ta = static_cast<float>(s) / (count - 1);
        // The closing segment has ta = 1 already; holding tb at 1 keeps it at the end width and
        // colour, where the formula would give 4/3.
        const float tb = (line.loop && s + 1 == count) ? 1.f : static_cast<float>(s + 1) / (count - 1);
        const Vector3 along = b - a;
        // Points closer than a millionth of a unit give no usable direction.
        if (glm::dot(along, along) < 1e-12f) continue;
        // The ribbon's width lies across the segment and across the line of sight.
        Vector3 side = glm::cross(along, view.position - (a + b) * 0.5f);
        // Looking straight along the segment makes the cross product vanish, and normalising it
        // would give NaN; the camera's up direction stands in.
        side = glm::dot(side, side) < 1e-12f ? view.up : glm::normalize(side);
        const float wa = (line.startWidth + (line.endWidth - line.startWidth) * ta) * 0.5f;
        const float wb = (line.startWidth + (line.endWidth - line.startWidth) * tb) * 0.5f;
        const Color ca = Lerp(line.startColor, line.endColor, ta),
                    cb = Lerp(line.startColor, line.endColor, tb);
        const Vector3 corners[4] = {a - side * wa, b - side * wb, b + side * wb, a + side * wa};
        const Vector2 uv[4] = {{ta, 0.f}, {tb, 0.f}, {tb, 1.f}, {ta, 1.f}};
        AppendQuad(vertices_, corners, uv, ca, cb, cb, ca);
    }
    // Empty when every segment was too short to draw.
    return !vertices_.empty();
}

bool SceneRenderer::BuildSprite(const SpriteRenderer& renderer) {
    if (!renderer.sprite) return false;
    const Vector2 size = renderer.Size();
    const Vector2 pivot = renderer.sprite->pivot;
    // Places the pivot at the object's origin: size (2, 1) with pivot (0.5, 0) spans x from -1 to
    // 1 and y from 0 to 1.
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const Transform& t = renderer.transform();
    const Vector3 corners[4] = {t.TransformPoint({x0, y0, 0.f}), t.TransformPoint({x0 + size.x, y0, 0.f}),
                                t.TransformPoint({x0 + size.x, y0 + size.y, 0.f}),
                                t.TransformPoint({x0, y0 + size.y, 0.f})};
    // Flipping swaps texture coordinates, not corners, so the sprite keeps its place even when the
    // pivot is off centre.
    const float u0 = renderer.flipX ? 1.f : 0.f, u1 = 1.f - u0;
    const float v0 = renderer.flipY ? 1.f : 0.f, v1 = 1.f - v0;
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    AppendQuad(vertices_, corners, uv, renderer.color);
    texture_ = renderer.sprite.get();
    return true;
}

// Draws the whole text as one textured quad, placed around the object's origin by its anchor.
bool SceneRenderer::BuildText(const TextMesh& text, const View& view) {
    if (text.text.empty()) return false;
    const int pixels = std::max(text.fontSize, 1);
    Vector2 pixelSize;
    const Texture* texture = TextTextureCache::Get().Find(text.text, pixels, text.style, 0.f,
                                                          HorizontalOf(text.anchor), pixelSize);
    if (!texture) return false;
    // Makes one line characterSize units high, whatever the font size: 0.5 over a line height of
    // 40 pixels is 0.0125, so 200 pixels span 2.5 units. A larger font mainly adds detail.
    const float unitsPerPixel = text.characterSize / Fonts::LineHeight(pixels, text.style);
    const float w = pixelSize.x * unitsPerPixel, h = pixelSize.y * unitsPerPixel;
    const int horizontal = HorizontalOf(text.anchor), vertical = VerticalOf(text.anchor);
    // Negative starts the text at the origin, positive ends it there, zero centres it. Vertically,
    // positive hangs the text below the origin and negative stands it above.
    const float x0 = horizontal < 0 ? 0.f : horizontal > 0 ? -w : -w * 0.5f;
    const float y0 = vertical > 0 ? -h : vertical < 0 ? 0.f : -h * 0.5f;
    const Transform& t = text.transform();
    Vector3 corners[4];
    if (text.billboard) {
        // A billboard takes position and scale from the object but its axes from the camera, so
        // the object's own rotation has no effect.
        const Vector3 origin = t.Position(), scale = t.LossyScale();
        const Vector3 right = view.right * scale.x, up = view.up * scale.y;
        corners[0] = origin + right * x0 + up * y0;
        corners[1] = origin + right * (x0 + w) + up * y0;
        corners[2] = origin + right * (x0 + w) + up * (y0 + h);
        corners[3] = origin + right * x0 + up * (y0 + h);
    } else {
        corners[0] = t.TransformPoint({x0, y0, 0.f});
        corners[1] = t.TransformPoint({x0 + w, y0, 0.f});
        corners[2] = t.TransformPoint({x0 + w, y0 + h, 0.f});
        corners[3] = t.TransformPoint({x0, y0 + h, 0.f});
    }
    const Vector2 uv[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    AppendQuad(vertices_, corners, uv, text.color);
    // Set last, once the quad exists, for DrawUnlit to choose the textured program and bind it.
    texture_ = texture;
    return true;
}

}  // namespace engine

/*
 * Tells the type registry which names stand for the renderer's enums, structs, assets and
 * components, and which members can be set by name. RegisterRenderTypes runs three steps in order:
 * enums, then assets, then components. Enums and structs are therefore known before the types
 * whose fields use them, and a base type before the types that extend it. The same pass gives
 * Resources its loader for PNG files. Nothing is kept here; the results live in the registry and
 * in Resources.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/internal/PngLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
// Each entry pairs a spelling with its value. The spelling is a plain string, so renaming an
// enumerator in C++ leaves the registered name as it was, and a new enumerator has no name until a
// pair is added here.
void RegisterEnums() {
    TypeRegistry::Enum<PrimitiveType>("PrimitiveType", {{"None", PrimitiveType::None},
                                                        {"Box", PrimitiveType::Box},
                                                        {"Sphere", PrimitiveType::Sphere},
                                                        {"Capsule", PrimitiveType::Capsule},
                                                        {"Cylinder", PrimitiveType::Cylinder},
                                                        {"Cone", PrimitiveType::Cone},
                                                        {"Plane", PrimitiveType::Plane},
                                                        {"Quad", PrimitiveType::Quad}});
    // Used by Camera's clearFlags field, registered later in RegisterComponents.
    TypeRegistry::Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                              {"SolidColor", CameraClearFlags::SolidColor},
                                                              {"Depth", CameraClearFlags::Depth},
                                                              {"Nothing", CameraClearFlags::Nothing}});
    // This enum and the next serve ParticleSystem's shape and simulationSpace fields.
    TypeRegistry::Enum<ParticleShape>("ParticleShape",
                                      {{"Cone", ParticleShape::Cone}, {"Sphere", ParticleShape::Sphere}});
    TypeRegistry::Enum<ParticleSpace>("ParticleSpace",
                                      {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    // Shared with modules that need the text enums without the rest, so the list is kept in one
    // place.
    RegisterTextTypes();
    // Filter and wrap are fields of Texture, which Sprite takes over through its base.
    TypeRegistry::Enum<TextureFilter>(
        "TextureFilter", {{"Point", TextureFilter::Point}, {"Bilinear", TextureFilter::Bilinear}});
    TypeRegistry::Enum<TextureWrap>("TextureWrap",
                                    {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}});
}

// Structs come before the assets that hold them, and Texture before Sprite. References between
// assets are looser: Material lists its texture field before Texture is registered.
void RegisterAssets() {
    // The element type of Material's colors: extra colours found by name, such as the horizon
    // colour the sky looks up.
    TypeRegistry::Struct<MaterialColor>("MaterialColor")
        .Field("name", &MaterialColor::name)
        .Field("value", &MaterialColor::value);
    // The string is the public name and the member pointer says where the value goes, so the two
    // can differ. A member left out of such a list cannot be reached by name through it.
    TypeRegistry::Asset<Material>("Material")
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScale", &Material::textureScale)
        .Field("emission", &Material::emission)
        .Field("doubleSided", &Material::doubleSided)
        .Field("colors", &Material::colors);
    TypeRegistry::Asset<Mesh>("Mesh")
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("triangles", &Mesh::triangles);
    // Pictures come from PNG files; these names are for messages and for fields that hold them.
    TypeRegistry::Asset<Texture>("Texture").Field("filter", &Texture::filter).Field("wrap", &Texture::wrap);
    // Base links Sprite to Texture's entry, so filter and wrap are not listed again; only what
    // Sprite adds is.
    TypeRegistry::Asset<Sprite>("Sprite")
        .Base<Texture>()
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("pivot", &Sprite::pivot);
    // Called with the file on disk and the path the resource goes by; both are handed on to
    // LoadPng.
    Resources::RegisterLoader(".png", [](const std::filesystem::path& file, const std::string& path) {
        // Converted to the common asset base, which lets one loader signature serve different
        // kinds of asset.
        return std::shared_ptr<DataAsset>(LoadPng(file, path));
    });
}

// Follows the same rule as the assets: ParticleBurst before ParticleSystem, and Renderer before
// the components that name it as their base.
void RegisterComponents() {
    // One entry of ParticleSystem's bursts list.
    TypeRegistry::Struct<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    TypeRegistry::Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
    TypeRegistry::Component<MeshFilter>("MeshFilter")
        .Field("primitive", &MeshFilter::primitive)
        .Field("mesh", &MeshFilter::mesh);
    // Renderer is abstract, as its Kind() is pure virtual, so it cannot be created itself. Its
    // entry exists to carry the material field for the types below.
    TypeRegistry::Component<Renderer>("Renderer").Field("material", &Renderer::material);
    // Adds no field of its own: the material comes from Renderer, and the shape from the
    // MeshFilter that the scene pass asks it for.
    TypeRegistry::Component<MeshRenderer>("MeshRenderer").Base<Renderer>();
    TypeRegistry::Component<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    // Anchor and style are enums from RegisterTextTypes, which has already run as part of
    // RegisterEnums.
    TypeRegistry::Component<TextMesh>("TextMesh")
        .Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color)
        .Field("anchor", &TextMesh::anchor)
        .Field("style", &TextMesh::style)
        .Field("billboard", &TextMesh::billboard);
    // The longest list here; the particles' texture is not in it, because it belongs to the
    // material inherited from Renderer.
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    TypeRegistry::Component<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);
    // The same six fields appear in RenderSettings::RegisterType, so a field added to one list
    // must be added to the other.
    TypeRegistry::Component<RenderSettings>("RenderSettings")
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("skybox", &RenderSettings::skybox);
    // Has no fields to set, but still needs its name registered.
    TypeRegistry::Component<Billboard>("Billboard");
}
}  // namespace

// Outside the unnamed namespace because other modules call it directly through the header.
void RegisterTextTypes() {
    TypeRegistry::Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                  {"UpperRight", TextAnchor::UpperRight},
                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                  {"LowerRight", TextAnchor::LowerRight}});
    TypeRegistry::Enum<FontStyle>("FontStyle", {{"Regular", FontStyle::Regular}, {"Bold", FontStyle::Bold}});
}

// The order matters to a maintainer adding types: put an enum or struct in a step that runs before
// the type using it.
void RegisterRenderTypes() {
    RegisterEnums();
    RegisterAssets();
    RegisterComponents();
}

}  // namespace engine

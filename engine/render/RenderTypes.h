#pragma once

namespace engine {

// Registers the renderer's authored components (Camera, MeshFilter, MeshRenderer, Light, RenderSettings,
// ParticleSystem, LineRenderer, SpriteRenderer, TextMesh, Billboard), assets (Material, Mesh, Texture,
// Sprite), their structs and enums with the TypeRegistry, and the ".png" loader with Resources. Call once
// per engine, after RegisterEngineTypes() and before content loads, headless or not.
void RegisterRenderTypes();
// The text enums (TextAnchor, FontStyle) alone, for modules that draw text through the renderer.
void RegisterTextTypes();

}  // namespace engine

#pragma once
// Internal to the renderer: the GLSL 3.30 sources of its programs.

namespace engine::shaders {

// Meshes: one directional light (Lambert) over the ambient light, emission, linear distance fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Lines, particles, sprites, text and the UI: vertex colours times a texture, optional fog.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
// The sky gradient, on a triangle that covers the screen.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::shaders

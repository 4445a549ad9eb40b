#pragma once
// Internal to the renderer: the sources of its programs, in the GLSL common to 3.30 and ES 3.00, without
// their first lines: a prelude names the version (and, for ES, the precision).

namespace engine::shaders {

extern const char* const kDesktopPrelude;
extern const char* const kEsPrelude;
// Defined after the prelude: the program samples its texture (else its colours alone draw).
extern const char* const kTextured;
// Defined for the scale-up: the UI's window-wide dims are applied on the way.
extern const char* const kDimmed;

// Meshes: one directional light and up to four point lights (Lambert, per vertex) over the ambient light,
// emission, linear distance fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Lines, particles, sprites, text and the UI: vertex colours times a texture, optional fog.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
// The sky gradient, on a triangle that covers the screen.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// The world drawn at a fraction of the window, scaled up over it.
extern const char* const kPresentVertex;
extern const char* const kPresentFragment;

}  // namespace engine::shaders

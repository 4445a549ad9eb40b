#pragma once

namespace engine {

// What a renderer draws, so the scene pass knows how to build it.
enum class RendererKind { Mesh, Line, Sprite, Text, Particles };

}  // namespace engine

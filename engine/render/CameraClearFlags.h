#pragma once

namespace engine {

// What a camera paints before drawing: the scene's sky (its background colour when the scene has no sky
// material), its background colour, only a fresh depth buffer (drawn over the cameras before it), or
// nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

void RegisterCameraClearFlags();

}  // namespace engine

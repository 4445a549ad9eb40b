#pragma once

namespace engine {

// How a light shines: from far away along one direction (the sun), or out of a point in every direction,
// fading to nothing at its range (a lamp).
enum class LightType { Directional, Point };

void RegisterLightType();

}  // namespace engine

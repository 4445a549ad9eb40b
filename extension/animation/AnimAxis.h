#pragma once

namespace VornExtension::Animation {

// An axis of the parent's space that a motion runs along.
enum class AnimAxis { X = 0, Y = 1, Z = 2 };

void RegisterAnimAxis();

}  // namespace VornExtension::Animation

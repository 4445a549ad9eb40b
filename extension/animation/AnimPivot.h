#pragma once

namespace VornExtension::Animation {

// Where a stroke lies relative to the position it starts from: ahead of it, around it or behind it.
enum class AnimPivot { Positive = 0, Center = 1, Negative = 2 };

void RegisterAnimPivot();

}  // namespace VornExtension::Animation

#pragma once

namespace VornExtension::Animation {

// The two end states of a screen's show/hide animations.
enum class GraphicState : int {
    Visible = 0,
    Hidden = 1,
};

void RegisterGraphicState();

}  // namespace VornExtension::Animation

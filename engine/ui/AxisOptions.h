#pragma once

namespace engine {

// The axes an on-screen joystick reports; the other one reads 0.
enum class AxisOptions { Both, Horizontal, Vertical };

void RegisterAxisOptions();

}  // namespace engine

#pragma once

namespace engine {

// What a virtual camera sees through: handed to the render Camera by the brain. Named as the virtual-camera
// settings are named in content.
struct LensSettings {
    static void RegisterType();

    float FieldOfView = 60.f;     // vertical, degrees
    float NearClipPlane = 0.3f;   // metres
    float FarClipPlane = 1000.f;  // metres
};

}  // namespace engine

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Ray.h"

namespace engine {

// A view of the world from its object: looks along the object's forward (+Z), +X to the right of the
// screen, +Y up. Cameras draw in ascending `depth`. Screen points are pixels from the bottom left, viewport
// points 0..1 from the bottom left; the z of either is the distance in front of the camera (world units
// along its forward axis). All of this works headless, against the Screen's size.
class Camera : public Component {
  public:
    static void RegisterType();

    static constexpr const char* kMainCameraTag = "MainCamera";

    const char* TypeName() const override { return "Camera"; }

    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in world units, when orthographic
    float depth = 0.f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // Layers drawn: bit n for layer n.
    int cullingMask = -1;

    // The first enabled camera on an object tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // Enabled cameras on active objects, by the depth they had when enabled (the renderer sorts them again
    // every frame, so later depth changes count too).
    static const std::vector<Camera*>& AllCameras();

    // Screen width over height.
    float Aspect() const;
    // World to camera space (x right, y up, z forward).
    Matrix4 WorldToCameraMatrix() const;
    // Camera space to clip space, GL style (−1..1 in x, y and z).
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z ignored), direction of unit length.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

/*
 * Keeps the enabled cameras in a list ordered by depth and converts points between world, viewport
 * and screen. Viewport space is the hub: the screen conversions just scale by the screen size and
 * hand over to the viewport ones, and rays start from a viewport point placed on the near plane.
 * Fields and screen size are read anew on each call, so nothing needs refreshing after a change.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static Static<std::vector<Camera*>> list;
    return *list;
}

// Half the view's width and height at one unit in front of a perspective camera.
Vector2 HalfExtentsAtUnitDistance(const Camera& camera) {
    // The field of view spans the full height, hence the half angle: 60 degrees gives tan(30°),
    // about 0.577, and at an aspect of 2 a half width of about 1.155.
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return {halfHeight * camera.Aspect(), halfHeight};
}
}  // namespace

Camera* Camera::Main() {
    // With several tagged cameras the earliest in the list wins, which is the one enabled with the
    // lowest depth.
    for (Camera* camera : Enabled())
        if (camera->CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    std::vector<Camera*>& list = Enabled();
    // Kept sorted by depth; depth changes after enabling are picked up by the renderer's own sort.
    const auto at = std::upper_bound(list.begin(), list.end(), depth,
                                     [](float d, const Camera* other) { return d < other->depth; });
    // upper_bound lands behind cameras of equal depth, so those keep the order in which they were
    // enabled.
    list.insert(at, this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::Aspect() const {
    // Both sizes are cast first because an integer division would turn 1920 by 1080 into 1.
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out on purpose of this matrix, so a scaled object does not
    // stretch the view. ViewportToWorldPoint omits it too and so stays the exact inverse.
    const Matrix4 world = glm::translate(Matrix4(1.f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // Both planes are adjusted just for the matrix; the fields keep their values. A near plane at
    // 0 would make the perspective depth terms degenerate, and near equal to far would divide by
    // zero.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    // At 0 or 180 degrees the tangent of the half angle is zero or unbounded, so the angle is held
    // just inside that range.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.f)), aspect, nearPlane,
                                 farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.f);
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * Aspect();
        return {0.5f + view.x / (2.f * w), 0.5f + view.y / (2.f * h), view.z};
    }
    const Vector2 half = HalfExtentsAtUnitDistance(*this);
    // Points behind the camera come out mirrored with a negative z, as callers expect of a projection.
    const float z = std::abs(view.z) < 1e-6f ? 1e-6f : view.z;
    // A point on the right edge has view.x equal to z * half.x, which gives 0.5 + 0.5 = 1. The
    // unadjusted depth is returned, since the substitute z serves just to avoid dividing by zero.
    return {0.5f + view.x / (z * half.x * 2.f), 0.5f + view.y / (z * half.y * 2.f), view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Moves the origin to the middle of the view: 0, 0.5 and 1 become -1, 0 and 1.
    const float x = viewport.x * 2.f - 1.f, y = viewport.y * 2.f - 1.f;
    Vector3 view;
    if (orthographic) {
        view = {x * orthographicSize * Aspect(), y * orthographicSize, viewport.z};
    } else {
        const Vector2 half = HalfExtentsAtUnitDistance(*this);
        // The visible area grows with distance, so x and y scale with the depth; at depth 0 each
        // viewport point falls on the camera's position.
        view = {x * half.x * viewport.z, y * half.y * viewport.z, viewport.z};
    }
    return transform().Position() + transform().Rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(Screen::Width()),
            viewport.y * static_cast<float>(Screen::Height()), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays run parallel along the camera's forward; perspective rays fan out from its
    // position.
    if (orthographic) return {onNear, transform().Forward()};
    return {onNear, glm::normalize(onNear - transform().Position())};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::RegisterType() {
    TypeRegistry::Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace engine

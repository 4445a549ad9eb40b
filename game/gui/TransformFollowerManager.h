#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "extension/PoolObjects.h"
#include "extension/Singleton.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

// Places heads-up markers over world objects: a world point seen by the camera, in the local units of a
// rectangle of the screen. Markers are pooled under `worldFollowerParent`.
class TransformFollowerManager : public VornExtension::Singleton<TransformFollowerManager> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TransformFollowerManager"; }

    // Holds the markers.
    engine::Ref<engine::RectTransform> worldFollowerParent;
    engine::Ref<engine::Canvas> mainCavas;
    // The camera that sees the world; the main camera when empty or gone.
    engine::Ref<engine::Camera> _mCamera;

    // A marker from the template's pool, following `followTarget` at once; null when there is nothing to
    // place it in.
    template <class T>
    T* SpawnControlPositionUI(const T& followerTemplate, engine::Transform* followTarget) {
        if (!worldFollowerParent) return nullptr;
        T* follower = VornExtension::PoolObjects::Ins()->Spawn(followerTemplate);
        if (!follower) return nullptr;
        follower->SetFollowTarget(followTarget)
            .SetParent(worldFollowerParent.Get())
            .ResetTransform()
            .ResetPos();
        return follower;
    }

    // The world point in the parent rectangle's local units (relative to its pivot). `inFront` tells whether
    // the point is before the camera; behind it the projection is mirrored and means nothing.
    engine::Vector2 GetAnchorPos(const engine::RectTransform& parentRect,
                                 const engine::Vector3& worldPosition, bool* inFront = nullptr);
    // That local point plus the parent's world position.
    engine::Vector3 GetWorldPos(const engine::RectTransform& parentRect,
                                const engine::Vector3& worldPosition);

  private:
    engine::Camera* ViewCamera();
};

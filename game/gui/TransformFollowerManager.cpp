/*
 * Projects world points through a cached camera and converts the screen point to a rectangle's
 * local units. GetWorldPos builds on GetAnchorPos, which gets its camera from ViewCamera, so a
 * change of camera reaches both.
 */
#include "game/gui/TransformFollowerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Camera* TransformFollowerManager::ViewCamera() {
    // The lookup is repeated on each call until a main camera is found; after that the cached
    // reference is used for as long as it holds.
    if (!_mCamera)
        if (engine::Camera* main = engine::Camera::Main()) {
            engine::Log::Info("Get cam");
            _mCamera = engine::Ref<engine::Camera>(main);
        }
    return _mCamera.Get();
}

engine::Vector2 TransformFollowerManager::GetAnchorPos(const engine::RectTransform& parentRect,
                                                       const engine::Vector3& worldPosition, bool* inFront) {
    engine::Camera* camera = ViewCamera();
    // Without a camera the answer is the local point (0, 0), and `inFront` is false so that a
    // caller can hide the marker instead of showing it there.
    if (!camera) {
        if (inFront) *inFront = false;
        return {};
    }
    // Canvases are screen overlays: a screen point is a world point of the UI.
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    if (inFront) *inFront = screen.z > 0.f;
    return parentRect.ScreenToLocalPoint({screen.x, screen.y});
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::RectTransform& parentRect,
                                                      const engine::Vector3& worldPosition) {
    const engine::Vector2 local = GetAnchorPos(parentRect, worldPosition);
    // A plain sum: local (10, 5) under a parent at (100, 200, 0) gives (110, 205, 0).
    return engine::Vector3{local.x, local.y, 0.f} + parentRect.transform().Position();
}

void TransformFollowerManager::RegisterType() {
    engine::TypeRegistry::Component<TransformFollowerManager>("TransformFollowerManager")
        .Field("worldFollowerParent", &TransformFollowerManager::worldFollowerParent)
        .Field("mainCavas", &TransformFollowerManager::mainCavas)
        .Field("_mCamera", &TransformFollowerManager::_mCamera);
}

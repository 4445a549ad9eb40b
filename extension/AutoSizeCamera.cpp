/*
 * Rescales a camera once, in Awake, by a ratio from CameraExtension, so a later change of screen
 * size is not followed.
 */
#include "extension/AutoSizeCamera.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

void AutoSizeCamera::Awake() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) {
        engine::Log::Error(
            fmt::format("AutoSizeCamera on '{}': mainCamera is not set, so no camera is fitted to the screen "
                        "(point mainCamera at the camera to fit)",
                        gameObject().Name()));
        // defaultOrthoSize and defaultFieldOfView keep their earlier values on this path.
        return;
    }
    // Both sizes are saved before they are scaled, replacing any authored values. With a ratio of
    // 1.25, size 5 becomes 6.25 and field of view 60 becomes 75; an unusable defaultScreen gives
    // ratio 1 and leaves the camera as it was.
    defaultOrthoSize = camera->orthographicSize;
    defaultFieldOfView = camera->fieldOfView;
    const float ratio = CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen);
    camera->orthographicSize = defaultOrthoSize * ratio;
    camera->fieldOfView = defaultFieldOfView * ratio;
}

void AutoSizeCamera::RegisterType() {
    engine::TypeRegistry::Component<AutoSizeCamera>("AutoSizeCamera")
        .Field("mainCamera", &AutoSizeCamera::mainCamera)
        .Field("defaultScreen", &AutoSizeCamera::defaultScreen)
        .Field("matchType", &AutoSizeCamera::matchType)
        .Field("defaultOrthoSize", &AutoSizeCamera::defaultOrthoSize)
        .Field("defaultFieldOfView", &AutoSizeCamera::defaultFieldOfView);
}

}  // namespace VornExtension

#include "extension/AutoSizeCamera.h"

namespace VornExtension {

void AutoSizeCamera::Fit(float& orthographicSize, float& fieldOfView, const engine::Vector2& screenSize) {
    defaultOrthoSize = orthographicSize;
    defaultFieldOfView = fieldOfView;
    const float ratio = CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen, screenSize);
    orthographicSize = defaultOrthoSize * ratio;
    fieldOfView = defaultFieldOfView * ratio;
}

}  // namespace VornExtension

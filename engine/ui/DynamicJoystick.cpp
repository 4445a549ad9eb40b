/*
 * Lets the joystick's background trail the thumb by the part of the drag beyond the threshold.
 */
#include "engine/ui/DynamicJoystick.h"

#include <cmath>

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void DynamicJoystick::SetMoveThreshold(float threshold) {
    moveThreshold_ = std::fabs(threshold);
}

void DynamicJoystick::SetUp() {
    // The registered field is the member itself, so a negative value stored there without the
    // setter is made positive here.
    SetMoveThreshold(moveThreshold_);
    FloatingJoystick::SetUp();
}

void DynamicJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius, const Camera* camera) {
    // At magnitude 1.5, threshold 1 and radius 100 the background moves 50 units towards the
    // thumb.
    if (magnitude > moveThreshold_) {
        if (RectTransform* back = background.Get())
            back->SetAnchoredPosition(back->AnchoredPosition() +
                                      normalised * (magnitude - moveThreshold_) * radius);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

void DynamicJoystick::RegisterType() {
    TypeRegistry::Component<DynamicJoystick>("DynamicJoystick")
        .Base<FloatingJoystick>()
        .Field("moveThreshold", &DynamicJoystick::moveThreshold_);
}

}  // namespace engine

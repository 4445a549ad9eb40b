/*
 * Blends two camera states field by field.
 */
#include "engine/camera/CameraState.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// `t` is not clamped, so a value outside 0 to 1 carries positions and lenses past the ends.
CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    CameraState state;
    state.position = glm::mix(from.position, to.position, t);
    // Normalizing keeps rounding errors from leaving a quaternion that is not of unit length.
    state.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    state.lens.FieldOfView = glm::mix(from.lens.FieldOfView, to.lens.FieldOfView, t);
    state.lens.NearClipPlane = glm::mix(from.lens.NearClipPlane, to.lens.NearClipPlane, t);
    state.lens.FarClipPlane = glm::mix(from.lens.FarClipPlane, to.lens.FarClipPlane, t);
    return state;
}

}  // namespace engine

/*
 * Registers the joystick on top of its base, adding no fields.
 */
#include "engine/ui/FixedJoystick.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void FixedJoystick::RegisterType() {
    TypeRegistry::Component<FixedJoystick>("FixedJoystick").Base<Joystick>();
}

}  // namespace engine

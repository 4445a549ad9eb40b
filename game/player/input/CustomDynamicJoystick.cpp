/*
 * Registers the joystick with its engine base and adds no fields of its own.
 */
#include "game/player/input/CustomDynamicJoystick.h"

#include "engine/resources/TypeRegistry.h"

void CustomDynamicJoystick::RegisterType() {
    engine::TypeRegistry::Component<CustomDynamicJoystick>("CustomDynamicJoystick")
        .Base<engine::DynamicJoystick>();
}

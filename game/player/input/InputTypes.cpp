/*
 * Registers the player's on-screen controls in one call, giving the registry each type's name,
 * base and authored fields. It repeats what the types' own RegisterType methods declare, so a
 * field change belongs in both places.
 */
#include "game/player/input/InputTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/DynamicJoystick.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/CustomDynamicJoystick.h"
#include "game/player/input/InputButtonP.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"

void RegisterPlayerInputTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<InputManagerP>("InputManagerP");
    // The ID ties a button to its entry in the input manager; Start logs an error when it is
    // empty.
    TypeRegistry::Component<InputButtonP>("InputButtonP")
        .Base<engine::Button>()
        .Field("ID", &InputButtonP::ID);
    TypeRegistry::Component<UITouchPanelP>("UITouchPanelP");
    TypeRegistry::Component<ControlPositionJoyStick>("ControlPositionJoyStick")
        .Field("_mJoyStick", &ControlPositionJoyStick::_mJoyStick)
        .Field("disableWhenNotUse", &ControlPositionJoyStick::disableWhenNotUse);
    TypeRegistry::Component<CustomDynamicJoystick>("CustomDynamicJoystick").Base<engine::DynamicJoystick>();
}

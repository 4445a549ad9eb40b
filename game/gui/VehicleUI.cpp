/*
 * Links the character's equip and remove events to the countdown widget. The events are static
 * members of CharacterGraphicP, so no reference to a particular character is needed.
 */
#include "game/gui/VehicleUI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/data/VehicleDataP.h"
#include "game/gui/TimeCounterP.h"
#include "game/player/CharacterGraphicP.h"

void VehicleUI::Start() {
    // StopCountDown also deactivates the counter's object, which keeps it hidden until a vehicle
    // is equipped.
    if (counter) counter->StopCountDown();
    equipped =
        CharacterGraphicP::OnEquipVehicle.Add([this](VehicleDataP* vehicle) { OnUseVehicle(vehicle); });
    removed = CharacterGraphicP::OnRemoveVehicle.Add([this] { OnRemoveVehicle(); });
}

void VehicleUI::OnUseVehicle(VehicleDataP* vehicle) {
    if (!vehicle) return;
    if (avatarImage) avatarImage->gameObject().SetActive(true);
    // No finish is passed: reaching zero only hides the counter and does not take the vehicle off.
    // Equipping again restarts the count from the new vehicle's TimeUse.
    if (counter) counter->CountDown(static_cast<float>(vehicle->TimeUse), {});
}

void VehicleUI::OnRemoveVehicle() {
    if (counter) counter->StopCountDown();
}

void VehicleUI::RegisterType() {
    engine::TypeRegistry::Component<VehicleUI>("VehicleUI")
        .Field("counter", &VehicleUI::counter)
        .Field("avatarImage", &VehicleUI::avatarImage);
}

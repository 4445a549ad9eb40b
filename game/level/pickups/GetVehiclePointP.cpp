/*
 * Offers one vehicle and keeps the point's visibility in step with what the player rides. Get only
 * sets the vehicle on the player's graphic; hiding and showing follow from the graphic's equip and
 * remove events, which Init subscribes to. A vehicle equipped by other means therefore changes the
 * point in the same way.
 */
#include "game/level/pickups/GetVehiclePointP.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/VehicleDataP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

int GetVehiclePointP::Price() const {
    return currentVehicle ? currentVehicle->Price : 0;
}

std::string GetVehiclePointP::ID() const {
    return currentVehicle ? currentVehicle->ID : "";
}

std::string GetVehiclePointP::Name() const {
    return currentVehicle ? currentVehicle->Name : "";
}

std::string GetVehiclePointP::Description() const {
    return currentVehicle ? currentVehicle->Description : "";
}

std::string GetVehiclePointP::Avatar() const {
    return currentVehicle ? currentVehicle->Avatar : "";
}

void GetVehiclePointP::Init() {
    if (!currentVehicle) ReportMissing("currentVehicle");
    if (currentVehicle && currentVehicle->Model) engine::Instantiate(*currentVehicle->Model, &ModelParent());
    vehicleRemoved = CharacterGraphicP::OnRemoveVehicle.Add(this, &GetVehiclePointP::OnPlayerRemoveVehicle);
    vehicleEquipped = CharacterGraphicP::OnEquipVehicle.Add(this, &GetVehiclePointP::OnEquip);
}

void GetVehiclePointP::Get() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    // The manager, the player or its graphic may be absent; each is tested in turn, and without
    // one of them the grant does nothing.
    PlayerP* player = gameplay ? gameplay->Player() : nullptr;
    if (CharacterGraphicP* graphic = player ? player->Graphic() : nullptr)
        graphic->SetVehicle(currentVehicle.get());
}

void GetVehiclePointP::OnPlayerRemoveVehicle() {
    // The event does not say which vehicle was removed, so any removal shows the point; for one
    // already visible this changes nothing.
    if (main) main->SetActive(true);
}

void GetVehiclePointP::OnPlayerEquipVehicle() {
    HideMain();
}

void GetVehiclePointP::OnEquip(VehicleDataP* vehicle) {
    // For a point offering vehicle A, equipping A hides it and equipping B shows it again. A null
    // vehicle, or a point without its own, counts as no match and shows it.
    if (vehicle && currentVehicle && vehicle->HasSameID(*currentVehicle)) {
        OnPlayerEquipVehicle();
    } else {
        OnPlayerRemoveVehicle();
    }
}

void GetVehiclePointP::RegisterType() {
    engine::TypeRegistry::Component<GetVehiclePointP>("GetVehiclePointP")
        .Base<GetPointP>()
        .Field("currentVehicle", &GetVehiclePointP::currentVehicle);
}

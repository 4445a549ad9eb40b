/*
 * Dresses a pooled character model with vehicle parts and returns everything borrowed when the
 * model itself is recycled. SetVehicle spawns one part under each attachment point of the
 * vehicle's slot, and ActiveVehicle later shows or hides those attachment points, not the parts.
 * Both pick the points through GetVehicleSlots, so they work on the same list. The parts are kept
 * in vehicleModels until ReturnVehicleParts gives them back.
 */
#include "game/player/presentation/CharacterModelP.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "game/data/VehicleDataP.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/HatManagerP.h"

using VornExtension::PoolObjects;
using VornExtension::RecylableObject;

void CharacterModelP::Awake() {
    if (!animator)
        animator = engine::Ref<CharacterAnimatorP>(gameObject().GetComponent<CharacterAnimatorP>());
    if (!hats) hats = engine::Ref<HatManagerP>(gameObject().GetComponent<HatManagerP>());
    // Needs the hand: without one, Holder stays unset, and OnRecyle tests for that.
    if (!Holder && hand) {
        ItemHolder* holder = hand->gameObject().GetComponent<ItemHolder>();
        Holder = engine::Ref<ItemHolder>(holder ? holder : hand->gameObject().AddComponent<ItemHolder>());
    }
}

void CharacterModelP::ToggleGraphic(bool show) {
    for (const auto& part : graphics)
        if (part) part->SetActive(show);
}

const std::vector<engine::Ref<engine::Transform>>& CharacterModelP::GetVehicleSlots(VehicleSlot slot) const {
    switch (slot) {
        case VehicleSlot::Normal:
            return normalVehicleSlots;
        case VehicleSlot::Jetpack:
            return jetpackSlots;
        case VehicleSlot::HoverBike:
            return hoverBikeSlots;
        // A slot value without a case of its own falls back to the feet, so the caller gets a list
        // in every case, though it may be empty.
        default:
            return footSlots;
    }
}

void CharacterModelP::SetVehicle(const VehicleDataP& vehicle) {
    ReturnVehicleParts();
    // Only the address is kept, and ActiveVehicle reads through it later, so the vehicle data must
    // outlive its use here.
    currentVehicle = &vehicle;
    if (animator) animator->ChangeVehicle(static_cast<int>(vehicle.Type));
    const RecylableObject* part = vehicle.Model ? vehicle.Model->GetComponent<RecylableObject>() : nullptr;
    if (!part) {
        engine::Log::Error(
            fmt::format("vehicle '{}': its Model is missing or has no RecylableObject; give it a "
                        "recyclable model prefab to show it on the character",
                        vehicle.ID));
        // The vehicle stays current and the animator already has its type; only the parts are
        // absent.
        return;
    }
    for (const auto& slot : GetVehicleSlots(vehicle.Slot)) {
        if (!slot) continue;
        RecylableObject* spawned = PoolObjects::Ins()->Spawn(*part, slot.Get());
        if (!spawned) continue;
        // The part itself stays at scale 1, because the pop in ActiveVehicle scales the attachment
        // point above it.
        spawned->transform().SetLocalScale(engine::Vector3{1.f});
        vehicleModels.emplace_back(spawned);
    }
}

void CharacterModelP::RemoveVehicle() {
    ReturnVehicleParts();
    currentVehicle = nullptr;
    // Type 0 is what the animator is sent when no vehicle is worn.
    if (animator) animator->ChangeVehicle(0);
}

void CharacterModelP::ReturnVehicleParts() {
    for (const auto& part : vehicleModels)
        if (part) part->Recyle();
    // Clearing the list keeps a second call from recycling the same parts again, for example when
    // SetVehicle follows RemoveVehicle.
    vehicleModels.clear();
}

void CharacterModelP::ActiveVehicle(bool value) {
    if (!currentVehicle) return;
    // For a vehicle with AlwayTurnOn set, a request to hide becomes true here, before the
    // comparison below.
    value = value || currentVehicle->AlwayTurnOn;
    // A repeated request stops here, so calling this every frame does not restart the pop from
    // zero.
    if (value == vehicleActive) return;
    vehicleActive = value;
    // Stops a pop still in progress, which would otherwise go on scaling attachment points that
    // are being hidden or started afresh.
    engine::Tweens::Kill(vehicleTweenID);
    for (const auto& slot : GetVehicleSlots(currentVehicle->Slot)) {
        if (!slot) continue;
        slot->gameObject().SetActive(value);
        if (!value) continue;
        // The pop needs a start at zero: the tween grows the point to 1 in 0.3 s, and OutBack
        // carries it slightly past 1 before it settles.
        slot->SetLocalScale(engine::Vector3{0.f});
        engine::Tweens::Scale(*slot, 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetId(vehicleTweenID);
    }
}

void CharacterModelP::OnRecyle() {
    RemoveVehicle();
    if (hats) hats->ChangeHat(nullptr);
    if (Holder) Holder->Clear();
}

// Lists the authored references only; the current vehicle, its spawned parts and the active flag
// are runtime state and stay out.
void CharacterModelP::RegisterType() {
    engine::TypeRegistry::Component<CharacterModelP>("CharacterModelP")
        .Base<VornExtension::RecylableObject>()
        .Field("animator", &CharacterModelP::animator)
        .Field("hats", &CharacterModelP::hats)
        .Field("hand", &CharacterModelP::hand)
        .Field("Holder", &CharacterModelP::Holder)
        .Field("jetpackSlots", &CharacterModelP::jetpackSlots)
        .Field("normalVehicleSlots", &CharacterModelP::normalVehicleSlots)
        .Field("footSlots", &CharacterModelP::footSlots)
        .Field("hoverBikeSlots", &CharacterModelP::hoverBikeSlots)
        .Field("graphics", &CharacterModelP::graphics);
}

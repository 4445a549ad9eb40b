#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "extension/RecylableObject.h"
#include "game/data/VehicleSlot.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CharacterAnimatorP;
class HatManagerP;
class ItemHolder;
class VehicleDataP;

// One skin's pooled model: its animator driver, the hand that holds items, the attachment points of
// vehicle parts, the hat slots and the body parts seen only from outside (hidden in first person).
class CharacterModelP : public VornExtension::RecylableObject {
  public:
    static void RegisterType();

    static constexpr const char* vehicleTweenID = "vehicle_scale";

    const char* TypeName() const override { return "CharacterModelP"; }

    // The driver on this object when unset.
    engine::Ref<CharacterAnimatorP> animator;
    // The hats manager on this object when unset.
    engine::Ref<HatManagerP> hats;
    // Where held items go.
    engine::Ref<engine::Transform> hand;
    // The holder on the hand when unset; a hand without one gets one, so every skin can carry items.
    engine::Ref<ItemHolder> Holder;
    std::vector<engine::Ref<engine::Transform>> jetpackSlots;
    std::vector<engine::Ref<engine::Transform>> normalVehicleSlots;
    std::vector<engine::Ref<engine::Transform>> footSlots;
    std::vector<engine::Ref<engine::Transform>> hoverBikeSlots;
    // Shown only in third-person view.
    std::vector<engine::Ref<engine::GameObject>> graphics;

    CharacterAnimatorP* Animator() const { return animator.Get(); }
    HatManagerP* Hats() const { return hats.Get(); }
    const VehicleDataP* CurrentVehicle() const { return currentVehicle; }
    const std::vector<engine::Ref<VornExtension::RecylableObject>>& VehicleModels() const {
        return vehicleModels;
    }
    bool VehicleActive() const { return vehicleActive; }

    void ToggleGraphic(bool show);
    // Replaces the vehicle parts by one part of `vehicle`'s model per attachment point of its slot.
    void SetVehicle(const VehicleDataP& vehicle);
    void RemoveVehicle();
    // Shows (popping out) or hides the vehicle parts; an always-on vehicle stays shown.
    void ActiveVehicle(bool value);
    // The list for Normal, Jetpack or HoverBike; footSlots for any other slot.
    const std::vector<engine::Ref<engine::Transform>>& GetVehicleSlots(VehicleSlot slot) const;
    // The feet are grounded by the graphic's IK component, which this model leaves alone.
    void EnableIK(bool) {}

    void Awake() override;
    // Back in its pool: the vehicle parts, the hat and the held item go back to theirs.
    void OnRecyle() override;

  private:
    void ReturnVehicleParts();

    const VehicleDataP* currentVehicle = nullptr;
    std::vector<engine::Ref<VornExtension::RecylableObject>> vehicleModels;
    bool vehicleActive = false;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/player/presentation/AnimationState.h"

namespace engine {
class FootGrounding;
class Transform;
}  // namespace engine
class CharacterModelP;
class HatDataP;
class Item;
class ItemData;
class PlayerP;
class SkinDataP;
class VehicleDataP;

// The player's visible body, a child of the player: it turns toward where the player goes, shows the skin
// in use as a pooled model with the worn hat, carries the equipped vehicle, and drives the model's
// animator from the player's state every frame.
class CharacterGraphicP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CharacterGraphicP"; }

    // Interpolation rate of the turn toward the target rotation, per second.
    float rotationSpeed = 10.f;
    // Where models are placed; this object when unset.
    engine::Ref<engine::Transform> main;

    static engine::StaticEvent<bool> OnToggleFly;
    static engine::StaticEvent<> OnRemoveVehicle;
    static engine::StaticEvent<VehicleDataP*> OnEquipVehicle;

    // Returns the current model to its pool and shows the skin's; null shows none.
    void ChangeModel(SkinDataP* skin);
    // The skin whose model is shown; null for none.
    SkinDataP* Skin() const { return skin; }
    CharacterModelP* Model() const { return model.Get(); }
    engine::FootGrounding* GrounderIk() const { return grounderIk.Get(); }

    // Equips the vehicle for its TimeUse real seconds; the timer outlives later equips and removals.
    void SetVehicle(VehicleDataP* vehicle);
    void RemoveVehicle();
    VehicleDataP* CurrentVehicle() const { return currentVehicle; }
    bool HasVehicle() const { return currentVehicle != nullptr; }
    // Shows the hat on every model from now on when it is owned; null (or not owned) shows none.
    void ChangeHat(HatDataP* hat);
    HatDataP* Hat() const { return hat; }

    void ToggleView(bool isTps);
    bool IsTps() const { return isTps; }
    // Target of the model's movement blend: 1 walking, 0 standing.
    void SetSpeed(float speed);

    // Target and actual rotation at once.
    void SetRotation(const engine::Quaternion& rotation);
    void SetTargetRotation(const engine::Quaternion& rotation);
    const engine::Quaternion& TargetRotation() const { return targetRotation; }
    void UpdateRotation();
    // Turns to `rotation` in 0.5 s, replacing any running turn.
    void RotateTo(const engine::Quaternion& rotation);
    // Tells the vehicle listeners that no vehicle is shown.
    void Clear();

    // Puts a new pooled copy of the item in the model's hand when the item is holdable; the copy, or null.
    Item* TryHold(ItemData* data);
    // The first item in stock goes in the hand; with none in stock the saved held item is forgotten.
    void HoldRandomItem();

    void Awake() override;
    void Update() override;

  private:
    engine::Routine RemoveVehicleAfter(float seconds);
    void ShowHatOnModel();
    // The model's animator follows the player's life, body state and landings.
    void FollowPlayer(const PlayerP& player);

    SkinDataP* skin = nullptr;
    HatDataP* hat = nullptr;
    VehicleDataP* currentVehicle = nullptr;
    engine::Ref<CharacterModelP> model;
    engine::Ref<engine::FootGrounding> grounderIk;
    engine::Tween rotateTween;
    float speed = 0.f;
    bool isTps = true;
    // The body state last read from the player, to see landings.
    AnimationState lastPlayerState = AnimationState::Locomotion;
    engine::Quaternion targetRotation{1.f, 0.f, 0.f, 0.f};
    engine::Subscription skinChanged;
    engine::Subscription hatChanged;
};

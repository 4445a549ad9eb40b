/*
 * Keeps the player's look in step with the shop, the stock and the player's state. The shop's
 * events swap the pooled model or its hat; speed, view, vehicle and hat are remembered here and
 * applied again to each new model, so a swap loses none of them. The model may be missing at any
 * time, so the methods test it before use. Every frame Update reads the player in a parent object
 * and turns its state into animator states and landings.
 */
#include "game/player/CharacterGraphicP.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/FootGrounding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataP.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/data/ListShopDataP.h"
#include "game/data/SkinDataP.h"
#include "game/data/VehicleDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/items/Item.h"
#include "game/player/PlayerP.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/presentation/HatManagerP.h"

engine::StaticEvent<bool> CharacterGraphicP::OnToggleFly;
engine::StaticEvent<> CharacterGraphicP::OnRemoveVehicle;
engine::StaticEvent<VehicleDataP*> CharacterGraphicP::OnEquipVehicle;

void CharacterGraphicP::Awake() {
    grounderIk =
        engine::Ref<engine::FootGrounding>(gameObject().GetComponentInChildren<engine::FootGrounding>(true));
    model = engine::Ref<CharacterModelP>(gameObject().GetComponentInChildren<CharacterModelP>(true));
    skinChanged = DataManagerP::OnChangeUsingSkin.Add(this, &CharacterGraphicP::ChangeModel);
    hatChanged = DataManagerP::OnChangeUsingHat.Add(this, &CharacterGraphicP::ChangeHat);
}

// The old model is returned and the reference emptied before anything can fail, so a skin without
// a usable prefab leaves no model rather than one already back in the pool.
void CharacterGraphicP::ChangeModel(SkinDataP* newSkin) {
    skin = newSkin;
    if (model) model->Recyle();
    model.Reset();
    // The worn hat is the one in use in the shop, once the catalogues are in.
    if (!hat && DataManagerP::Ins() && DataManagerP::Ins()->Hats)
        hat = dynamic_cast<HatDataP*>(DataManagerP::Ins()->Hats->Using().get());
    if (!skin || !skin->ModelPrefab) return;
    const CharacterModelP* source = skin->ModelPrefab->GetComponent<CharacterModelP>();
    if (!source) {
        engine::Log::Error(
            fmt::format("skin '{}': its ModelPrefab '{}' has no CharacterModelP; add one to the "
                        "prefab's root to show the skin",
                        skin->ID, skin->ModelPrefab->Name()));
        return;
    }
    CharacterModelP* spawned =
        VornExtension::PoolObjects::Ins()->Spawn(*source, main ? main.Get() : &transform());
    if (!spawned) return;
    // A pooled copy may still carry the scale of an earlier use.
    spawned->transform().SetLocalScale(engine::Vector3{1.f});
    model = engine::Ref<CharacterModelP>(spawned);
    if (spawned->Animator()) spawned->Animator()->SetSpeed(speed);
    if (currentVehicle) spawned->SetVehicle(*currentVehicle);
    spawned->ToggleGraphic(isTps);
    ShowHatOnModel();
    // Returning the old model emptied the saved ID if its hand held something, so this brings back the
    // saved item only into a first model, as at start-up.
    DataManagerP* data = DataManagerP::Ins();
    if (data && data->Items) {
        if (const std::shared_ptr<ItemData> saved = data->Items->HoldingData()) TryHold(saved.get());
    }
}

void CharacterGraphicP::ChangeHat(HatDataP* newHat) {
    hat = newHat;
    ShowHatOnModel();
}

// Ownership is asked each time a hat is shown, not when it is chosen: a hat kept while not owned
// appears at the next call after it is bought.
void CharacterGraphicP::ShowHatOnModel() {
    if (!model || !model->Hats()) return;
    model->Hats()->ChangeHat(hat && hat->IsOwned() ? hat : nullptr);
}

// OnEquipVehicle runs before currentVehicle changes, so its listeners still read the previous
// vehicle here; OnToggleFly runs last, when the player and the model are already up to date.
void CharacterGraphicP::SetVehicle(VehicleDataP* vehicle) {
    if (!vehicle) return;
    OnEquipVehicle.Invoke(vehicle);
    StartRoutine(RemoveVehicleAfter(static_cast<float>(vehicle->TimeUse)));
    currentVehicle = vehicle;
    if (model) model->SetVehicle(*vehicle);
    if (auto* body = gameObject().GetComponentInParent<PlayerP>()) {
        body->SetHasVehicle(true);
        body->SetFlying(vehicle->IsFly);
    }
    OnToggleFly.Invoke(vehicle->IsFly);
}

engine::Routine CharacterGraphicP::RemoveVehicleAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    RemoveVehicle();
}

// Runs in full even with no vehicle equipped, so listeners may hear of a removal more than once.
void CharacterGraphicP::RemoveVehicle() {
    currentVehicle = nullptr;
    if (model) model->RemoveVehicle();
    if (auto* body = gameObject().GetComponentInParent<PlayerP>()) {
        body->SetHasVehicle(false);
        body->SetFlying(false);
    }
    OnToggleFly.Invoke(false);
    OnRemoveVehicle.Invoke();
}

void CharacterGraphicP::Clear() {
    OnRemoveVehicle.Invoke();
}

// The hand is tested before spawning, so no copy leaves the pool without a place to go.
Item* CharacterGraphicP::TryHold(ItemData* data) {
    if (!data || !data->Holdable || !model || !model->Holder) return nullptr;
    const Item* source = data->Prefab ? data->Prefab->GetComponent<Item>() : nullptr;
    if (!source) {
        engine::Log::Error(
            fmt::format("item '{}': its Prefab is missing or has no Item component, so the item cannot be "
                        "held; point Prefab at an item prefab such as Prefabs/Items/Key",
                        data->ID));
        return nullptr;
    }
    Item* spawned = VornExtension::PoolObjects::Ins()->Spawn(*source);
    if (!spawned) return nullptr;
    // The copy must show the same item that was asked for; otherwise it goes back to the pool and
    // the hand stays as it was.
    if (!spawned->Data || !spawned->Data->HasSameID(*data)) {
        engine::Log::Error(fmt::format(
            "item '{}': the Item on its Prefab '{}' shows '{}'; set the Item's Data to the item's own asset",
            data->ID, data->Prefab->Name(), spawned->Data ? spawned->Data->ID : "nothing"));
        spawned->Recyle();
        return nullptr;
    }
    model->Holder->Hold(*spawned);
    return spawned;
}

void CharacterGraphicP::HoldRandomItem() {
    DataManagerP* data = DataManagerP::Ins();
    if (!data || !data->Items) return;
    if (const std::shared_ptr<ItemData> owned = data->Items->GetOwnedItem())
        TryHold(owned.get());
    else
        data->Items->SetHoldingID("");
}

void CharacterGraphicP::ToggleView(bool tps) {
    isTps = tps;
    if (model) model->ToggleGraphic(tps);
}

void CharacterGraphicP::SetSpeed(float value) {
    speed = value;
    if (model && model->Animator()) model->Animator()->SetSpeed(value);
}

// Target and actual rotation are set together; with the old target left in place, the next
// smoothing step would begin to turn the body back.
void CharacterGraphicP::SetRotation(const engine::Quaternion& rotation) {
    targetRotation = rotation;
    transform().SetRotation(rotation);
}

void CharacterGraphicP::SetTargetRotation(const engine::Quaternion& rotation) {
    targetRotation = rotation;
}

// At a rate of 10, a frame of 0.016 s covers 0.16 of the remaining turn. Frames longer than 0.1 s
// would give more than 1 and overshoot, so the factor is clamped.
void CharacterGraphicP::UpdateRotation() {
    const float factor = std::clamp(rotationSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    transform().SetRotation(glm::slerp(transform().Rotation(), targetRotation, factor));
}

void CharacterGraphicP::RotateTo(const engine::Quaternion& rotation) {
    targetRotation = rotation;
    rotateTween.Kill();
    rotateTween = engine::Tweens::Rotate(transform(), rotation, 0.5f);
}

void CharacterGraphicP::Update() {
    if (const auto* body = gameObject().GetComponentInParent<PlayerP>()) FollowPlayer(*body);
}

void CharacterGraphicP::FollowPlayer(const PlayerP& body) {
    if (!model) return;
    model->ActiveVehicle(!body.IsClimbing && !body.IsClimbingLadder);
    SetSpeed(body.IsMoving() ? 1.f : 0.f);
    CharacterAnimatorP* animator = model->Animator();
    if (!animator) return;
    // Death is read from IsAlive before the body state, and it leaves lastPlayerState alone.
    if (!body.IsAlive()) {
        animator->ChangeState(AnimationState::Dead);
        return;
    }
    AnimationState state = AnimationState::Locomotion;
    switch (body.CurrentAnimState()) {
        case PlayerP::AnimState::None:
            // None leaves the animator as it is and is not remembered, so a fall before it can
            // still end in a landing.
            return;
        case PlayerP::AnimState::Locomotion:
            state = AnimationState::Locomotion;
            break;
        case PlayerP::AnimState::Falling:
            state = AnimationState::Falling;
            break;
        case PlayerP::AnimState::ClimbLadder:
            state = AnimationState::ClimbLadder;
            break;
        case PlayerP::AnimState::Dead:
            state = AnimationState::Dead;
            break;
    }
    // A landing is the change from Falling to Locomotion. A player who died in mid-fall still has
    // Falling remembered; on revival the animator shows Dead, and that test keeps the first step
    // from playing a landing.
    const bool landed = lastPlayerState == AnimationState::Falling && state == AnimationState::Locomotion &&
                        animator->CurrentState != AnimationState::Dead;
    lastPlayerState = state;
    // A soft touch-down just walks on; normal and hard ones play their landing.
    if (landed && body.LastLanding() == PlayerP::LandingType::Hard)
        animator->Landing(LandingType::Hard);
    else if (landed && body.LastLanding() == PlayerP::LandingType::Normal)
        animator->Landing(LandingType::Normal);
    else
        animator->ChangeState(state);
}

void CharacterGraphicP::RegisterType() {
    engine::TypeRegistry::Component<CharacterGraphicP>("CharacterGraphicP")
        .Field("rotationSpeed", &CharacterGraphicP::rotationSpeed)
        .Field("main", &CharacterGraphicP::main);
}

/*
 * Runs the shared steps of using a level object and leaves the reaction to the concrete kind,
 * through BeInteract and Init. Start restores the object from its saved flag by way of
 * ResetStates, and Interact sets that flag for later visits. The collider's enabled state doubles
 * as the usable flag, so no separate one is kept.
 */
#include "game/items/InteractableObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/data/InteractData.h"
#include "game/data/ItemData.h"

bool InteractableObject::Interactable() const {
    return mainCollider && mainCollider->IsEnabled();
}

void InteractableObject::SetInteractable(bool interactable) {
    if (mainCollider) mainCollider->SetEnabled(interactable);
}

const engine::Transform* InteractableObject::GetActionPoint() const {
    return ActionPoint ? ActionPoint.Get() : &transform();
}

// Neither Interactable() nor RequireItem is looked at here, so a call goes through whatever their
// state.
void InteractableObject::Interact(PlayerP& player) {
    // Set before BeInteract, so a ResetStates called from there already finds the object used.
    if (data) data->SetIsInteracted(true);
    BeInteract(player);
    if (effect) effect->Play();
    if (const VornExtension::RecylableObject* source = recylableEffect.Get())
        VornExtension::PoolObjects::Ins()->Spawn(*source, GetActionPoint()->Position());
    if (interactSound) {
        // With no audio manager to reach, the use is complete but silent.
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("InteractableObject.Interact"))
            audio->PlaySFX(interactSound);
    }
}

void InteractableObject::ResetStates() {
    Init(data && data->IsInteracted());
}

// A concrete kind that overrides Start has to call this one or ResetStates, or a used object would
// not be restored to its used state.
void InteractableObject::Start() {
    ResetStates();
}

void InteractableObject::RegisterType() {
    engine::TypeRegistry::Component<InteractableObject>("InteractableObject")
        .Field("ActionType", &InteractableObject::ActionType)
        .Field("ActionPoint", &InteractableObject::ActionPoint)
        .Field("mainCollider", &InteractableObject::mainCollider)
        .Field("saveState", &InteractableObject::saveState)
        .Field("data", &InteractableObject::data)
        .Field("RequireItem", &InteractableObject::RequireItem)
        .Field("effect", &InteractableObject::effect)
        .Field("recylableEffect", &InteractableObject::recylableEffect)
        .Field("interactSound", &InteractableObject::interactSound);
}

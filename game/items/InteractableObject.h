#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/triggers/IInteractable.h"

namespace engine {
class AudioClip;
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}
class InteractData;

// Base of the level objects the player acts on (doors, chests, boxes, bomb spots): the action the
// character performs, the point it turns to, an optional item that must be carried, and an optional saved
// flag that brings the object back in its used state on later visits.
class InteractableObject : public engine::Component, public IInteractable {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "InteractableObject"; }

    ::ActionType ActionType = ::ActionType::Attack;
    // Where the character turns to and the pooled effect appears; the object itself when unset.
    engine::Ref<engine::Transform> ActionPoint;
    // Through it the player's reach finds the object; switching it off hides the object from the reach.
    engine::Ref<engine::Collider> mainCollider;
    // Authored for the level designer's eyes; the game does not read it.
    bool saveState = false;
    // The saved "used" flag; without it the object is fresh on every visit.
    std::shared_ptr<InteractData> data;
    // One unit is used up per use.
    std::shared_ptr<ItemData> RequireItem;
    engine::Ref<engine::ParticleSystem> effect;
    // A pooled effect template, spawned at the action point on use.
    engine::Ref<VornExtension::RecylableObject> recylableEffect;
    std::shared_ptr<engine::AudioClip> interactSound;

    // Whether mainCollider is on; false without one.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // Marks the saved flag, lets the concrete kind react, then plays the effects and the sound.
    void Interact(PlayerP& player) override;
    // Puts the object in its saved state (fresh without data).
    void ResetStates();

    ItemData* RequiredItem() const override { return RequireItem.get(); }
    ::ActionType GetActionType() const override { return ActionType; }
    const engine::Transform* GetActionPoint() const override;

    void Start() override;

  protected:
    // What the concrete kind does when used.
    virtual void BeInteract(PlayerP& player) = 0;
    // Shows the used state when `startState`, else the fresh one.
    virtual void Init(bool startState) = 0;
};

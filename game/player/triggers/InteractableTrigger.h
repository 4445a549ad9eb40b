#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/player/triggers/IInteractable.h"

namespace engine {
class Collider;
}

// The trigger volume the player carries in front of the character: it keeps the interactable objects in
// reach, in order of arrival, each once.
class InteractableTrigger : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "InteractableTrigger"; }

    bool HasObject() const { return !detectedObjects.empty(); }
    const std::vector<engine::Ref<IInteractable>>& DetectedObjects() const { return detectedObjects; }
    // The usable object that arrived last, taken out of the reach list (it must leave the reach and come
    // back to be offered again); null, with the list unchanged, when none is usable. An object is not
    // usable while the item it requires is out of stock.
    IInteractable* PopInteractableItem();
    void Clear();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    std::vector<engine::Ref<IInteractable>> detectedObjects;
    engine::Subscription worldLoaded;
};

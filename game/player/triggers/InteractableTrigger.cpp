/*
 * Keeps a list of interactable objects fed by trigger contacts: entering appends, leaving removes,
 * and PopInteractableItem hands out the newest usable entry. Entries are read through Get() at
 * each use, and a null result is passed over or dropped. Start ties Clear to the world-loaded
 * event, which empties the list.
 */
#include "game/player/triggers/InteractableTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/ItemData.h"
#include "game/flow/WorldLoader.h"

namespace {

engine::Component* Owner(IInteractable* object) {
    return dynamic_cast<engine::Component*>(object);
}

bool IsUsable(const IInteractable& object) {
    const ItemData* item = object.RequiredItem();
    return !item || item->Quantity() > 0;
}

}  // namespace

IInteractable* InteractableTrigger::PopInteractableItem() {
    auto selected = detectedObjects.end();
    // The walk runs to the end and overwrites the choice, so the last match wins: with A, B, C in
    // the list and C's item at quantity 0, B is returned and A, C remain.
    for (auto it = detectedObjects.begin(); it != detectedObjects.end(); ++it)
        if (IInteractable* object = it->Get(); object && IsUsable(*object)) selected = it;
    if (selected == detectedObjects.end()) return nullptr;
    // Read before the erase, which invalidates the iterator.
    IInteractable* object = selected->Get();
    detectedObjects.erase(selected);
    return object;
}

void InteractableTrigger::Clear() {
    detectedObjects.clear();
}

void InteractableTrigger::Start() {
    worldLoaded = WorldLoader::OnLoadedNewWorld.Add(this, &InteractableTrigger::Clear);
}

void InteractableTrigger::OnTriggerEnter(engine::Collider& other) {
    auto* object = other.gameObject().GetComponent<IInteractable>();
    if (!object) return;
    if (std::any_of(detectedObjects.begin(), detectedObjects.end(),
                    [object](const engine::Ref<IInteractable>& entry) { return entry.Get() == object; }))
        return;
    detectedObjects.push_back(engine::Ref<IInteractable>::Of(Owner(object), object));
}

void InteractableTrigger::OnTriggerExit(engine::Collider& other) {
    // By object rather than by component: an object being destroyed no longer lists its components.
    const engine::GameObject* leaving = &other.gameObject();
    std::erase_if(detectedObjects, [leaving](const engine::Ref<IInteractable>& entry) {
        // A null entry gives a null owner, so stale entries are swept out on any exit, whichever
        // object is leaving.
        const engine::Component* owner = Owner(entry.Get());
        return !owner || &owner->gameObject() == leaving;
    });
}

void InteractableTrigger::RegisterType() {
    engine::TypeRegistry::Component<InteractableTrigger>("InteractableTrigger");
}

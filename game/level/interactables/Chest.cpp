/*
 * Opens every set toggler when the chest is used and counts their callbacks; the last one
 * activates the contents. Init sets the togglers' state directly and bypasses that count, so
 * restoring a chest activates nothing.
 */
#include "game/level/interactables/Chest.h"

#include "engine/resources/TypeRegistry.h"
#include "game/level/interactables/ChestItem.h"
#include "game/level/switches/Toggler.h"

void Chest::Init(bool startState) {
    for (const engine::Ref<Toggler>& toggle : toggles)
        if (toggle) toggle->SetState(startState);
}

void Chest::BeInteract(PlayerP& /*player*/) {
    SetInteractable(false);
    // Both counts start afresh, so callbacks are measured against this use alone.
    openedToggles = 0;
    openingToggles = 0;
    for (const engine::Ref<Toggler>& toggle : toggles)
        if (toggle) ++openingToggles;
    const engine::Ref<Chest> self(this);
    for (const engine::Ref<Toggler>& toggle : toggles) {
        // A part that opens at once calls back inside Open: the count of parts is known before.
        if (toggle)
            toggle->Open([self] {
                if (self) self->OnToggleOpened();
            });
    }
}

void Chest::OnToggleOpened() {
    // With three togglers of which one is unset, openingToggles is 2: the first callback makes 1
    // and returns, the second makes 2 and activates the items.
    if (++openedToggles != openingToggles) return;
    for (const engine::Ref<ChestItem>& item : insideItems)
        if (item) item->Activate();
}

void Chest::RegisterType() {
    engine::TypeRegistry::Component<Chest>("Chest")
        .Base<InteractableObject>()
        .Field("toggles", &Chest::toggles)
        .Field("insideItems", &Chest::insideItems);
}

/*
 * Turns open and closed into the active state of its own object and calls finish before Open or
 * Close returns. With activeOnOpen false the sense is reversed, so opening hides the object.
 */
#include "game/level/switches/ActiveToggler.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

void ActiveToggler::SetState(bool isOpen) {
    gameObject().SetActive(IsActive(isOpen));
}

void ActiveToggler::Open(std::function<void()> finish) {
    SetState(true);
    if (finish) finish();
}

void ActiveToggler::Close(std::function<void()> finish) {
    SetState(false);
    if (finish) finish();
}

void ActiveToggler::RegisterType() {
    engine::TypeRegistry::Component<ActiveToggler>("ActiveToggler")
        .Base<Toggler>()
        .Field("activeOnOpen", &ActiveToggler::activeOnOpen);
}

/*
 * Gives the two groups opposite active states in one step, skipping a group that is unset. Open
 * and Close call finish before they return, so a caller counting finishes must be ready before it
 * calls them.
 */
#include "game/level/switches/GroupToggler.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

void GroupToggler::SetState(bool isOpen) {
    if (onGroup) onGroup->SetActive(isOpen);
    if (offGroup) offGroup->SetActive(!isOpen);
}

void GroupToggler::Open(std::function<void()> finish) {
    SetState(true);
    if (finish) finish();
}

void GroupToggler::Close(std::function<void()> finish) {
    SetState(false);
    if (finish) finish();
}

void GroupToggler::RegisterType() {
    engine::TypeRegistry::Component<GroupToggler>("GroupToggler")
        .Base<Toggler>()
        .Field("onGroup", &GroupToggler::onGroup)
        .Field("offGroup", &GroupToggler::offGroup);
}

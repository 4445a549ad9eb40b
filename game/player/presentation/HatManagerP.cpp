/*
 * Swaps the pooled hat model on a character. The old hat goes back first, and only then is the new
 * one checked and spawned, so a hat that cannot be shown leaves the slot bare instead of keeping
 * the old model.
 */
#include "game/player/presentation/HatManagerP.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataP.h"

using VornExtension::PoolObjects;
using VornExtension::RecylableObject;

void HatManagerP::ChangeHat(const HatDataP* data) {
    if (currentHat) currentHat->Recyle();
    currentHat.Reset();
    // Recorded before the checks, so CurrentData names the requested hat even when CurrentHat is
    // null.
    currentData = data;
    if (!data) return;
    const auto slot = static_cast<size_t>(data->Slot);
    const RecylableObject* model =
        data->ModelPrefab ? data->ModelPrefab->GetComponent<RecylableObject>() : nullptr;
    // The slot number is checked before it is used as an index: with one entry in `slots`, a hat
    // for slot 1 is reported, not read past the end. An entry left empty counts as no slot.
    if (!model || slot >= slots.size() || !slots[slot]) {
        engine::Log::Error(
            fmt::format("hat '{}' on '{}': {}; give the hat a recyclable ModelPrefab and the "
                        "character a slot for it",
                        data->ID, gameObject().Name(),
                        model ? "the character has no slot for it"
                              : "its ModelPrefab is missing "
                                "or has no RecylableObject"));
        return;
    }
    RecylableObject* spawned = PoolObjects::Ins()->Spawn(*model, slots[slot].Get());
    if (!spawned) return;
    spawned->transform().SetLocalScale(engine::Vector3{1.f});
    currentHat = engine::Ref<RecylableObject>(spawned);
}

void HatManagerP::RegisterType() {
    engine::TypeRegistry::Component<HatManagerP>("HatManagerP").Field("slots", &HatManagerP::slots);
}

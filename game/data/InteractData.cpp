/*
 * Keeps one saved flag per ID; an ID with nothing saved reads as not interacted.
 */
#include "game/data/InteractData.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/PrefsExtension.h"

std::string InteractData::InteractedKey() const {
    // Reading and writing share this key, so changing the prefix or an ID loses the flags already
    // saved.
    return "is_interacted_" + ID;
}

bool InteractData::IsInteracted() const {
    return VornExtension::PrefsExtension::GetBool(InteractedKey(), false);
}

void InteractData::SetIsInteracted(bool interacted) {
    VornExtension::PrefsExtension::SetBool(InteractedKey(), interacted);
}

void InteractData::RegisterType() {
    engine::TypeRegistry::Asset<InteractData>("InteractData").Base<BaseData>();
}

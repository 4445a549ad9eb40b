/*
 * Tells the engine's type registry about the item types: an enum, a plain struct and two
 * components. Each entry ties a name string to an enumerator or a member pointer, so renaming a
 * C++ member leaves the registered name as it was, and a new field stays unknown to the registry
 * until it is listed.
 */
#include "game/items/ItemTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/data/InteractData.h"
#include "game/data/ItemData.h"
#include "game/items/InteractableObject.h"
#include "game/items/Item.h"
#include "game/items/TransformConfigs.h"
#include "game/player/presentation/ActionType.h"

void RegisterItemTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Enum<ActionType>("ActionType", {{"Attack", ActionType::Attack},
                                                  {"Click", ActionType::Click},
                                                  {"Open", ActionType::Open},
                                                  {"Item", ActionType::Item}});
    // TransformConfigs::RegisterType lists the same three fields, so a change to the struct's
    // fields has to be made in both places.
    TypeRegistry::Struct<TransformConfigs>("TransformConfigs")
        .Field("Position", &TransformConfigs::Position)
        .Field("Angle", &TransformConfigs::Angle)
        .Field("Scale", &TransformConfigs::Scale);
    // Data is a shared pointer while the poses are held by value: several items can show one
    // catalogue entry, yet each keeps poses of its own.
    TypeRegistry::Component<Item>("Item")
        .Base<VornExtension::RecylableObject>()
        .Field("Data", &Item::Data)
        .Field("freeConfig", &Item::freeConfig)
        .Field("holdConfig", &Item::holdConfig);
    TypeRegistry::Component<InteractableObject>("InteractableObject")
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

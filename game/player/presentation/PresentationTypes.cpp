/*
 * Registers in one call the components and the sound asset that make up a character's
 * presentation. Each chain binds string names to members, which are the authored fields; values
 * that change during play are not listed. Four of the classes also have a RegisterType of their
 * own with the same fields, so a change to a field belongs in both places.
 */
#include "game/player/presentation/PresentationTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/items/PlayerIKP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/presentation/CharacterSoundConfigP.h"
#include "game/player/presentation/HatManagerP.h"

void RegisterPresentationTypes() {
    using engine::TypeRegistry;
    // The position of an entry in actionTime is the ActionType value, so the order of the list
    // carries meaning.
    TypeRegistry::Component<CharacterAnimatorP>("CharacterAnimatorP")
        .Field("animator", &CharacterAnimatorP::animator)
        .Field("actionTime", &CharacterAnimatorP::actionTime);
    // Base names the parent class; the nine fields after it are those CharacterModelP declares
    // itself.
    TypeRegistry::Component<CharacterModelP>("CharacterModelP")
        .Base<VornExtension::RecylableObject>()
        .Field("animator", &CharacterModelP::animator)
        .Field("hats", &CharacterModelP::hats)
        .Field("hand", &CharacterModelP::hand)
        .Field("Holder", &CharacterModelP::Holder)
        .Field("jetpackSlots", &CharacterModelP::jetpackSlots)
        .Field("normalVehicleSlots", &CharacterModelP::normalVehicleSlots)
        .Field("footSlots", &CharacterModelP::footSlots)
        .Field("hoverBikeSlots", &CharacterModelP::hoverBikeSlots)
        .Field("graphics", &CharacterModelP::graphics);
    TypeRegistry::Asset<CharacterSoundConfigP>("CharacterSoundConfigP")
        .Field("footStepRunSounds", &CharacterSoundConfigP::footStepRunSounds)
        .Field("jumpSounds", &CharacterSoundConfigP::jumpSounds)
        .Field("actionSounds", &CharacterSoundConfigP::actionSounds)
        .Field("landingSounds", &CharacterSoundConfigP::landingSounds)
        .Field("hardLandingSounds", &CharacterSoundConfigP::hardLandingSounds)
        .Field("climbSounds", &CharacterSoundConfigP::climbSounds)
        .Field("deadSound", &CharacterSoundConfigP::deadSound)
        .Field("SupperJump", &CharacterSoundConfigP::SupperJump)
        .Field("Collect", &CharacterSoundConfigP::Collect);
    // ChangeHat indexes `slots` by the hat's Slot value, so reordering the entries moves hats to
    // other attachment points.
    TypeRegistry::Component<HatManagerP>("HatManagerP").Field("slots", &HatManagerP::slots);
    // Registered by name without fields. CharacterModelP::Awake adds this component in code when
    // the hand has none.
    TypeRegistry::Component<ItemHolder>("ItemHolder");
    TypeRegistry::Component<PlayerIKP>("PlayerIKP")
        .Field("ik", &PlayerIKP::ik)
        .Field("handWeight", &PlayerIKP::handWeight)
        .Field("handWeightChange", &PlayerIKP::handWeightChange);
}

/*
 * Binds the six clip lists and three single clips to their names in the type registry.
 * RegisterPresentationTypes binds the same nine fields, so a field added to the class goes into
 * both lists. The names are plain strings, which renaming a member does not change.
 */
#include "game/player/presentation/CharacterSoundConfigP.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/TypeRegistry.h"

void CharacterSoundConfigP::RegisterType() {
    engine::TypeRegistry::Asset<CharacterSoundConfigP>("CharacterSoundConfigP")
        .Field("footStepRunSounds", &CharacterSoundConfigP::footStepRunSounds)
        .Field("jumpSounds", &CharacterSoundConfigP::jumpSounds)
        .Field("actionSounds", &CharacterSoundConfigP::actionSounds)
        .Field("landingSounds", &CharacterSoundConfigP::landingSounds)
        .Field("hardLandingSounds", &CharacterSoundConfigP::hardLandingSounds)
        .Field("climbSounds", &CharacterSoundConfigP::climbSounds)
        .Field("deadSound", &CharacterSoundConfigP::deadSound)
        .Field("SupperJump", &CharacterSoundConfigP::SupperJump)
        .Field("Collect", &CharacterSoundConfigP::Collect);
}

#pragma once
#include <memory>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace engine {
class AudioClip;
}

// The character's sound clips. One clip of a list plays at random, except the action clips, which all
// play together.
class CharacterSoundConfigP : public engine::DataAsset {
  public:
    static void RegisterType();

    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    Clips footStepRunSounds;
    Clips jumpSounds;
    Clips actionSounds;
    Clips landingSounds;
    Clips hardLandingSounds;
    Clips climbSounds;
    std::shared_ptr<engine::AudioClip> deadSound;
    std::shared_ptr<engine::AudioClip> SupperJump;
    std::shared_ptr<engine::AudioClip> Collect;
};

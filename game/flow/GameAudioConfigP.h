/*
 * Keeps the common sound clips in one data asset, so that many objects can share them; the clips
 * are held by shared ownership.
 */
#pragma once
#include <memory>

#include "engine/resources/DataAsset.h"

namespace engine {
class AudioClip;
}

// Sound clips shared by level objects and bots.
class GameAudioConfigP : public engine::DataAsset {
  public:
    static void RegisterType();

    std::shared_ptr<engine::AudioClip> Spring;
    std::shared_ptr<engine::AudioClip> Break;
    std::shared_ptr<engine::AudioClip> DoorOpen;
    std::shared_ptr<engine::AudioClip> Bonk;
    std::shared_ptr<engine::AudioClip> ButtonPress;
};

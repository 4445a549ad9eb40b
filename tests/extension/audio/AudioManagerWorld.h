#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/ExtensionTypes.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "tests/support/TestWorld.h"

// The test world with silent audio, the game's content and the audio manager's types.
class AudioManagerWorld : public ::testing::Test, public TestWorld {
  protected:
    AudioManagerWorld() {
        engine::RegisterModuleTypes();
        VornExtension::RegisterExtensionTypes();
        engine::AudioSystem::Install(engine, false);
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
    }

    // The game's manager prefab, copied into the scene and started by one frame.
    VornExtension::Audio::AudioManager& StartManager() {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
        EXPECT_NE(prefab, nullptr);
        auto* manager = engine::Instantiate(*prefab)->GetComponent<VornExtension::Audio::AudioManager>();
        EXPECT_EQ(VornExtension::Audio::AudioManager::Ins(), manager);
        engine.Tick();
        return *manager;
    }

    // `seconds` of a constant level, mono at the mix rate.
    static std::shared_ptr<engine::AudioClip> Tone(double seconds) {
        const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kMixRate + 0.5);
        return engine::AudioClip::Create(std::vector<float>(frames, 0.5f), 1, engine::AudioClip::kMixRate);
    }

    // Players of the manager handed out and not yet returned.
    static int BusyCount(const VornExtension::Audio::AudioManager& manager) {
        int busy = 0;
        for (auto* item : manager.gameObject().GetComponentsInChildren<VornExtension::Audio::AudioItem>(true))
            if (!item->IsFree()) ++busy;
        return busy;
    }
};

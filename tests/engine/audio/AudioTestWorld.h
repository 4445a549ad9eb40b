/*
 * Shared ground for the audio tests: a fixture that puts the audio system into a test engine, and
 * a temporary content folder. Tests make clips and sources with the helpers, then advance the
 * engine to move playback. TempContent is separate so that only tests that load files create a
 * folder, which they pass to Resources as the root.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

// The test world with the audio system installed (no device) and the audio types registered.
class AudioTestWorld : public ::testing::Test, public TestWorld {
  protected:
    // TestWorld is a base class, so its engine already exists when this body installs audio into
    // it.
    AudioTestWorld() {
        engine::RegisterModuleTypes();
        engine::AudioSystem::Install(engine, false);
    }

    // `seconds` of a constant `level`, mono, at `frequency` Hz.
    static std::shared_ptr<engine::AudioClip> Tone(double seconds, float level = 0.5f,
                                                   int frequency = 48000) {
        // Adding 0.5 rounds to the nearest frame; a plain cast would lose one when the product
        // falls just under a whole number.
        const auto frames = static_cast<std::size_t>(seconds * frequency + 0.5);
        return engine::AudioClip::Create(std::vector<float>(frames, level), 1, frequency);
    }

    engine::AudioSource* MakeSource(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
        // The clip is set after the component is added, so nothing can start playing it during
        // creation. The object's name also shows up in the source's log lines.
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->clip = std::move(clip);
        return source;
    }
};

// A folder of its own for content a test writes; removed at the end.
class TempContent {
  public:
    TempContent() {
        static int made = 0;
        // Process id and counter together keep folders apart between and within test programs.
        root_ = std::filesystem::temp_directory_path() /
                ("roomrun-audio-" + std::to_string(getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // Two objects owning one folder would each delete it.
    TempContent(const TempContent&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    void Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = root_ / name;
        // Names such as "Prefabs/Bad.json" contain folders, which an output stream does not
        // create.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    std::filesystem::path root_;
};

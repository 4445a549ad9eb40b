#pragma once
#include <memory>

#include "extension/Singleton.h"

namespace engine {
class AudioClip;
}

// The music of the world whose scene holds it. Once the loading screen has closed, a world that loads
// (through a world gate or the map) switches the music to its own; at launch the loading screen's close
// starts it in place of the game's default music.
class WorldMusic : public VornExtension::Singleton<WorldMusic> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "WorldMusic"; }

    std::shared_ptr<engine::AudioClip> clip;

    // The clip of the world now loaded; `fallback` when the world has none.
    static std::shared_ptr<engine::AudioClip> ClipOr(const std::shared_ptr<engine::AudioClip>& fallback);

    void Start() override;
};

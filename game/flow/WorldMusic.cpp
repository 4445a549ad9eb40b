#include "game/flow/WorldMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"

std::shared_ptr<engine::AudioClip> WorldMusic::ClipOr(const std::shared_ptr<engine::AudioClip>& fallback) {
    const WorldMusic* music = Ins();
    return music && music->clip ? music->clip : fallback;
}

void WorldMusic::Start() {
    // Before the first music the launch is still loading: its close starts this clip.
    auto* audio = VornExtension::Audio::AudioManager::Reach("WorldMusic");
    if (audio && audio->BgAudioItem()) audio->ChangeBGMusic(clip, false);
}

void WorldMusic::RegisterType() {
    engine::TypeRegistry::Component<WorldMusic>("WorldMusic").Field("clip", &WorldMusic::clip);
}

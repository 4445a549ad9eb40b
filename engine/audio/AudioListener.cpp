#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::~AudioListener() {
    if (listed_) AudioSystem::Remove(this);
}

void AudioListener::OnEnable() {
    if (listed_) return;
    AudioSystem::Add(this);
    listed_ = true;
}

void AudioListener::OnDisable() {
    if (!listed_) return;
    AudioSystem::Remove(this);
    listed_ = false;
}

}  // namespace engine

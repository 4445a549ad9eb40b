/*
 * Keeps the listener known to AudioSystem exactly while it is enabled; listed_ makes repeated
 * calls harmless and lets the destructor remove one destroyed without being disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/resources/TypeRegistry.h"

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

void AudioListener::RegisterType() {
    TypeRegistry::Component<AudioListener>("AudioListener");
}

}  // namespace engine

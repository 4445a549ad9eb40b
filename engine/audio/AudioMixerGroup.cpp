/*
 * Registers the group handle for content; the key "mixer" fills the member audioMixer, so the two
 * names differ.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void AudioMixerGroup::RegisterType() {
    TypeRegistry::Struct<AudioMixerGroup>("AudioMixerGroup")
        .Field("mixer", &AudioMixerGroup::audioMixer)
        .Field("name", &AudioMixerGroup::name);
}

}  // namespace engine

/*
 * Registers the authored fields of a mixer group, which AudioMixer::Build later checks and turns
 * into nodes of its tree.
 */
#include "engine/audio/AudioMixerGroupSettings.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AudioMixerGroupSettings::RegisterType() {
    TypeRegistry::Struct<AudioMixerGroupSettings>("AudioMixerGroupSettings")
        .Field("name", &AudioMixerGroupSettings::name)
        .Field("parent", &AudioMixerGroupSettings::parent)
        .Field("volume", &AudioMixerGroupSettings::volume);
}

}  // namespace engine

/*
 * Registers the authored name and target group of an exposed volume, which AudioMixer::Build
 * resolves to a node.
 */
#include "engine/audio/AudioMixerParameterSettings.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void AudioMixerParameterSettings::RegisterType() {
    TypeRegistry::Struct<AudioMixerParameterSettings>("AudioMixerParameterSettings")
        .Field("name", &AudioMixerParameterSettings::name)
        .Field("group", &AudioMixerParameterSettings::group);
}

}  // namespace engine

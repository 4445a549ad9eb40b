/*
 * Gives the type registry the mixer group enum with the text name of each value; the effects group
 * is registered as "SFX", in capitals.
 */
#include "extension/audio/AudioMixerGroupType.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Audio {

void RegisterAudioMixerGroupType() {
    engine::TypeRegistry::Enum<AudioMixerGroupType>("AudioMixerGroupType",
                                                    {{"Master", AudioMixerGroupType::Master},
                                                     {"BgMusic", AudioMixerGroupType::BgMusic},
                                                     {"SFX", AudioMixerGroupType::SFX}});
}

}  // namespace VornExtension::Audio

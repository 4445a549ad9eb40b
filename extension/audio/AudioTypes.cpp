/*
 * Describes the sound system's authored types to the type registry in one call. The enum and the
 * two components go in under text names, and the manager's public settings are tied to their
 * members by pointer.
 */
#include "extension/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "extension/audio/AudioMixerGroupType.h"

namespace VornExtension::Audio {

void RegisterAudioManagerTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Enum<AudioMixerGroupType>("AudioMixerGroupType", {{"Master", AudioMixerGroupType::Master},
                                                                    {"BgMusic", AudioMixerGroupType::BgMusic},
                                                                    {"SFX", AudioMixerGroupType::SFX}});
    // Registered without fields, so the registry learns nothing of an item beyond its name.
    TypeRegistry::Component<AudioItem>("AudioItem");
    // Each text name is paired with a member pointer, so renaming a member leaves the registered
    // name as it was until the string is changed too.
    TypeRegistry::Component<AudioManager>("AudioManager")
        .Field("mainMixer", &AudioManager::mainMixer)
        .Field("audioItemTemplate", &AudioManager::audioItemTemplate)
        .Field("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume)
        .Field("defaultSfxVolume", &AudioManager::defaultSfxVolume)
        .Field("buttonClickAudio", &AudioManager::buttonClickAudio)
        .Field("spatialMinDistance", &AudioManager::spatialMinDistance);
}

}  // namespace VornExtension::Audio

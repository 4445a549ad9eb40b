/*
 * Binds the names used in content files to the audio types and their members, and hooks up the
 * reader for WAV files. The quoted names are what content is matched against, so a member can be
 * renamed freely in C++, but changing its string breaks the files that use it.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    // A new rolloff mode needs its own entry here before content can name it.
    TypeRegistry::Enum<AudioRolloffMode>("AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                              {"Linear", AudioRolloffMode::Linear}});
    // Clips come from WAV files only; the registration names them in messages.
    TypeRegistry::Asset<AudioClip>("AudioClip");
    // Describes a group inside a mixer asset. It is distinct from AudioMixerGroup below, which
    // only points at a group by mixer and name.
    TypeRegistry::Struct<AudioMixerGroupSettings>("AudioMixerGroupSettings")
        .Field("name", &AudioMixerGroupSettings::name)
        .Field("parent", &AudioMixerGroupSettings::parent)
        .Field("volume", &AudioMixerGroupSettings::volume);
    TypeRegistry::Struct<AudioMixerParameterSettings>("AudioMixerParameterSettings")
        .Field("name", &AudioMixerParameterSettings::name)
        .Field("group", &AudioMixerParameterSettings::group);
    TypeRegistry::Asset<AudioMixer>("AudioMixer")
        .Field("groups", &AudioMixer::groups)
        .Field("exposedParameters", &AudioMixer::exposedParameters);
    // The content key is "mixer" although the member is called audioMixer.
    TypeRegistry::Struct<AudioMixerGroup>("AudioMixerGroup")
        .Field("mixer", &AudioMixerGroup::audioMixer)
        .Field("name", &AudioMixerGroup::name);
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode);
    TypeRegistry::Component<AudioListener>("AudioListener");
    // The second argument is left unnamed because LoadWav needs nothing but the file path.
    Resources::RegisterLoader(".wav", [](const std::filesystem::path& file, const std::string&) {
        return AudioClip::LoadWav(file);
    });
}

}  // namespace engine

/*
 * Throttles one clip by comparing real time with the last play that went through, and hands
 * accepted plays to the audio manager.
 */
#include "extension/audio/SoundPlayer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "extension/audio/AudioManager.h"

namespace VornExtension::Audio {

SoundPlayer& SoundPlayer::SetTimeDelay(float delay) {
    if (std::isnan(delay)) {
        engine::Log::Error(fmt::format(
            "SoundPlayer.SetTimeDelay was given NaN; the delay stays {} s; pass seconds", delayTime));
        return *this;
    }
    delayTime = delay;
    return *this;
}

SoundPlayer& SoundPlayer::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    const float now = engine::Time::RealTime();
    // With the last play at 5.0 s and a delay of 0.1 s, a call at 5.05 s is dropped and one at 5.2
    // s plays. A dropped call leaves the recorded time alone, so repeated calls don't push the
    // next play back.
    if (now > lastTimePlaySound + delayTime) {
        if (AudioManager* manager = AudioManager::Reach("SoundPlayer.PlaySound")) manager->PlaySFX(clip);
        lastTimePlaySound = now;
    }
    return *this;
}

}  // namespace VornExtension::Audio

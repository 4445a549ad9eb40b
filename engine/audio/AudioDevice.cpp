#include "engine/audio/internal/AudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kBufferFrames = 1024;

void Callback(void* device, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<AudioDevice*>(device)->Render({out, static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

bool AudioDevice::Open() {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("No sound output ({}); the game plays silently", SDL_GetError()));
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer always runs at one rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::Warning(fmt::format(
            "No sound output: the audio device does not open ({}); the game plays silently", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Close() {
    if (device_ == 0) return;
    // Waits for a callback under way, so nothing below is in use on the audio thread.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    pending_.clear();
    playing_.clear();
    fresh_ = false;
}

void AudioDevice::Publish(std::vector<MixVoice>& voices) {
    std::lock_guard lock(mutex_);
    voices.swap(pending_);
    fresh_ = true;
}

void AudioDevice::Render(std::span<float> out) {
    {
        std::lock_guard lock(mutex_);
        if (fresh_) {
            playing_.swap(pending_);
            fresh_ = false;
            // Voices it already plays keep the device's own cursor; both lists are sorted by id.
            auto old = pending_.begin();
            for (MixVoice& voice : playing_) {
                while (old != pending_.end() && old->id < voice.id)
                    ++old;
                if (old != pending_.end() && old->id == voice.id) {
                    voice.cursor = old->cursor;
                    voice.ended = old->ended;
                }
            }
        }
    }
    VoiceMixer::Mix(playing_, out);
}

}  // namespace engine

/*
 * Turns sound samples into clips the mixer can play directly. A .wav file goes through the loader
 * registered with Resources to LoadWav, which reads and parses it and hands the decoded samples to
 * Create, the same entry that code uses for sounds it makes itself. Create records the authored
 * figures and stores a copy converted to the mix rate, so the conversion is paid once, at
 * creation.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/internal/WavReader.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Linear interpolation is enough for the short effects and music loops of the game.
std::vector<float> Resample(const std::vector<float>& samples, int channels, int frequency) {
    if (frequency == AudioClip::kMixRate) return samples;
    const long long frames = static_cast<long long>(samples.size()) / channels;
    // At 24000 Hz, 4 frames become 8 and each output frame steps 0.5 source frames.
    const auto outFrames =
        static_cast<long long>(std::llround(static_cast<double>(frames) * AudioClip::kMixRate / frequency));
    std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
    const double ratio = static_cast<double>(frequency) / AudioClip::kMixRate;
    for (long long i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * ratio;
        // Both neighbours are held inside the clip: for output frame 7 of that example `at` is
        // 3.5, so first and second are both 3 and the last frame is repeated.
        const auto first = std::min(static_cast<long long>(at), frames - 1);
        const long long second = std::min(first + 1, frames - 1);
        const auto fraction = static_cast<float>(at - static_cast<double>(first));
        for (int c = 0; c < channels; ++c) {
            const float a = samples[first * channels + c];
            const float b = samples[second * channels + c];
            out[i * channels + c] = a + (b - a) * fraction;
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::vector<float>& samples, int channels, int frequency) {
    // The channel test comes first, so the remainder is not taken with zero channels.
    ENGINE_ASSERT(
        (channels == 1 || channels == 2) && frequency > 0 && samples.size() % channels == 0,
        fmt::format("an audio clip is made of {} samples in {} channels at {} Hz; clips are mono or "
                    "stereo, above 0 Hz, in whole frames",
                    samples.size(), channels, frequency));
    auto clip = std::make_shared<AudioClip>();
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Counted before resampling: 88200 stereo samples at 44100 Hz give 44100 frames and 1 second,
    // while mixData_ holds 48000 frames.
    clip->samples_ = static_cast<int>(samples.size() / channels);
    clip->length_ = static_cast<float>(static_cast<double>(clip->samples_) / frequency);
    clip->mixData_ = Resample(samples, channels, frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("{}: the audio clip cannot be read", file.generic_string()));
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::string problem;
    const std::optional<WavReader::Sound> sound = WavReader::Parse(bytes, problem);
    // An unreadable or malformed file ends in null here and never reaches the assertion in Create.
    if (!sound) {
        Log::Error(fmt::format("{}: {}; save the clip again as a PCM WAV file (8 or 16 bits, mono or stereo)",
                               file.generic_string(), problem));
        return nullptr;
    }
    return Create(sound->samples, sound->channels, sound->frequency);
}

void AudioClip::RegisterType() {
    // Clips come from WAV files only; the registration names them in messages.
    TypeRegistry::Asset<AudioClip>("AudioClip");
    Resources::RegisterLoader(".wav", [](const std::filesystem::path& file, const std::string&) {
        return AudioClip::LoadWav(file);
    });
}

}  // namespace engine

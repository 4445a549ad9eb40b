/*
 * Mixes by clearing the output, adding each voice into it and clamping only the finished sum. Each
 * voice's cursor and ended flag are updated in place, so passing the same voices again carries on
 * where the last buffer stopped.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

void MixOne(MixVoice& voice, std::span<float> out) {
    const AudioClip& clip = *voice.clip;
    const float* data = clip.MixData().data();
    const int channels = clip.Channels();
    const double frames = clip.MixFrames();
    // An empty clip or a pitch of 0 adds nothing, and the voice is not marked ended.
    if (frames <= 0 || voice.step <= 0) return;
    const std::size_t count = out.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Tested before reading, so a voice that reaches its end exactly with the buffer's last
        // frame is marked ended by the next call.
        if (voice.cursor >= frames) {
            if (!voice.loop) {
                voice.ended = true;
                return;
            }
            // The remainder copes with steps longer than the clip: with 10 frames, a cursor of
            // 23.5 becomes 3.5.
            voice.cursor = std::fmod(voice.cursor, frames);
        }
        const auto at = static_cast<long long>(voice.cursor);
        const float fraction = static_cast<float>(voice.cursor - static_cast<double>(at));
        // Past the last sample a loop blends into its first one; a clip that ends holds its last one.
        const long long next = at + 1 < static_cast<long long>(frames) ? at + 1 : (voice.loop ? 0 : -1);
        for (int c = 0; c < 2; ++c) {
            // A mono clip feeds its only channel to both sides.
            const int channel = std::min(c, channels - 1);
            const float a = data[at * channels + channel];
            const float b = next >= 0 ? data[next * channels + channel] : a;
            out[i * 2 + c] += (a + (b - a) * fraction) * (c == 0 ? voice.gain.left : voice.gain.right);
        }
        voice.cursor += voice.step;
    }
}

}  // namespace

void VoiceMixer::Mix(std::span<MixVoice> voices, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.f);
    for (MixVoice& voice : voices)
        if (voice.clip && !voice.ended) MixOne(voice, out);
    for (float& sample : out)
        sample = std::clamp(sample, -1.f, 1.f);
}

}  // namespace engine

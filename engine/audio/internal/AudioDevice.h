#pragma once
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/MixVoice.h"

namespace engine {

// The platform's sound output (SDL2): stereo float at AudioClip::kMixRate, mixed on SDL's audio thread.
// The main thread hands over the voices of each frame under a short lock; the audio thread keeps its own
// cursors for voices it already plays, so playback runs smoothly between frames.
class AudioDevice {
  public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice() { Close(); }

    // Opens the default output device; false (with a warning saying why) when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return device_ != 0; }

    // Gives the device this frame's voices, sorted by id; `voices` comes back holding an older list for
    // the caller to clear and refill, so no list is freed or grown on the audio thread.
    void Publish(std::vector<MixVoice>& voices);

    // The audio thread's side: mixes the latest voices into `out` (interleaved stereo).
    void Render(std::span<float> out);

  private:
    std::uint32_t device_ = 0;
    std::mutex mutex_;
    std::vector<MixVoice> pending_;  // handed over by the main thread, not yet taken
    bool fresh_ = false;
    std::vector<MixVoice> playing_;  // audio thread only
};

}  // namespace engine

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace engine {

// A sound in memory, loaded from a WAV file of the content (PCM, 8 or 16 bits, mono or stereo, any
// rate) or made in code. Its samples are kept as floats resampled to kMixRate, the rate the mixer runs
// at; the figures below describe the clip as authored.
class AudioClip : public DataAsset {
  public:
    static void RegisterType();

    static constexpr int kMixRate = 48000;

    // A clip from interleaved samples in [-1, 1] at `frequency` Hz, 1 or 2 channels.
    static std::shared_ptr<AudioClip> Create(const std::vector<float>& samples, int channels, int frequency);
    // Reads a WAV file; null after logging, with the file's name, what is wrong with it.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

    // Seconds.
    float Length() const { return length_; }
    // Sample frames per second of the file.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Sample frames of the file (one frame holds a sample of every channel).
    int Samples() const { return samples_; }

    // The samples at kMixRate, channels interleaved.
    const std::vector<float>& MixData() const { return mixData_; }
    long long MixFrames() const {
        return channels_ > 0 ? static_cast<long long>(mixData_.size()) / channels_ : 0;
    }

  private:
    float length_ = 0;
    int frequency_ = kMixRate;
    int channels_ = 1;
    int samples_ = 0;
    std::vector<float> mixData_;
};

}  // namespace engine

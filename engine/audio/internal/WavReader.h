#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads the sound of a RIFF/WAVE file: PCM (plain or extensible), 8-bit unsigned or 16-bit signed
// samples, one or two channels. Everything is checked against the bytes actually present.
class WavReader {
  public:
    struct Sound {
        int channels = 0;
        int frequency = 0;
        std::vector<float> samples;  // interleaved, in [-1, 1]
    };

    // The sound, or nothing with `problem` saying what is wrong and where.
    static std::optional<Sound> Parse(std::span<const std::uint8_t> bytes, std::string& problem);
};

}  // namespace engine

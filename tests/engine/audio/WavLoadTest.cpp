/*
 * Loads WAV files through Resources and compares the clips, or the errors, with what the bytes
 * call for. The files are assembled in memory by small writers, so each field's offset is known
 * and single bytes can be altered to break one thing at a time. The fixture points the content
 * root at a temporary folder, where every case is written before it is loaded. Good files are
 * checked down to their converted samples, broken ones by the exact problem text after the file's
 * path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestWorld.h"

using engine::AudioClip;
using engine::Resources;

namespace {

// WAV numbers are little-endian, so the low byte goes first. Masking keeps the two's complement
// bits of negative samples: -16384 is written as 00 C0.
void Put16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// The low half goes first, which keeps all four bytes little-endian.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, static_cast<int>(value & 0xFFFF));
    Put16(out, static_cast<int>(value >> 16));
}

// A PCM WAV file: `samples` interleaved, raw values (0..255 for 8 bits, signed for 16 bits).
std::string Wav(int channels, int bits, int frequency, const std::vector<int>& samples) {
    std::string data;
    for (int sample : samples) {
        if (bits == 8)
            data += static_cast<char>(sample);
        else
            Put16(data, sample);
    }
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(36 + data.size()));
    file += "WAVEfmt ";
    Put32(file, 16);
    Put16(file, 1);
    Put16(file, channels);
    Put32(file, static_cast<std::uint32_t>(frequency));
    Put32(file, static_cast<std::uint32_t>(frequency * channels * bits / 8));
    Put16(file, channels * bits / 8);
    Put16(file, bits);
    // A chunk the reader skips, odd-sized so its pad byte is skipped too.
    file += "LIST";
    // The size leaves out the pad byte. With its 8-byte header the chunk takes 12 bytes, which
    // puts the 'data' header at byte 48, the offset the error texts name.
    Put32(file, 3);
    file += std::string("abc\0", 4);
    file += "data";
    Put32(file, static_cast<std::uint32_t>(data.size()));
    return file + data;
}

class WavLoadTest : public AudioTestWorld {
  protected:
    WavLoadTest() { Resources::SetRoot(content.Root()); }

    TempContent content;
};

TEST_F(WavLoadTest, ReadsPcmClipsOfEveryLayoutAndRate) {
    struct Case {
        const char* name;
        int channels, bits, frequency;
        std::vector<int> raw;
        std::vector<float> firstMixed;  // the first samples at the mix rate
    };
    // 8-bit samples are unsigned around 128, so 192 becomes (192 - 128) / 128 = 0.5 and 255 stops
    // just short of 1. 16-bit ones are divided by 32768. Stereo rows list left and right in turn.
    const Case cases[] = {
        {"Mono8", 1, 8, 48000, {128, 255, 0, 192}, {0.f, 127.f / 128.f, -1.f, 0.5f}},
        {"Mono16", 1, 16, 48000, {0, 16384, -32768, 32767}, {0.f, 0.5f, -1.f, 32767.f / 32768.f}},
        {"Stereo8", 2, 8, 48000, {64, 192, 128, 0}, {-0.5f, 0.5f, 0.f, -1.f}},
        {"Stereo16", 2, 16, 48000, {-16384, 16384, 8192, 0}, {-0.5f, 0.5f, 0.25f, 0.f}},
        // Half the mix rate: every other mixed sample lies half way between two read ones.
        {"Mono16Slow", 1, 16, 24000, {0, 16384, 0, -16384}, {0.f, 0.25f, 0.5f, 0.25f, 0.f, -0.25f}},
    };
    for (const Case& c : cases) {
        content.Write(std::string("Audio/") + c.name + ".wav", Wav(c.channels, c.bits, c.frequency, c.raw));
        const auto clip = Resources::LoadAsset<AudioClip>(std::string("Audio/") + c.name);
        ASSERT_TRUE(clip) << c.name;
        // The raw list counts single samples; a frame holds one for each channel.
        const int frames = static_cast<int>(c.raw.size()) / c.channels;
        EXPECT_EQ(clip->Channels(), c.channels) << c.name;
        EXPECT_EQ(clip->Frequency(), c.frequency) << c.name;
        EXPECT_EQ(clip->Samples(), frames) << c.name;
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(frames) / c.frequency) << c.name;
        // Counts frames after conversion to the mix rate: the four frames at 24000 Hz become
        // eight. Multiplying as long long before dividing avoids overflow and early rounding.
        EXPECT_EQ(clip->MixFrames(), static_cast<long long>(frames) * AudioClip::kMixRate / c.frequency)
            << c.name;
        for (std::size_t i = 0; i < c.firstMixed.size(); ++i)
            EXPECT_NEAR(clip->MixData()[i], c.firstMixed[i], 1e-6f) << c.name << " sample " << i;
    }
}

TEST_F(WavLoadTest, ABrokenFileIsRefusedNamingItsPathAndTheProblem) {
    const std::string good = Wav(1, 16, 48000, {0, 1, 2, 3});
    std::string wideFormat = Wav(1, 16, 48000, {0, 1, 2, 3});
    // Patches one header byte of an otherwise good file: 34 holds the bit depth, 22 the channel
    // count and 20 the sample format. These are low bytes, so small values need no second one.
    wideFormat[34] = 24;  // bits per sample
    std::string threeChannels = Wav(1, 16, 48000, {0, 1, 2, 3});
    threeChannels[22] = 3;
    std::string compressed = Wav(1, 16, 48000, {0, 1, 2, 3});
    compressed[20] = 2;  // ADPCM
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The cuts follow the layout. Dropping 3 bytes leaves 5 of the 8 announced, 40 bytes stop
    // inside the chunk header that starts at 36, and 48 bytes end right before 'data'. Three
    // 16-bit samples in stereo make 6 bytes, which is one and a half frames.
    const Case cases[] = {
        {"Truncated", good.substr(0, good.size() - 3),
         "the file is truncated: the 'data' chunk at byte 48 claims 8 bytes, 5 follow"},
        {"CutHeader", good.substr(0, 40), "the file is truncated: a chunk header at byte 36 is cut off"},
        {"Text", "just some text, not a sound", "not a WAV file"},
        {"Wide", wideFormat, "24-bit samples (at byte 34): only 8 and 16 bits are read"},
        {"Surround", threeChannels, "3 channels (at byte 22): only mono and stereo clips play"},
        {"Adpcm", compressed, "the sample format is 2 (at byte 20), not PCM (1)"},
        {"NoData", good.substr(0, 48), "there is no 'data' chunk"},
        {"HalfFrame", Wav(2, 16, 48000, {1, 2, 3}),
         "the 'data' chunk at byte 48 holds 6 bytes, not a whole number of 4-byte frames"},
        {"Empty", Wav(1, 8, 48000, {}), "the 'data' chunk at byte 48 holds no samples"},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("Audio/") + c.name;
        content.Write(path + ".wav", c.bytes);
        // Cleared for each case so that the error found, or the one shown on failure, belongs to
        // this load.
        log.Clear();
        EXPECT_FALSE(Resources::LoadAsset<AudioClip>(path)) << c.name;
        const std::string file = (content.Root() / (path + ".wav")).generic_string();
        EXPECT_TRUE(log.HasError(file + ": " + c.problem))
            << c.name << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
    }
}

}  // namespace

/*
 * Walks the chunks of a RIFF/WAVE file, remembers the first "fmt " and the first "data" chunk, and
 * turns the samples into floats once both are known. Since decoding waits until the walk is over,
 * the two chunks may come in either order, and other chunks are skipped. Each length is checked
 * before the bytes behind it are read. The first failed check ends the parse with a message giving
 * the reason.
 */
#include "engine/audio/internal/WavReader.h"

#include <fmt/format.h>

#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaximumFrequency = 384000;

// Multi-byte values are little-endian: bytes 0x44 0xAC read as 0xAC44, or 44100. The caller makes
// sure that both bytes exist.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Compares exactly four bytes without a bounds check, so the caller must know that they are
// present.
bool IsTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

// Checks the "fmt " chunk whose body starts at byte `offset`; an empty string when it describes a sound we
// can play.
std::string ReadFormat(std::span<const std::uint8_t> chunk, std::size_t offset, Format& format) {
    // `offset` is where the body starts; the chunk's own header lies 8 bytes before it.
    if (chunk.size() < 16)
        return fmt::format("the 'fmt ' chunk at byte {} has {} bytes, fewer than the 16 a format needs",
                           offset - 8, chunk.size());
    std::uint16_t tag = U16(chunk, 0);
    // Reading at 24 needs 26 bytes. A shorter extensible chunk keeps its tag of 65534 and is
    // refused just below.
    if (tag == kFormatExtensible && chunk.size() >= 26) tag = U16(chunk, 24);  // the sub-format's first bytes
    if (tag != kFormatPcm)
        return fmt::format("the sample format is {} (at byte {}), not PCM (1)", tag, offset);
    format.channels = U16(chunk, 2);
    // Stays unsigned until the range check has passed, so a huge rate cannot turn into a negative
    // int.
    const std::uint32_t frequency = U32(chunk, 4);
    const std::uint16_t blockAlign = U16(chunk, 12);
    format.bits = U16(chunk, 14);
    if (format.channels != 1 && format.channels != 2)
        return fmt::format("{} channels (at byte {}): only mono and stereo clips play", format.channels,
                           offset + 2);
    if (frequency == 0 || frequency > kMaximumFrequency)
        return fmt::format("the sample rate {} Hz (at byte {}) is outside 1..{} Hz", frequency, offset + 4,
                           kMaximumFrequency);
    format.frequency = static_cast<int>(frequency);
    if (format.bits != 8 && format.bits != 16)
        return fmt::format("{}-bit samples (at byte {}): only 8 and 16 bits are read", format.bits,
                           offset + 14);
    // A frame holds one sample per channel: 2 channels of 16 bits make 4 bytes. Parse computes its
    // frame size the same way, so a file that disagrees is refused here.
    if (blockAlign != format.channels * format.bits / 8)
        return fmt::format("the block size {} (at byte {}) does not match {} channel(s) of {} bits",
                           blockAlign, offset + 12, format.channels, format.bits);
    return {};
}

}  // namespace

std::optional<WavReader::Sound> WavReader::Parse(std::span<const std::uint8_t> bytes, std::string& problem) {
    // The size test comes first because both tags are read without bounds checks. Bytes 4 to 7,
    // the RIFF length, are not looked at; the walk relies on the real size instead.
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        problem = "not a WAV file (it does not begin with a RIFF/WAVE header)";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    std::size_t dataOffset = 0;
    bool haveData = false;
    std::size_t at = 12;
    while (at < bytes.size()) {
        // The loop condition keeps `at` below the size, so this subtraction cannot wrap around.
        if (bytes.size() - at < 8) {
            problem = fmt::format("the file is truncated: a chunk header at byte {} is cut off", at);
            return std::nullopt;
        }
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compares with what is left rather than adding `size` to `body`, so a huge claimed size
        // cannot overflow the sum.
        if (size > bytes.size() - body) {
            problem =
                fmt::format("the file is truncated: the '{}' chunk at byte {} claims {} bytes, {} follow",
                            std::string(reinterpret_cast<const char*>(bytes.data() + at), 4), at, size,
                            bytes.size() - body);
            return std::nullopt;
        }
        const std::span<const std::uint8_t> chunk = bytes.subspan(body, size);
        // Later "fmt " or "data" chunks fall through and are skipped like unknown ones.
        if (IsTag(bytes, at, "fmt ") && !haveFormat) {
            problem = ReadFormat(chunk, body, format);
            if (!problem.empty()) return std::nullopt;
            haveFormat = true;
        } else if (IsTag(bytes, at, "data") && !haveData) {
            data = chunk;
            dataOffset = at;
            haveData = true;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is harmless.
        at = body + size + (size & 1u);
    }
    if (!haveFormat) {
        problem = "there is no 'fmt ' chunk describing the samples";
        return std::nullopt;
    }
    if (!haveData) {
        problem = "there is no 'data' chunk holding the samples";
        return std::nullopt;
    }
    // Never zero, as ReadFormat has accepted only 1 or 2 channels of 8 or 16 bits; the remainder
    // below depends on that.
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels * format.bits / 8);
    if (data.empty()) {
        problem = fmt::format("the 'data' chunk at byte {} holds no samples", dataOffset);
        return std::nullopt;
    }
    // 10 bytes of 4-byte frames would leave half a frame over, so such data is refused rather than
    // cut short.
    if (data.size() % frameBytes != 0) {
        problem =
            fmt::format("the 'data' chunk at byte {} holds {} bytes, not a whole number of {}-byte frames",
                        dataOffset, data.size(), frameBytes);
        return std::nullopt;
    }
    Sound sound;
    sound.channels = format.channels;
    sound.frequency = format.frequency;
    // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 about 0.992.
    if (format.bits == 8) {
        sound.samples.reserve(data.size());
        for (const std::uint8_t byte : data)
            sound.samples.push_back((static_cast<float>(byte) - 128.f) / 128.f);
    } else {
        sound.samples.reserve(data.size() / 2);
        // The cast to a signed type restores the sign: 0x8000 becomes -32768 and so -1, while
        // 32767 stays just under 1.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            sound.samples.push_back(static_cast<float>(static_cast<std::int16_t>(U16(data, i))) / 32768.f);
    }
    return sound;
}

}  // namespace engine

/*
 * Turns RIFF WAVE bytes into 16-bit clips and clips into WAV files. Read loads the entire file and
 * hands its bytes to Decode, which walks the chunks up to the sample data, checks the format on
 * the way and then converts the samples. Numbers are put together and taken apart byte by byte,
 * low byte first, so the result does not depend on the machine's own byte order. A failure gives
 * null or false with a reason in `error`; success leaves `error` as it was.
 */
#include "platform/audio/WavFile.h"

#include <spdlog/fmt/fmt.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace aisle {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// The caller makes sure that two bytes are there. The bytes 0x44 0xAC give 0xAC44, which is 44100.
std::uint16_t ReadU16(const std::byte* p) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(p[0]) |
                                      (std::to_integer<unsigned>(p[1]) << 8));
}

// The upper half is widened before the shift: a 16-bit value would be promoted to int, which
// shifting by 16 can overflow.
std::uint32_t ReadU32(const std::byte* p) {
    return static_cast<std::uint32_t>(ReadU16(p)) |
           (static_cast<std::uint32_t>(ReadU16(p + 2)) << 16);
}

// Compares exactly four bytes, so a shorter name such as "fmt " needs its trailing space.
bool HasTag(const std::byte* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bits = 0;
};

// The format chunk; false, with the reason, for one we do not play.
bool ReadFormat(std::span<const std::byte> chunk, Format& format, std::string& error) {
    // The last field read from the basic layout, the bits, ends at byte 16. Bytes 8 to 13 (byte
    // rate and frame size) are not read, as Decode works out the frame size from the channels and
    // bits.
    if (chunk.size() < 16) {
        error = "its format chunk is too short";
        return false;
    }
    format.tag = ReadU16(chunk.data());
    format.channels = ReadU16(chunk.data() + 2);
    format.sampleRate = ReadU32(chunk.data() + 4);
    format.bits = ReadU16(chunk.data() + 14);
    // An extensible chunk too short to hold the sub-format keeps its own tag and is refused below
    // as not PCM.
    if (format.tag == kFormatExtensible && chunk.size() >= 26) {
        // The real format is the first two bytes of the sub-format GUID.
        format.tag = ReadU16(chunk.data() + 24);
    }
    if (format.tag != kFormatPcm) {
        error = fmt::format("its samples are not PCM (format {})", format.tag);
        return false;
    }
    if (format.channels != 1 && format.channels != 2) {
        error = fmt::format("it has {} channels; only mono and stereo play", format.channels);
        return false;
    }
    if (format.bits != 8 && format.bits != 16) {
        error = fmt::format("its samples have {} bits; only 8 and 16 play", format.bits);
        return false;
    }
    // The upper limit also keeps the rate within int, to which Decode converts it.
    if (format.sampleRate == 0 || format.sampleRate > 768000) {
        error = fmt::format("its sample rate {} is out of range", format.sampleRate);
        return false;
    }
    return true;
}

// Writes the low 16 bits and drops any higher ones.
void PutU16(std::vector<char>& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The low half goes first: 44100, or 0x0000AC44, becomes the bytes 44 AC 00 00.
void PutU32(std::vector<char>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Decode(std::span<const std::byte> bytes, std::string name,
                                           std::string& error) {
    // The header is "RIFF", a size and "WAVE", four bytes each. The size is not consulted; the
    // chunks are bounded by the bytes actually given.
    if (bytes.size() < 12 || !HasTag(bytes.data(), "RIFF") || !HasTag(bytes.data() + 8, "WAVE")) {
        error = "it is not a RIFF WAVE file";
        return nullptr;
    }
    Format format;
    bool haveFormat = false;
    std::span<const std::byte> data;
    bool haveData = false;
    // Chunks follow one another, each padded to an even size; unknown ones (LIST, fact, ...) are
    // skipped.
    std::size_t at = 12;
    // The walk ends at the first data chunk, so the format chunk has to come before it.
    while (at + 8 <= bytes.size() && !haveData) {
        const std::byte* header = bytes.data() + at;
        const std::size_t size = ReadU32(header + 4);
        const std::size_t body = at + 8;
        // The loop condition has shown that `body` is within the bytes, so the subtraction cannot
        // wrap, whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = fmt::format("its \"{}\" chunk runs past the end of the file",
                                std::string(reinterpret_cast<const char*>(header), 4));
            return nullptr;
        }
        const auto chunk = bytes.subspan(body, size);
        if (HasTag(header, "fmt ")) {
            if (!ReadFormat(chunk, format, error)) {
                return nullptr;
            }
            haveFormat = true;
        } else if (HasTag(header, "data")) {
            data = chunk;
            haveData = true;
        }
        // The stored size leaves out the padding: a chunk of 5 bytes takes up 6. If the last pad
        // byte is absent, `at` passes the end and the loop simply stops.
        at = body + size + (size & 1);
    }
    if (!haveFormat) {
        error = "it has no format chunk";
        return nullptr;
    }
    if (!haveData) {
        error = "it has no data chunk";
        return nullptr;
    }

    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bits / 8);
    // ReadFormat has let through only 8 or 16 bits and one or two channels, so this is never 0.
    // For 16-bit stereo it is 4, and 1003 bytes of data give 250 frames with 3 bytes dropped.
    const std::size_t frameBytes = bytesPerSample * static_cast<std::size_t>(format.channels);
    // A last partial frame, as some writers leave, is dropped rather than refusing the sound.
    const std::size_t frames = data.size() / frameBytes;
    if (frames == 0) {
        error = "it holds no samples";
        return nullptr;
    }
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(format.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::byte* p = data.data() + i * bytesPerSample;
        // Widening takes 0 to -32768, 128 to 0 and 255 to 32512.
        if (bytesPerSample == 1) {
            // 8-bit WAV samples are unsigned around 128.
            samples[i] = static_cast<std::int16_t>((std::to_integer<int>(p[0]) - 128) * 256);
        } else {
            // The cast reads the bits as two's complement: 0xFFFF becomes -1.
            samples[i] = static_cast<std::int16_t>(ReadU16(p));
        }
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(format.sampleRate),
                                       format.channels, std::move(samples));
}

std::shared_ptr<AudioClip> WavFile::Read(const std::filesystem::path& file, std::string name,
                                         std::string& error) {
    std::error_code ec;
    // With `ec` passed in, a failing lookup does not throw but counts as a file that is not there.
    if (!std::filesystem::exists(file, ec)) {
        error = "there is no such file";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<char> text((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "the file cannot be read";
        return nullptr;
    }
    // Decode copies the samples into the clip, so the clip does not depend on `text` after this
    // returns.
    return Decode(std::as_bytes(std::span(text)), std::move(name), error);
}

bool WavFile::Write(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts all that follows this field: 4 bytes for "WAVE", 24 for the format chunk with its
    // header and 8 for the data chunk's header, then the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(out, rate * channels * 2);
    PutU16(out, channels * 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const std::int16_t sample : clip.Samples()) {
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closing flushes the last bytes, so the check after it catches a failed flush as well as a
    // failed open or write.
    stream.close();
    if (!stream) {
        error = fmt::format("{} cannot be written", file.string());
        return false;
    }
    return true;
}

}  // namespace aisle

/*
 * Builds WAV files byte by byte in memory and checks what WavFile::Decode makes of them, good and
 * bad, then sends a clip through Write and Read on disk. A WavShape describes a file and MakeWav
 * turns it into bytes through the appending calls of Bytes; the defaults are 16-bit mono PCM at 8
 * kHz, so a case states only what differs. A refusal is a null clip with the reason in the error
 * string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

namespace aisle {
namespace {

// The little-endian fields of a hand-made WAV file.
struct Bytes {
    std::vector<std::byte> data;

    // Reads exactly four characters and writes no terminator, which is why the format tag is
    // passed with its trailing space.
    Bytes& Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) {
            data.push_back(static_cast<std::byte>(tag[i]));
        }
        return *this;
    }
    Bytes& U16(unsigned value) {
        data.push_back(static_cast<std::byte>(value & 0xFF));
        data.push_back(static_cast<std::byte>((value >> 8) & 0xFF));
        return *this;
    }
    // The low half goes first: 0x12345678 is written as 78 56 34 12.
    Bytes& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    Bytes& Raw(std::initializer_list<int> values) {
        for (int v : values) {
            data.push_back(static_cast<std::byte>(v));
        }
        return *this;
    }
};

// The cases fill this in with designated initializers, which must follow the order of the members,
// so reordering them breaks the tables.
struct WavShape {
    // 1 is PCM; 3, used by a refusal case, is floating point.
    unsigned format = 1;
    unsigned channels = 1;
    std::uint32_t rate = 8000;
    unsigned bits = 16;
    std::vector<int> payload;  // the data chunk's bytes
    bool withFormat = true;
    bool withData = true;
    bool listChunkFirst = false;      // an odd-sized chunk the reader must skip
    std::uint32_t dataSizeExtra = 0;  // claims more data than there is
};

std::vector<std::byte> MakeWav(const WavShape& shape) {
    Bytes body;
    body.Tag("WAVE");
    if (shape.listChunkFirst) {
        // The size field says 3 although four bytes follow: RIFF does not count the pad byte, so a
        // reader must step over it to find the next chunk.
        body.Tag("LIST").U32(3).Raw({1, 2, 3, 0});  // padded to even
    }
    if (shape.withFormat) {
        // Bytes in one frame, all channels together: 16-bit stereo gives 2 * 16 / 8 = 4.
        const unsigned block = shape.channels * shape.bits / 8;
        body.Tag("fmt ").U32(16).U16(shape.format).U16(shape.channels).U32(shape.rate);
        body.U32(shape.rate * block).U16(block).U16(shape.bits);
    }
    if (shape.withData) {
        // The extra goes into the size field only; no bytes are added to match it.
        body.Tag("data").U32(static_cast<std::uint32_t>(shape.payload.size()) +
                             shape.dataSizeExtra);
        for (int b : shape.payload) {
            body.Raw({b});
        }
    }
    Bytes file;
    // The RIFF size counts what follows it, "WAVE" included, but not the tag or the size field
    // itself.
    file.Tag("RIFF").U32(static_cast<std::uint32_t>(body.data.size()));
    file.data.insert(file.data.end(), body.data.begin(), body.data.end());
    return file.data;
}

// GCC 12 at -O3 reports the cases' vectors as maybe uninitialized when a designated initializer
// skips members before them; they are not (the debug and sanitized builds agree).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST(WavFile, ReadsPcmOfEachWidthAndLayout) {
    struct Case {
        const char* what;
        WavShape shape;
        int channels;
        std::vector<std::int16_t> samples;
    };
    // 8-bit samples are unsigned and become (b - 128) * 256, so 0 gives -32768, 129 gives 256 and
    // 127 gives -256. 16-bit samples are signed with the low byte first, so 0x00, 0x80 is -32768.
    const std::vector<Case> cases = {
        {"16-bit mono", {.payload = {0x00, 0x80, 0xFF, 0x7F, 0x01, 0x00}}, 1, {-32768, 32767, 1}},
        {"8-bit mono is widened around 128",
         {.bits = 8, .payload = {0, 128, 255}},
         1,
         {-32768, 0, 127 * 256}},
        {"16-bit stereo stays interleaved",
         {.channels = 2, .payload = {0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00}},
         2,
         {0x10, 0x20, 0x30, 0x40}},
        {"8-bit stereo", {.channels = 2, .bits = 8, .payload = {129, 127}}, 2, {256, -256}},
        {"a chunk before the format is skipped",
         {.payload = {0x02, 0x00}, .listChunkFirst = true},
         1,
         {2}},
        {"a partial last frame is dropped", {.payload = {0x05, 0x00, 0x07}}, 1, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto clip = WavFile::Decode(MakeWav(c.shape), "tone", error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Name(), "tone");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), 8000);
        EXPECT_EQ(clip->Samples(), c.samples);
        EXPECT_FLOAT_EQ(clip->Length(),
                        static_cast<float>(c.samples.size() / c.channels) / 8000.0f);
    }
}
#pragma GCC diagnostic pop

TEST(WavFile, RefusesWhatItCannotPlayAndSaysWhy) {
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
        // A fragment the error must contain; the wording around it is free to change.
        const char* reason;
    };
    const std::vector<std::byte> text = {std::byte{'h'}, std::byte{'i'}};
    // The expected reason also fixes which fault is named when a file has two: the six-channel
    // file's 2 bytes do not fill one 12-byte frame, yet the channel count must be reported.
    const std::vector<Case> cases = {
        {"empty", {}, "not a RIFF WAVE"},
        {"not a WAV", text, "not a RIFF WAVE"},
        {"float samples", MakeWav({.format = 3, .bits = 32, .payload = {0, 0, 0, 0}}), "not PCM"},
        {"24-bit", MakeWav({.bits = 24, .payload = {0, 0, 0}}), "24 bits"},
        {"six channels", MakeWav({.channels = 6, .payload = {0, 0}}), "6 channels"},
        {"no format", MakeWav({.payload = {0, 0}, .withFormat = false}), "no format"},
        {"no data", MakeWav({.withData = false}), "no data"},
        {"no samples", MakeWav({.payload = {}}), "no samples"},
        {"cut short", MakeWav({.payload = {0, 0}, .dataSizeExtra = 100}), "past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(WavFile::Decode(c.bytes, "broken", error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(WavFile, WhatItWritesReadsBackTheSame) {
    const auto file =
        std::filesystem::temp_directory_path() /
        ("aisle-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".wav");
    // Three stereo frames that include both ends of the 16-bit range.
    const AudioClip written("chord", 22050, 2, {0, 1, -1, 32767, -32768, 1234});
    std::string error;
    ASSERT_TRUE(WavFile::Write(file, written, error)) << error;
    const auto read = WavFile::Read(file, "chord", error);
    // Removed before the assertion, which would leave the test early and the file behind.
    std::filesystem::remove(file);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(read->SampleRate(), 22050);
    EXPECT_EQ(read->Channels(), 2);
    EXPECT_EQ(read->Samples(), written.Samples());
}

}  // namespace
}  // namespace aisle

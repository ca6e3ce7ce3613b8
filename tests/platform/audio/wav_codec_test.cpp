/*
 * Checks what WavCodec accepts, what it refuses and which samples and lengths it reports. Apart
 * from files made by Encode, the inputs are put together from nested helpers: Le16 and Le32 write
 * numbers, Fmt uses them for a format chunk, and Riff wraps finished chunks in the file header.
 * This allows files with odd chunks, cut data or bad fields.
 */
#include "platform/audio/wav_codec.h"

#include <gtest/gtest.h>

using sb::WavCodec;

namespace {

// Lowest byte first, as RIFF wants, whatever the host's own order: 44100 is 0xAC44 and becomes 44
// AC 00 00.
std::string Le32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}
std::string Le16(std::uint16_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}

// The body is 16 bytes: after the rate come bytes a second and bytes a frame. 16-bit stereo at
// 44100 gives 176400 and 4.
std::string Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                std::uint16_t bits) {
    return "fmt " + Le32(16) + Le16(format) + Le16(channels) + Le32(rate) +
           Le32(rate * channels * bits / 8) +
           Le16(static_cast<std::uint16_t>(channels * bits / 8)) + Le16(bits);
}
// The size field leaves out the first 8 bytes but counts "WAVE", hence the 4. Padding an odd chunk
// is left to the caller.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(4 + chunks.size()) + "WAVE" + chunks;
}

}  // namespace

TEST(WavCodec, RoundTripsMonoStereoAndEmpty) {
    struct Case {
        int channels, rate;
        std::vector<std::int16_t> samples;
    };
    for (const Case& c : std::vector<Case>{{1, 44100, {0, 1, -1, 32767, -32768}},
                                           {2, 22050, {10, -10, 20, -20}},
                                           {1, 44100, {}}}) {
        WavCodec::Pcm in{c.channels, c.rate, c.samples}, out;
        std::string bytes = WavCodec::Encode(in);
        // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data header; five samples
        // make 54.
        EXPECT_EQ(bytes.size(), 44 + 2 * c.samples.size());
        ASSERT_TRUE(WavCodec::Decode(bytes, out)) << c.channels;
        EXPECT_EQ(out.channels, c.channels);
        EXPECT_EQ(out.sampleRate, c.rate);
        EXPECT_EQ(out.samples, c.samples);
    }
}

TEST(WavCodec, SkipsUnknownChunksIncludingOddPadding) {
    // A LIST chunk of odd size is padded to even before the next chunk.
    std::string data = "data" + Le32(4) + Le16(7) + Le16(static_cast<std::uint16_t>(-7));
    // The pad byte is added as a char, since a "\0" literal would count as an empty string. The
    // chunk's size stays 3, without the pad.
    std::string file =
        Riff(std::string("LIST") + Le32(3) + "abc" + '\0' + Fmt(1, 1, 44100, 16) + data);
    WavCodec::Pcm out;
    ASSERT_TRUE(WavCodec::Decode(file, out));
    EXPECT_EQ(out.samples, (std::vector<std::int16_t>{7, -7}));
}

TEST(WavCodec, WidensEightBitAndCutsATruncatedDataChunkToWholeFrames) {
    WavCodec::Pcm out;
    ASSERT_TRUE(WavCodec::Decode(Riff(Fmt(1, 1, 8000, 8) + "data" + Le32(2) + "\x80\xff"), out));
    // 8-bit samples are unsigned around 128, so 0x80 becomes 0 and 0xff becomes (255 - 128) * 256.
    EXPECT_EQ(out.samples, (std::vector<std::int16_t>{0, 127 * 256}));

    // Claims 8 bytes of stereo but holds 6: one whole frame and a half.
    std::string cut = Riff(Fmt(1, 2, 44100, 16) + "data" + Le32(8) + Le16(1) + Le16(2) + Le16(3));
    // The output still holds the 8-bit result, so Decode must replace old samples and not append
    // to them.
    ASSERT_TRUE(WavCodec::Decode(cut, out));
    EXPECT_EQ(out.samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavCodec, RejectsWhatItCannotPlay) {
    const std::string data = "data" + Le32(2) + Le16(1);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not riff", "RIFX" + Le32(4) + "WAVE"},
        {"float samples", Riff(Fmt(3, 1, 44100, 32) + data)},
        {"24-bit", Riff(Fmt(1, 1, 44100, 24) + data)},
        {"no channels", Riff(Fmt(1, 0, 44100, 16) + data)},
        {"data before fmt", Riff(data + Fmt(1, 1, 44100, 16))},
        {"no data", Riff(Fmt(1, 1, 44100, 16))},
        {"short fmt", Riff("fmt " + Le32(4) + Le16(1) + Le16(1))},
    };
    // Output and reason are new for each case, so a message from an earlier one cannot hide a
    // missing one.
    for (const auto& c : cases) {
        WavCodec::Pcm out;
        std::string why;
        EXPECT_FALSE(WavCodec::Decode(c.bytes, out, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// The format and length of a long file from its first bytes only, as music is listed.
TEST(WavCodec, ReadsFormatAndLengthFromTheStartOfAFile) {
    // 2000 samples in stereo are 1000 frames, or 4000 bytes of data after the 44-byte header.
    WavCodec::Pcm stereo{2, 22050, std::vector<std::int16_t>(2000, 5)};
    const std::string file = WavCodec::Encode(stereo);
    const struct {
        const char* what;
        // The head is how many bytes are handed over, the size what the whole file is said to
        // hold. With a size of 50, 6 bytes of data remain; at 4 bytes a frame that is 1 frame,
        // whatever the data header claims.
        std::size_t head, size;
        bool ok;
        std::size_t frames;
    } cases[] = {
        {"whole file", file.size(), file.size(), true, 1000},
        {"header only", 44, file.size(), true, 1000},
        {"file cut short", 44, 44 + 6, true, 1},  // one whole frame and a half
        {"head before the data chunk", 40, file.size(), false, 0},
        {"head inside fmt", 24, file.size(), false, 0},
    };
    for (const auto& c : cases) {
        WavCodec::Pcm out;
        std::size_t frames = 0;
        std::string why;
        EXPECT_EQ(WavCodec::ReadFormat(std::string_view(file).substr(0, c.head), c.size, out,
                                       frames, &why),
                  c.ok)
            << c.what << ": " << why;
        if (!c.ok) continue;
        EXPECT_EQ(out.channels, 2) << c.what;
        EXPECT_EQ(out.sampleRate, 22050) << c.what;
        EXPECT_EQ(frames, c.frames) << c.what;
        // No samples are decoded, even when the whole file is handed in.
        EXPECT_TRUE(out.samples.empty()) << c.what;
    }
}

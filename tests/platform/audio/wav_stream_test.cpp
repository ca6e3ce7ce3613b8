#include "platform/audio/wav_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/wav_codec.h"

using namespace sb;

namespace {

// An 8-bit mono file, which Encode does not write.
std::string EightBit(const std::vector<unsigned char>& samples) {
    WavCodec::Pcm pcm{1, 8000, std::vector<std::int16_t>(samples.size() / 2 + 1)};
    std::string f = WavCodec::Encode(pcm);  // the 16-bit layout, patched below
    f.resize(44);
    f[32] = 1;                                     // block align
    f[34] = 8;                                     // bits
    f[28] = 64, f[29] = 31, f[30] = 0, f[31] = 0;  // 8000 bytes a second
    std::uint32_t n = static_cast<std::uint32_t>(samples.size());
    for (int i = 0; i < 4; ++i) f[40 + i] = static_cast<char>((n >> (8 * i)) & 0xff);
    f.append(samples.begin(), samples.end());
    return f;
}

}  // namespace

// Blocks read from the file give what Decode gives, for both sample sizes and for a file cut
// short, and a rewind starts over.
TEST(WavStream, ReadsTheSamplesDecodeGivesInBlocks) {
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 3001; ++i) tone.push_back(static_cast<std::int16_t>(i * 37 - 50000));
    const std::string stereo = WavCodec::Encode({2, 22050, tone});  // an odd sample count
    const struct {
        const char* what;
        std::string file;
        std::size_t cut;  // bytes left off the end
    } cases[] = {
        {"16-bit stereo", stereo, 0},
        {"16-bit stereo cut short", stereo, 7},
        {"8-bit mono", EightBit({0, 1, 127, 128, 129, 200, 255}), 0},
    };
    auto path = std::filesystem::temp_directory_path() / "skybat_wav_stream_test.wav";
    for (const auto& c : cases) {
        std::string bytes = c.file.substr(0, c.file.size() - c.cut);
        std::ofstream(path, std::ios::binary) << bytes;
        WavCodec::Pcm want, head;
        ASSERT_TRUE(WavCodec::Decode(bytes, want)) << c.what;
        std::size_t frames = 0, dataAt = 0;
        int bits = 0;
        ASSERT_TRUE(WavCodec::ReadLayout(bytes, bytes.size(), head, frames, dataAt, bits))
            << c.what;
        WavStream s(path.string(), dataAt, frames, head.channels, bits);
        ASSERT_TRUE(s.ok()) << c.what;
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::int16_t> got, block(7 * head.channels);
            while (std::size_t n = s.Read(block.data(), 7))
                got.insert(got.end(), block.begin(), block.begin() + n * head.channels);
            EXPECT_EQ(got, want.samples) << c.what << ", pass " << pass;
            EXPECT_TRUE(s.Rewind()) << c.what;
        }
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(WavStream(path.string(), 44, 10, 1, 16).ok());
}

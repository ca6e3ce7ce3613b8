/*
 * Writes PCM samples as a RIFF WAVE byte string and reads such files back. Encode builds the
 * header and samples byte by byte, while Decode, ReadFormat and ReadLayout share Scan, which walks
 * the chunks and checks the format before the caller relies on it. Decode needs the whole file;
 * the other two need just enough of its start to reach the data chunk header. Failures go through
 * Fail, which fills in a reason when the caller passed somewhere to put it.
 */
#include "platform/audio/wav_codec.h"

#include <bit>
#include <cstring>

namespace sb {
namespace {

// Low byte first whatever the host's byte order, as RIFF requires; Put32 does the same.
void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
// The caller must know that four bytes exist at `at`. The cast to unsigned char stops bytes from
// 0x80 up from sign-extending into the higher bits.
std::uint32_t Get32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
std::uint16_t Get16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::string WavCodec::Encode(const Pcm& pcm) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const std::uint16_t channels = static_cast<std::uint16_t>(pcm.channels);
    const std::uint32_t rate = static_cast<std::uint32_t>(pcm.sampleRate);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    // Counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // header make 36. With 200 samples, dataBytes is 400, this field 436 and the whole string 444
    // bytes.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, channels);
    Put32(s, rate);
    Put32(s, rate * channels * 2);
    Put16(s, static_cast<std::uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (std::int16_t v : pcm.samples) Put16(s, static_cast<std::uint16_t>(v));
    return s;
}

namespace {

// Finds the format and the data chunk in `b`, the first bytes of a file of `fileSize` bytes.
struct Layout {
    int bits = 0;
    std::size_t dataAt = 0, samples = 0;
};
// Sizes are checked against `fileSize`, not `b`, so a short head still yields the full sample
// count. On failure `out` may already hold the channels and rate.
bool Scan(std::string_view b, std::size_t fileSize, WavCodec::Pcm& out, Layout& l,
          std::string* error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return Fail(error, "not a RIFF WAVE file");
    std::size_t at = 12;
    bool haveFmt = false;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = Get32(b, at + 4);
        std::size_t body = at + 8;
        // A truncated last chunk is cut to what the file holds.
        std::size_t avail = fileSize > body ? fileSize - body : 0;
        std::size_t len = size < avail ? size : avail;
        if (id == "fmt ") {
            if (len < 16 || body + 16 > b.size()) return Fail(error, "short fmt chunk");
            if (Get16(b, body) != 1) return Fail(error, "not PCM");
            out.channels = Get16(b, body + 2);
            out.sampleRate = static_cast<int>(Get32(b, body + 4));
            l.bits = Get16(b, body + 14);
            if (out.channels < 1 || out.channels > 8) return Fail(error, "bad channel count");
            if (out.sampleRate < 1000 || out.sampleRate > 192000)
                return Fail(error, "bad sample rate");
            if (l.bits != 16 && l.bits != 8) return Fail(error, "unsupported sample size");
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) return Fail(error, "data before fmt");
            // The fmt checks make both factors nonzero, so the division is defined. Only whole
            // frames count: 10 bytes of 16-bit stereo give 2 frames, 4 samples.
            std::size_t width = static_cast<std::size_t>(l.bits / 8);
            std::size_t frameBytes = width * static_cast<std::size_t>(out.channels);
            l.dataAt = body;
            l.samples = (len / frameBytes) * static_cast<std::size_t>(out.channels);
            return true;
        }
        // Chunks are padded to an even size.
        std::size_t next = body + size + (size & 1);
        // A sum that wraps round a narrow size_t would step backwards; stopping here keeps the
        // walk finite.
        if (next <= at) break;
        at = next;
    }
    // Tells a head that was too short from a complete file that lacks the chunk.
    if (b.size() < fileSize) return Fail(error, "no data chunk near the start");
    return Fail(error, haveFmt ? "no data chunk" : "no fmt chunk");
}

}  // namespace

bool WavCodec::Decode(std::string_view b, Pcm& out, std::string* error) {
    Layout l;
    if (!Scan(b, b.size(), out, l, error)) return false;
    std::size_t count = l.samples, body = l.dataAt;
    out.samples.resize(count);
    // On a little-endian host the file bytes already are the samples in memory. Scan was given
    // `b.size()` as the file size, so `count` samples lie inside `b`.
    if (l.bits == 16 && std::endian::native == std::endian::little) {
        if (count) std::memcpy(out.samples.data(), b.data() + body, count * 2);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            if (l.bits == 16)
                out.samples[i] = static_cast<std::int16_t>(Get16(b, body + 2 * i));
            else
                out.samples[i] = static_cast<std::int16_t>(
                    (static_cast<int>(static_cast<unsigned char>(b[body + i])) - 128) * 256);
        }
    }
    return true;
}

bool WavCodec::ReadFormat(std::string_view head, std::size_t fileSize, Pcm& out,
                          std::size_t& frames, std::string* error) {
    std::size_t dataAt = 0;
    int bits = 0;
    return ReadLayout(head, fileSize, out, frames, dataAt, bits, error);
}

bool WavCodec::ReadLayout(std::string_view head, std::size_t fileSize, Pcm& out,
                          std::size_t& frames, std::size_t& dataAt, int& bits, std::string* error) {
    Layout l;
    if (!Scan(head, fileSize, out, l, error)) return false;
    // Samples count every channel: 4 stereo samples are 2 frames.
    frames = l.samples / static_cast<std::size_t>(out.channels);
    dataAt = l.dataAt;
    bits = l.bits;
    return true;
}

}  // namespace sb

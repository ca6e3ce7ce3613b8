#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "platform/audio/mixer_audio_backend.h"
#include "platform/core/log.h"

using sb::AudioBackend;

// On SDL's dummy driver in tests: the device opens and voices play, loop, change gain and stop.
TEST(MixerBackend, PlaysLoopsAndStopsVoicesOnTheDevice) {
    sb::log::SetQuiet(true);
    sb::MixerAudioBackend b;
    if (!b.Open()) GTEST_SKIP() << "no audio device";
    std::vector<std::int16_t> s(22050);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(4000 * std::sin(0.06 * i));
    auto mono = std::make_shared<sb::AudioClip>("tone", 1, 22050, s);  // resampled to the device
    auto v = b.Play(mono, true, 0.5f);
    ASSERT_NE(v, AudioBackend::kNoVoice);
    EXPECT_TRUE(b.IsPlaying(v));
    ASSERT_NE(mono->backendData, nullptr);
    b.SetGain(v, 0);  // muted, still running
    EXPECT_TRUE(b.IsPlaying(v));
    auto w = b.Play(mono, false, 1);
    EXPECT_NE(w, v);
    b.Stop(v);
    EXPECT_FALSE(b.IsPlaying(v));
    b.Stop(v);  // twice is harmless
    b.Stop(w);
    EXPECT_FALSE(b.IsPlaying(w));
    EXPECT_EQ(
        b.Play(std::make_shared<sb::AudioClip>("empty", 1, 44100, std::vector<std::int16_t>{}),
               false, 1),
        AudioBackend::kNoVoice);
    sb::log::SetQuiet(false);
}

// A clip decoded on demand is decoded for each play and held by the voice, not by the clip, so
// it is gone once the voice stops.
TEST(MixerBackend, DecodesAnOnDemandClipPerPlayAndKeepsNothingOnIt) {
    sb::log::SetQuiet(true);
    sb::MixerAudioBackend b;
    if (!b.Open()) GTEST_SKIP() << "no audio device";
    int decodes = 0;
    bool fail = false;
    auto tune =
        std::make_shared<sb::AudioClip>("tune", 1, 44100, 4410, [&](std::vector<std::int16_t>& s) {
            ++decodes;
            s.assign(4410, 1000);
            return !fail;
        });
    auto v = b.Play(tune, true, 1);
    ASSERT_NE(v, AudioBackend::kNoVoice);
    EXPECT_TRUE(b.IsPlaying(v));
    EXPECT_EQ(tune->backendData, nullptr);
    b.Stop(v);
    auto w = b.Play(tune, true, 1);
    EXPECT_TRUE(b.IsPlaying(w));
    EXPECT_EQ(decodes, 2);
    b.Stop(w);
    fail = true;
    EXPECT_EQ(b.Play(tune, true, 1), AudioBackend::kNoVoice);
    sb::log::SetQuiet(false);
}

namespace {

// A tune of `frames` frames of one value, counting what the device reads of it.
struct CountingStream final : sb::ClipStream {
    std::size_t frames, at = 0;
    int* reads;
    int* rewinds;
    bool* alive;
    CountingStream(std::size_t f, int* r, int* w, bool* a)
        : frames(f), reads(r), rewinds(w), alive(a) {
        *alive = true;
    }
    ~CountingStream() override { *alive = false; }
    std::size_t Read(std::int16_t* out, std::size_t n) override {
        ++*reads;
        n = std::min(n, frames - at);
        std::fill(out, out + n, std::int16_t{1000});
        at += n;
        return n;
    }
    bool Rewind() override {
        ++*rewinds;
        at = 0;
        return true;
    }
};

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

}  // namespace

// A tune that can be read from its file streams through its channel: nothing is decoded whole,
// a loop starts over, a tune played once stops by itself, and its reader goes with the voice.
TEST(MixerBackend, StreamsATuneFromItsFileInsteadOfHoldingIt) {
    sb::log::SetQuiet(true);
    sb::MixerAudioBackend b;
    if (!b.Open()) GTEST_SKIP() << "no audio device";
    int decodes = 0, reads = 0, rewinds = 0;
    bool alive = false;
    std::size_t frames = 4410;  // a tenth of a second
    auto tune = std::make_shared<sb::AudioClip>(
        "tune", 1, 44100, frames,
        [&](std::vector<std::int16_t>& s) {
            ++decodes;
            s.assign(4410, 1000);
            return true;
        },
        [&]() -> std::unique_ptr<sb::ClipStream> {
            return std::make_unique<CountingStream>(frames, &reads, &rewinds, &alive);
        });
    auto v = b.Play(tune, true, 1);
    ASSERT_NE(v, AudioBackend::kNoVoice);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(WaitFor([&] { return rewinds >= 2; })) << "the loop starts over";
    b.Advance(0);
    EXPECT_TRUE(b.IsPlaying(v));
    b.Stop(v);
    EXPECT_FALSE(b.IsPlaying(v));
    EXPECT_FALSE(alive);

    rewinds = 0;
    auto once = b.Play(tune, false, 1);
    ASSERT_NE(once, AudioBackend::kNoVoice);
    EXPECT_TRUE(WaitFor([&] {
        b.Advance(0);
        return !b.IsPlaying(once);
    })) << "a tune played once ends with its samples";
    EXPECT_EQ(rewinds, 0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(tune->backendData, nullptr);
    sb::log::SetQuiet(false);
}

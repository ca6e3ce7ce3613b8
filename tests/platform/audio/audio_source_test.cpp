/*
 * Checks when a source counts as playing and which voices and gains it hands to the backend. A
 * test makes a source, starts clips of known length, steps the engine with Frames if time must
 * pass, then asks the source or the silent backend for the result. Lengths are thus counted in
 * frames and nothing waits on a real device.
 */
#include "platform/audio/audio_source.h"

#include "audio_fixture.h"
#include "platform/time/time.h"

using namespace sb;

namespace {
// Turns off play on awake, so a clip given to the source later sounds only when a test calls Play.
AudioSource* NewSource() {
    auto* s = World::CreateObject("Speaker")->AddComponent<AudioSource>();
    s->set_playOnAwake(false);
    return s;
}
}  // namespace

// 0.105 s at 60 frames a second: heard during 6 frames, over after the 7th.
TEST_F(AudioTest, AOneShotPlaysForItsClipLengthInFrameTime) {
    AudioSource* s = NewSource();
    s->PlayOneShot(Clip("blip", 0.105));
    EXPECT_TRUE(s->isPlaying());
    Frames(6);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndWrapsItsPosition) {
    AudioSource* s = NewSource();
    s->set_clip(Clip("tune", 0.25));
    s->set_loop(true);
    s->Play();
    // Sixty frames are one second, four times the 0.25 s clip, so only looping can keep it
    // playing.
    Frames(60);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Silent().VoiceCount(), 0);
}

TEST_F(AudioTest, SoundRunsOnUnscaledTimeAndHaltsInTheBackground) {
    AudioSource* s = NewSource();
    s->PlayOneShot(Clip("blip", 0.105));
    Time::SetTimeScale(0);
    Frames(7);  // a paused game does not hold its sounds
    EXPECT_FALSE(s->isPlaying());

    Time::SetTimeScale(1);
    s->PlayOneShot(Clip("blip", 0.105));
    Engine::SetApplicationPaused(true);
    // Half a second of frames far outlasts the 0.105 s clip, so it can still be playing only if
    // its clock stood still.
    Frames(30);
    EXPECT_TRUE(s->isPlaying());
    Engine::SetApplicationPaused(false);
    Frames(7);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, VolumeMuteAndListenerReachRunningVoices) {
    AudioSource* s = NewSource();
    s->set_clip(Clip("tune", 1));
    s->SetVolume(0.5f);
    s->Play();
    s->PlayOneShot(Clip("blip", 1), 0.5f);
    ASSERT_EQ(Silent().VoiceCount(), 2);
    // Read after each change with no frame in between, so a new volume must reach running voices
    // at once.
    auto gains = [&] { return Silent().Gains(); };
    // The tune takes the source volume, 0.5; the one-shot multiplies it by its own scale, 0.5 *
    // 0.5 = 0.25.
    EXPECT_EQ(gains(), (std::vector<float>{0.5f, 0.25f}));
    s->SetMute(true);
    EXPECT_EQ(gains(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(s->isPlaying());  // muted sound still runs
    s->SetMute(false);
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(gains(), (std::vector<float>{0.25f, 0.125f}));
    s->SetVolume(3);  // clamped
    EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioTest, PlayRestartsTheClipWhileOneShotsOverlap) {
    AudioSource* s = NewSource();
    s->set_clip(Clip("tune", 1));
    s->Play();
    // The second Play takes the place of the first voice, while each one-shot below adds one: 1 +
    // 2 = 3.
    s->Play();
    EXPECT_EQ(Silent().VoiceCount(), 1);
    s->PlayOneShot(Clip("blip", 1));
    s->PlayOneShot(Clip("blip", 1));
    EXPECT_EQ(Silent().VoiceCount(), 3);
    EXPECT_EQ(s->clip()->name(), "tune");
}

TEST_F(AudioTest, NothingToPlayLeavesTheSourceIdle) {
    AudioSource* s = NewSource();
    s->Play();  // no clip
    s->PlayOneShot(nullptr);
    s->PlayOneShot(Clip("empty", 0));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ADestroyedOrDisabledSourceFallsSilent) {
    AudioSource* a = NewSource();
    a->PlayOneShot(Clip("blip", 1));
    AudioSource* b = NewSource();
    b->set_clip(Clip("tune", 1));
    b->set_loop(true);
    b->Play();
    World::Destroy(a->gameObject());
    b->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Silent().VoiceCount(), 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenEnabled) {
    GameObject* o = World::CreateObject("Speaker");
    // Inactive while it is set up, so that the clip is already there when activation starts it.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->set_clip(Clip("tune", 1));
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

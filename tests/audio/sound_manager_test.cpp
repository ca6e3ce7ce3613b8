/*
 * Pins down how SoundManager loads its clips, shares out its effect sources, fades between pieces
 * of music and treats missing clips. The tests write short tones into a scratch root, create a
 * manager and step time with Frames, at 60 frames a second. Expected volumes come from the sound
 * entry, the caller or the fade: at speed 2 the volume falls by 2/60 a frame, so music at 0.5 is
 * gone after 15 frames. Most frame counts below follow from these numbers.
 */
#include "audio/sound_manager.h"

#include <functional>

#include "sound_fixture.h"

using game::SoundData;
using game::SoundManager;

namespace {

// Music clips of 2 s, effects of 0.5 s; "buy" and the gym music are left out on purpose.
class SoundManagerTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        Write("catalog.json", R"({"assets": [
            {"address": "That's How We Do", "file": "bgm/map.wav", "labels": ["bgm"]},
            {"address": "Plucked Away", "file": "bgm/weapon.wav", "labels": ["bgm"]},
            {"address": "Night On The Town", "file": "bgm/batselect.wav", "labels": ["bgm"]},
            {"address": "UI_Beep_Double_Quick_stereo", "file": "se/button.wav", "labels": ["se"]},
            {"address": "PowUp_01", "file": "se/powup.wav", "labels": ["se"]}]})");
        for (const char* f : {"bgm/map.wav", "bgm/weapon.wav", "bgm/batselect.wav"})
            Write(f, Tone(2));
        for (const char* f : {"se/button.wav", "se/powup.wav"}) Write(f, Tone(0.5));
    }
    // isPlaying adds 0 or 1, so the sum is the number of occupied sources.
    static int Busy(const SoundManager* m) {
        int n = 0;
        for (auto* s : m->seSources()) n += s->isPlaying();
        return n;
    }
    static std::string Music(const SoundManager* m) {
        return m->bgmSource()->isPlaying() ? m->bgmSource()->clip()->name() : "";
    }
};

}  // namespace

TEST_F(SoundManagerTest, CreatesItsSourcesAndLoadsBothGroups) {
    auto* m = sb::World::CreateObject("SoundManager")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), m);
    ASSERT_NE(m->bgmSource(), nullptr);
    EXPECT_TRUE(m->bgmSource()->loop());
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.6f);
    ASSERT_EQ(m->seSources().size(), 10u);
    for (auto* s : m->seSources()) {
        EXPECT_FALSE(s->loop());
        EXPECT_FALSE(s->playOnAwake());
        EXPECT_FLOAT_EQ(s->volume(), 0.75f);
    }
    EXPECT_NE(m->gameObject()->GetComponent<sb::AudioListener>(), nullptr);
    // Stops one frame short of the load latency to show that neither flag is set early; the next
    // frame must set both.
    Frames(sb::Assets::kLatencyFrames - 1);
    EXPECT_FALSE(m->isLoadedBgm || m->isLoadedSe);
    Frames(1);
    EXPECT_TRUE(m->isLoadedBgm && m->isLoadedSe);
}

TEST_F(SoundManagerTest, ALaterDuplicateRemovesItselfAndTheFirstKeepsPlaying) {
    SoundManager* first = NewManager();
    first->PlayBGM(SoundData::BGM_MAP, 2);
    auto* dupObject = sb::World::CreateObject("SoundManager2");
    dupObject->AddComponent<SoundManager>();
    // The extra manager and its audio source need a frame to go. The object itself remains, so
    // dupObject can still be queried.
    Frames(1);
    EXPECT_EQ(dupObject->GetComponent<SoundManager>(), nullptr);
    EXPECT_EQ(dupObject->GetComponent<sb::AudioSource>(), nullptr);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(Music(first), "That's How We Do");
}

TEST_F(SoundManagerTest, AnEleventhEffectInOneFrameIsDroppedForGood) {
    SoundManager* m = NewManager();
    // No frame passes inside the loop, so the eleventh call finds all ten sources busy.
    for (int i = 0; i < 11; ++i) m->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EXPECT_EQ(Busy(m), 10);
    Frames(31);  // the clips are 0.5 s
    EXPECT_EQ(Busy(m), 0);
    // Another second shows that the dropped effect was not queued to start once a source came
    // free.
    Frames(60);
    EXPECT_EQ(Busy(m), 0);
    m->PlaySE(SoundData::SE_UI_WEAPON_LEVELUP, 0);  // a free source takes the next one
    EXPECT_EQ(Busy(m), 1);
}

TEST_F(SoundManagerTest, AVolumeOfZeroMeansTheEntrysOwn) {
    SoundManager* m = NewManager();
    // An argument of 0 or below selects the entry's own volume: -1 on the level-up effect gives
    // 0.5, while 0.2 is used as given.
    const struct {
        const SoundData& sd;
        float arg, expected;
    } cases[] = {
        {SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0, 0.75f},
        {SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0.2f, 0.2f},
        {SoundData::SE_UI_WEAPON_LEVELUP, 0, 0.5f},
        {SoundData::SE_UI_WEAPON_LEVELUP, -1, 0.5f},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        m->PlaySE(cases[i].sd, cases[i].arg);
        // No frame passes between the calls, so earlier effects still hold their sources and case
        // i lands on source i.
        EXPECT_FLOAT_EQ(m->seSources()[i]->volume(), cases[i].expected) << i;
        EXPECT_EQ(m->lastSe()->sName, cases[i].sd.sName);
    }
    Frames(40);
    EXPECT_FLOAT_EQ(m->seSources()[1]->volume(), 0.2f);  // kept until its next effect
}

TEST_F(SoundManagerTest, MusicAlreadyPlayingGoesOnUntouched) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.5f);
    Frames(30);
    // An arbitrary volume serves as a marker: a restart would put it back to 0.5 and move the play
    // position.
    m->bgmSource()->SetVolume(0.1f);
    double at = m->bgmSource()->time();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.1f);
    EXPECT_DOUBLE_EQ(m->bgmSource()->time(), at);
    EXPECT_FALSE(m->isFadeOut());
    Frames(120);  // loops past its 2 s
    EXPECT_EQ(Music(m), "That's How We Do");
}

TEST_F(SoundManagerTest, OtherMusicFadesTheCurrentOutThenStartsAtItsOwnVolume) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    m->PlayBGM(SoundData::BGM_WEAPON, 2);
    EXPECT_TRUE(m->isFadeOut());
    Frames(7);
    EXPECT_EQ(Music(m), "That's How We Do");
    // Seven frames take off 7 * 2/60, about 0.233, which leaves about 0.267.
    EXPECT_NEAR(m->bgmSource()->volume(), 0.5f - 7 * 2 / 60.0f, 1e-4);
    Frames(9);  // 0.5 / 2 = 0.25 s in all
    EXPECT_EQ(Music(m), "Plucked Away");
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.6f);
    EXPECT_FALSE(m->isFadeOut());
    EXPECT_FALSE(m->nextBgm());
}

TEST_F(SoundManagerTest, TheLastOfTwoRequestsDuringAFadeIsTheOneThatFollows) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    m->PlayBGM(SoundData::BGM_WEAPON, 2);
    Frames(3);
    // Takes the place of the waiting music. The 23 frames in all outlast the 15-frame fade, so the
    // final request is the one heard.
    m->PlayBGM(SoundData::BGM_BATSELECT, 2);
    Frames(20);
    EXPECT_EQ(Music(m), "Night On The Town");
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.4f);
}

TEST_F(SoundManagerTest, AFadeHaltsWhileTheTimeScaleIsZero) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    m->PlayBGM(SoundData::BGM_WEAPON, 2);
    // Three frames bring the volume down to about 0.4, leaving 12 frames of fade for when the
    // clock runs again.
    Frames(3);
    float v = m->bgmSource()->volume();
    sb::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), v);
    EXPECT_EQ(Music(m), "That's How We Do");
    sb::Time::SetTimeScale(1);
    Frames(20);
    EXPECT_EQ(Music(m), "Plucked Away");
}

TEST_F(SoundManagerTest, AFadeOutWithNothingWaitingEndsIdleAtTheDefaultVolume) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    m->FadeOutBGM(2);
    Frames(20);
    EXPECT_EQ(Music(m), "");
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.6f);
    EXPECT_FALSE(m->isFadeOut());
    // The source is idle, so there is nothing to fade and the new music plays before another frame
    // passes.
    m->PlayBGM(SoundData::BGM_WEAPON, 2);
    EXPECT_EQ(Music(m), "Plucked Away");
}

TEST_F(SoundManagerTest, AMissingClipLogsOnceAndChangesNothing) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    m->PlayBGM(SoundData::BGM_WEAPON, 2);
    Frames(2);
    m->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    // Taken two frames into the fade, at about 0.433. No frame runs in the loop below, so a
    // difference could only come from the failed request.
    const float volume = m->bgmSource()->volume();
    // Neither address is in the scratch catalog. Each request must leave the fade, the waiting
    // music, the last effect and the busy source as they were.
    for (const SoundData* sd : {&SoundData::BGM_GYM, &SoundData::SE_UI_WEAPON_BUY}) {
        int errors = sb::log::ErrorCount();
        if (sd == &SoundData::BGM_GYM)
            m->PlayBGM(*sd, 2);
        else
            m->PlaySE(*sd, 0);
        EXPECT_EQ(sb::log::ErrorCount(), errors + 1) << sd->sName;
        EXPECT_FLOAT_EQ(m->bgmSource()->volume(), volume);
        EXPECT_TRUE(m->isFadeOut());
        EXPECT_EQ(m->nextBgm()->sName, "Plucked Away");
        EXPECT_EQ(m->lastSe()->sName, "UI_Beep_Double_Quick_stereo");
        EXPECT_EQ(Busy(m), 1);
    }
}

TEST_F(SoundManagerTest, MutingSilencesWithoutStoppingOrSkipping) {
    SoundManager* m = NewManager();
    m->PlayBGM(SoundData::BGM_MAP, 2);
    m->ChangeBgmVolume(true);
    m->ChangeSeVolume(true);
    m->PlaySE(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    EXPECT_TRUE(m->bgmSource()->mute());
    // Mute is held apart from volume, so the entry's 0.5 is still there while nothing is heard.
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.5f);
    EXPECT_EQ(Music(m), "That's How We Do");
    for (auto* s : m->seSources()) EXPECT_TRUE(s->mute());
    EXPECT_EQ(Busy(m), 1);  // a muted effect still holds its source
    m->ChangeSeVolume(false);
    for (auto* s : m->seSources()) EXPECT_FALSE(s->mute());
    m->ChangeVolume(0.3f, 0.2f);
    EXPECT_FLOAT_EQ(m->bgmSource()->volume(), 0.3f);
    for (auto* s : m->seSources()) EXPECT_FLOAT_EQ(s->volume(), 0.2f);
}

// New music is never taken down by a fade in flight, the music asked for last while fading comes
// back, and a stop or a fade-out still lets the waiting music follow the fade.
TEST_F(SoundManagerTest, AFadeInFlightEndsWithTheMusicThatWaitsForIt) {
    struct Case {
        const char* what;
        // Called three frames into the fade from the map music to the weapon music; heard and
        // volume describe what must be playing once it is over.
        std::function<void(SoundManager*)> during;
        std::string heard;
        float volume;
    };
    const Case cases[] = {
        {"stop, then other music",
         [](SoundManager* m) {
             m->StopBGM();
             m->PlayBGM(SoundData::BGM_BATSELECT, 2);
         },
         "Night On The Town", 0.4f},
        {"stop", [](SoundManager* m) { m->StopBGM(); }, "Plucked Away", 0.6f},
        {"fade out", [](SoundManager* m) { m->FadeOutBGM(2); }, "Plucked Away", 0.6f},
        {"the fading music again", [](SoundManager* m) { m->PlayBGM(SoundData::BGM_MAP, 2); },
         "That's How We Do", 0.5f},
    };
    for (const Case& c : cases) {
        SoundManager* m = NewManager();
        m->PlayBGM(SoundData::BGM_MAP, 2);
        m->PlayBGM(SoundData::BGM_WEAPON, 2);
        Frames(3);
        c.during(m);
        Frames(60);
        EXPECT_EQ(Music(m), c.heard) << c.what;
        if (!c.heard.empty() || c.volume > 0) {
            EXPECT_FLOAT_EQ(m->bgmSource()->volume(), c.volume) << c.what;
        }
        // If this manager stayed, the next case's manager would be a duplicate and remove itself.
        // The extra frame lets the removal finish.
        sb::World::Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(SoundManagerTest, AGroupThatFailsToLoadIsNeverReportedLoaded) {
    // The effect's file does not exist, while the music's was written by SetUp, so just one of the
    // groups can load.
    Write("catalog.json", R"({"assets": [
        {"address": "That's How We Do", "file": "bgm/map.wav", "labels": ["bgm"]},
        {"address": "PowUp_01", "file": "se/nowhere.wav", "labels": ["se"]}]})");
    sb::Assets::Reset();
    SoundManager* m = NewManager();
    // Thirty frames beyond the load latency rule out a flag that merely comes late.
    Frames(30);
    EXPECT_TRUE(m->isLoadedBgm);
    EXPECT_FALSE(m->isLoadedSe);
}

// The game's generated clips, as the build produced them.
#include <algorithm>
#include <cmath>
#include <set>

#include "sound_fixture.h"

using game::SoundData;

namespace {

// Relies on the table's order: the first 28 entries are the music. A pointer that is not in the
// table gets the end index and counts as an effect.
bool IsMusic(const SoundData* sd) {
    const auto& all = SoundData::All();
    return std::find(all.begin(), all.end(), sd) - all.begin() < 28;
}

class SoundClipsTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The base fixture works on a scratch root. This switches to the built assets, and the
        // Reset after it keeps earlier asset state from being used with the new roots.
        sb::paths::SetAssetRoots({SKYBAT_ASSET_DIR, SKYBAT_GEN_ASSET_DIR});
        sb::Assets::Reset();
    }
};

}  // namespace

TEST_F(SoundClipsTest, EverySoundOfTheTableHasAClipUnderItsLabel) {
    const auto& cat = sb::Assets::Catalog();
    ASSERT_EQ(SoundData::All().size(), 79u);
    for (const SoundData* sd : SoundData::All()) {
        const auto* e = cat.Find(sd->sName);
        ASSERT_NE(e, nullptr) << sd->sName;
        const std::string label = IsMusic(sd) ? "bgm" : "se";
        EXPECT_NE(std::find(e->labels.begin(), e->labels.end(), label), e->labels.end())
            << sd->sName;
    }
}

TEST_F(SoundClipsTest, ClipsFollowTheSoundDirection) {
    std::set<std::string> seen;
    for (const SoundData* sd : SoundData::All()) {
        // Table entries may share a clip name, so each clip is measured once.
        if (!seen.insert(sd->sName).second) continue;
        sb::ClipRef c = sb::Assets::LoadAudio(sd->sName);
        ASSERT_NE(c, nullptr) << sd->sName;
        EXPECT_EQ(c->sampleRate(), 44100) << sd->sName;
        int peak = 0;
        // Widening to int first lets a sample of -32768 count as 32768.
        for (auto v : c->samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // A peak of about 23198 gives -3 dBFS, and the tolerance admits roughly 21900 to 24572. A
        // silent clip gives minus infinity and fails.
        const double dbfs = 20 * std::log10(peak / 32768.0);
        EXPECT_NEAR(dbfs, -3, 0.5) << sd->sName;
        if (!IsMusic(sd)) {
            EXPECT_EQ(c->channels(), 1) << sd->sName;
            EXPECT_LT(c->length(), 1.5) << sd->sName;
            EXPECT_GT(c->length(), 0.05) << sd->sName;
            continue;
        }
        EXPECT_GT(c->length(), 3.0) << sd->sName;  // a loop, not a sting
    }
}

TEST_F(SoundClipsTest, TheManagerLoadsBothGroupsAndTheTraceCountsThem) {
    ASSERT_TRUE(sb::trace::Open((root_ / "trace.jsonl").string()));
    auto* m = NewManager();
    EXPECT_TRUE(m->isLoadedBgm && m->isLoadedSe);
    // Closed before the file is read back, so that its lines are complete.
    sb::trace::Close();
    std::ifstream f(root_ / "trace.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    // The trace counts clips, not table entries, so a name shared by several effects must count
    // once.
    std::set<std::string> se;
    for (const SoundData* sd : SoundData::All())
        if (!IsMusic(sd)) se.insert(sd->sName);
    // Both groups are expected in the same frame, when the load latency has passed, with the music
    // first.
    const std::string frame = std::to_string(sb::Assets::kLatencyFrames);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"frame":)" + frame + R"(,"event":"asset","label":"bgm","count":28})",
                         R"({"frame":)" + frame + R"(,"event":"asset","label":"se","count":)" +
                             std::to_string(se.size()) + "}"}));
    m->PlaySE(SoundData::SE_GAME_BATTER_HIT_P, 0);
    m->PlayBGM(SoundData::BGM_STAGE11, 2);
    EXPECT_TRUE(m->bgmSource()->isPlaying());
}

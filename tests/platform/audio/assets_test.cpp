#include "platform/assets/assets.h"

#include "audio_fixture.h"
#include "platform/core/async_queue.h"
#include "platform/time/time.h"

using namespace sb;

namespace {
const char* kCatalog = R"({"assets": [
    {"address": "Csv/table.csv", "file": "Csv/table.csv"},
    {"address": "Gone", "file": "gone.txt"},
    {"address": "beta", "file": "audio/b.wav", "labels": ["se"]},
    {"address": "broken", "file": "audio/broken.wav", "labels": ["se"]},
    {"address": "alpha", "file": "audio/a.wav", "labels": ["se"]},
    {"address": "tune", "file": "audio/t.wav", "labels": ["bgm"]},
    {"address": "lost", "file": "audio/lost.wav", "labels": ["lost"]}]})";
}

class AssetsTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        Write("catalog.json", kCatalog);
        Write("Csv/table.csv", "1,2\n3,4\n");
        Write("audio/a.wav", Tone(0.5));
        Write("audio/b.wav", Tone(0.25));
        Write("audio/t.wav", Tone(1));
        Write("audio/broken.wav", "RIFF????WAVEjunk");
        ASSERT_TRUE(trace::Open((root_ / "trace.jsonl").string()));
    }
    std::vector<std::string> Assets() {
        std::vector<std::string> out;
        for (const auto& l : ReadLines("trace.jsonl"))
            if (l.find("\"event\":\"asset\"") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(AssetsTest, ATextLoadCompletesOnTheMainThreadAtTheFrameItWasPromised) {
    Frames(3);
    bool done = false;
    std::string got;
    Assets::LoadTextAsync("Csv/table.csv", [&](bool ok, const std::string& text) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(Time::frameCount(), 3 + Assets::kLatencyFrames);
        got = text;
        done = true;
    });
    Frames(Assets::kLatencyFrames - 1);
    EXPECT_FALSE(done);
    Frames(1);
    ASSERT_TRUE(done);
    EXPECT_EQ(got, "1,2\n3,4\n");
    ASSERT_EQ(Assets().size(), 1u);
    EXPECT_EQ(Assets()[0], R"({"frame":5,"event":"asset","address":"Csv/table.csv","count":1})");
}

TEST_F(AssetsTest, ALabelLoadsItsClipsInCatalogOrderAndLeavesOutABrokenOne) {
    std::vector<ClipRef> clips;
    bool ok = false;
    int errors = log::ErrorCount();
    Assets::LoadAudioByLabelAsync("se", [&](bool k, const std::vector<ClipRef>& c) {
        ok = k;
        clips = c;
    });
    Frames(Assets::kLatencyFrames);
    ASSERT_TRUE(ok);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "beta");
    EXPECT_EQ(clips[1]->name(), "alpha");
    EXPECT_NEAR(clips[1]->length(), 0.5, 1e-9);
    EXPECT_EQ(log::ErrorCount(), errors + 1);  // "broken", by name
    ASSERT_EQ(Assets().size(), 1u);
    EXPECT_NE(Assets()[0].find(R"("label":"se","count":2)"), std::string::npos);
}

TEST_F(AssetsTest, FailuresAreReportedAsFailuresAndLogged) {
    struct Result {
        bool called = false, ok = true;
    };
    Result unknownText, missingText, unknownClip, unknownLabel, emptyLabel;
    auto text = [](Result& r) { return [&r](bool ok, const std::string&) { r = {true, ok}; }; };
    auto clips = [](Result& r) {
        return [&r](bool ok, const std::vector<ClipRef>&) { r = {true, ok}; };
    };
    int errors = log::ErrorCount();
    Assets::LoadTextAsync("Csv/nothing.csv", text(unknownText));
    Assets::LoadTextAsync("Gone", text(missingText));
    Assets::LoadAudioAsync("nothing", [&](bool ok, const ClipRef& c) {
        unknownClip = {true, ok};
        EXPECT_EQ(c, nullptr);
    });
    Assets::LoadAudioByLabelAsync("nothing", clips(unknownLabel));
    Assets::LoadAudioByLabelAsync("lost", clips(emptyLabel));  // its one file is missing
    Frames(Assets::kLatencyFrames);
    for (const Result* r : {&unknownText, &missingText, &unknownClip, &unknownLabel, &emptyLabel}) {
        EXPECT_TRUE(r->called);
        EXPECT_FALSE(r->ok);
    }
    EXPECT_EQ(log::ErrorCount(), errors + 5);
    EXPECT_TRUE(Assets().empty());
}

TEST_F(AssetsTest, OneClipByAddressAndSynchronousLoads) {
    ClipRef got;
    Assets::LoadAudioAsync("tune", [&](bool ok, const ClipRef& c) {
        EXPECT_TRUE(ok);
        got = c;
    });
    Frames(Assets::kLatencyFrames);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "tune");
    EXPECT_EQ(got->frames(), 44100u);

    std::string text;
    EXPECT_TRUE(Assets::LoadText("Csv/table.csv", text));
    EXPECT_FALSE(Assets::LoadText("Gone", text));
    EXPECT_NE(Assets::LoadAudio("alpha"), nullptr);
    EXPECT_EQ(Assets::LoadAudio("broken"), nullptr);
}

// Music is listed with its format and length and decoded from its file each time it plays; a
// file damaged after the listing plays as nothing rather than as noise.
TEST_F(AssetsTest, OnDemandClipsHoldNoSamplesUntilDecoded) {
    std::vector<ClipRef> clips;
    Assets::LoadAudioByLabelAsync(
        "bgm", [&](bool, const std::vector<ClipRef>& c) { clips = c; }, true);
    Frames(Assets::kLatencyFrames);
    ASSERT_EQ(clips.size(), 1u);
    const ClipRef& tune = clips[0];
    EXPECT_TRUE(tune->onDemand());
    EXPECT_TRUE(tune->samples().empty());
    EXPECT_EQ(tune->frames(), 44100u);
    EXPECT_EQ(tune->sampleRate(), 44100);
    EXPECT_EQ(tune->DecodeSamples(), Assets::LoadAudio("tune")->samples());
    // Read from its file a block at a time, as the mixer plays it: the same samples, and the
    // same again after a rewind (the next loop).
    ASSERT_TRUE(tune->streams());
    auto stream = tune->OpenStream();
    ASSERT_NE(stream, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::int16_t> read, block(1000);
        while (std::size_t n = stream->Read(block.data(), 1000))
            read.insert(read.end(), block.begin(), block.begin() + static_cast<long>(n));
        EXPECT_EQ(read, tune->DecodeSamples()) << "pass " << pass;
        ASSERT_TRUE(stream->Rewind());
    }
    ASSERT_EQ(Assets().size(), 1u);
    EXPECT_NE(Assets()[0].find(R"("label":"bgm","count":1)"), std::string::npos);

    int errors = log::ErrorCount();
    Write("audio/t.wav", "RIFF????WAVEjunk");
    EXPECT_TRUE(tune->DecodeSamples().empty());
    EXPECT_EQ(log::ErrorCount(), errors + 1);

    // Tags before the samples, longer than the start that is read: the whole file tells.
    std::string tagged = Tone(0.5);
    std::string list = std::string("LIST\x70\x17\0\0", 8) + std::string(6000, 't');  // 6000 bytes
    tagged.insert(36, list);  // after the fmt chunk
    Write("audio/t.wav", tagged);
    Assets::LoadAudioByLabelAsync(
        "bgm", [&](bool, const std::vector<ClipRef>& c) { clips = c; }, true);
    Frames(Assets::kLatencyFrames);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->frames(), 22050u);
    EXPECT_EQ(clips[0]->DecodeSamples().size(), 22050u);
}

// The build-time synthesiser that makes the game's clips.
#include "synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "instrument.h"
#include "score.h"

using synth::ClipRecipe;
using synth::Instrument;
using synth::NoteEvent;
using synth::Score;

namespace {

constexpr int kRate = 1000;  // small numbers: one sample a millisecond

// A flat tone: 1 ms of attack, no decay and full sustain, so a window inside a note is loud and
// one outside it is silent. Notes hold a pointer to their instrument, so the caller's copy must
// outlive the clip.
Instrument Organ() {
    Instrument in;
    in.wave = "square";
    in.attack = 0.001f;
    in.decay = 0;
    in.sustain = 1;
    in.release = 0.01f;
    in.gain = 1;
    return in;
}

// Covers the samples from "from" up to but not including "to"; the range must not be empty, since
// its length is the divisor.
double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

}  // namespace

TEST(Synth, ALoopCarriesANoteAcrossItsEndIntoItsStart) {
    Instrument in = Organ();
    ClipRecipe clip;
    clip.length = 1.0;
    // With its 0.01 s release the note ends at 1.21 s, which wraps to sample 210. The window 0 to
    // 150 therefore lies in the tail, and 300 to 750 lies between the tail and the note's start at
    // sample 800.
    clip.notes.push_back(NoteEvent{&in, 0.8, 0.4, 50, 50, 1});  // runs 0.2 s past the end
    clip.loop = true;
    auto looped = synth::Synth(kRate).Render(clip);
    clip.loop = false;
    auto cut = synth::Synth(kRate).Render(clip);
    ASSERT_EQ(looped.size(), 1000u);
    ASSERT_EQ(cut.size(), 1000u);
    EXPECT_GT(Rms(looped, 0, 150), 1000);  // the tail sounds at the start of the loop
    EXPECT_EQ(Rms(cut, 0, 150), 0);
    EXPECT_EQ(Rms(looped, 300, 750), 0);
}

TEST(Synth, NormalisesThePeakAndSizesAOneShotToItsLastRelease) {
    Instrument in = Organ();
    // The low gain shows that the peak comes from normalising: -6 dB asks for about 16422 whatever
    // the instrument's level.
    in.gain = 0.1f;
    ClipRecipe clip;
    clip.peakDb = -6;
    clip.notes.push_back(NoteEvent{&in, 0.0, 0.1, 100, 100, 1});
    // Later but at half the gain, so this note sets the length while the first one sets the peak.
    clip.notes.push_back(NoteEvent{&in, 0.2, 0.1, 100, 100, 0.5f});
    auto s = synth::Synth(kRate).Render(clip);
    EXPECT_EQ(s.size(), 311u);  // 0.2 + 0.1 + 0.01 release, and the silence after it
    int peak = 0;
    for (auto v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_NEAR(peak, 32767 * std::pow(10, -6 / 20.0), 2);
    EXPECT_EQ(s.back(), 0);  // released to silence: no click at the end
}

TEST(Score, NamesNotes) {
    // 0 is a real note, C-1, so failure is reported as -1. The last four names fail on an unknown
    // letter, a missing octave (twice) and an unknown accidental.
    const struct {
        const char* name;
        int midi;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C-1", 0},
                 {"H4", -1}, {"C", -1},  {"C#", -1},  {"Cx4", -1}};
    for (const auto& c : cases) EXPECT_EQ(Score::Midi(c.name), c.midi) << c.name;
    EXPECT_NEAR(Score::Hz(69), 440, 1e-9);
}

TEST(Score, ATuneFollowsItsChordsRhythmAndHolds) {
    Score s;
    std::string error;
    ASSERT_TRUE(s.Parse(R"({"instruments": {"b": {"wave": "triangle"}},
        "clips": [{"name": "Tune", "label": "bgm", "loop": true, "bpm": 60, "key": "C4",
                   "chords": ["I", "V"], "stepsPerChord": 4,
                   "parts": [{"inst": "b", "style": "root", "rhythm": "x-.x", "gate": 1}]}]})",
                        &error))
        << error;
    ASSERT_EQ(s.clips().size(), 1u);
    const ClipRecipe& c = s.clips()[0];
    EXPECT_EQ(c.file, "audio/bgm/tune.wav");
    EXPECT_DOUBLE_EQ(c.length, 2.0);  // 8 sixteenths at 60 bpm
    ASSERT_EQ(c.notes.size(), 4u);
    const double step = 0.25;
    const struct {
        double start, duration;
        int midi;
    } want[] = {
        {0, 2 * step, 60}, {3 * step, step, 60}, {4 * step, 2 * step, 67}, {7 * step, step, 67}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c.notes[i].start, want[i].start) << i;
        EXPECT_DOUBLE_EQ(c.notes[i].duration, want[i].duration) << i;
        EXPECT_NEAR(c.notes[i].f0, Score::Hz(want[i].midi), 1e-9) << i;
    }
}

TEST(Score, EventsRepeatWithPitchAndGainSteps) {
    Score s;
    std::string error;
    ASSERT_TRUE(s.Parse(R"({"instruments": {"z": {}}, "clips": [{"name": "Zap", "events": [
        {"inst": "z", "at": 0.1, "dur": 0.05, "f": 1000, "to": 500, "repeat": 2, "every": 0.2,
         "mul": 0.5, "fade": 0.5}]}]})",
                        &error))
        << error;
    // The repeat value counts the notes in total. The second starts at 0.1 + 0.2, has its pitches
    // 1000 and 500 multiplied by 0.5, and its gain halved by fade.
    const auto& n = s.clips()[0].notes;
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(s.clips()[0].label, "se");
    EXPECT_DOUBLE_EQ(n[1].start, 0.3);
    EXPECT_DOUBLE_EQ(n[1].f0, 500);
    EXPECT_DOUBLE_EQ(n[1].f1, 250);
    EXPECT_FLOAT_EQ(n[1].gain, 0.5f);
}

TEST(Score, RejectsAScoreItCannotRender) {
    const char* head = R"({"instruments": {"z": {}}, "clips": [)";
    // One fault each, in order: unknown instrument, bad note name, repeated clip name, two names
    // that clash as "a b" and "a_b", unknown chord, unknown scale, bad note in a sequence, a
    // rhythm with no note, and no clip name.
    const char* cases[] = {
        R"({"name": "A", "events": [{"inst": "nope"}]})",
        R"({"name": "A", "events": [{"inst": "z", "f": "Q9"}]})",
        R"({"name": "A", "events": [{"inst": "z"}]}, {"name": "A", "events": [{"inst": "z"}]})",
        R"({"name": "a b", "events": [{"inst": "z"}]}, {"name": "a_b", "events": [{"inst": "z"}]})",
        R"({"name": "A", "chords": ["IX"], "parts": [{"inst": "z"}]})",
        R"({"name": "A", "chords": ["I"], "scale": "blues", "parts": [{"inst": "z"}]})",
        R"({"name": "A", "chords": ["I"], "parts": [{"inst": "z", "style": "seq", "seq": "C4 X5"}]})",
        R"({"name": "A", "chords": ["I"], "parts": [{"inst": "z", "rhythm": "...."}]})",
        R"({"events": [{"inst": "z"}]})",
    };
    for (const char* c : cases) {
        Score s;
        std::string error;
        EXPECT_FALSE(s.Parse(std::string(head) + c + "]}", &error)) << c;
        EXPECT_FALSE(error.empty()) << c;
    }
    // Here the fault lies in the instrument's wave, so the shared head cannot be used, and the
    // clip list is empty.
    Score s;
    std::string error;
    EXPECT_FALSE(s.Parse(R"({"instruments": {"z": {"wave": "sine"}}, "clips": []})", &error));
}

TEST(Score, TheGameScoreLoopsEveryTuneAndNoEffect) {
    std::ifstream f(SKYBAT_ASSET_DIR "/audio/score.json");
    std::stringstream text;
    text << f.rdbuf();
    Score s;
    std::string error;
    ASSERT_TRUE(s.Parse(text.str(), &error)) << error;
    EXPECT_EQ(s.sampleRate(), 44100);
    // Checks both directions at once: a bgm clip that does not loop fails, and so does any other
    // clip that does.
    for (const ClipRecipe& c : s.clips()) EXPECT_EQ(c.loop, c.label == "bgm") << c.name;
}

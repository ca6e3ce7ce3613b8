/*
 * Expands the JSON text of a score into flat lists of note events, one list per clip. Instruments
 * are read first, because clips look them up by name and their notes point into the instrument
 * map. Each clip then takes one of two paths, timed events or a tune built from chords, steps and
 * parts, and both end in the same note list. The helpers report bad input by throwing, and Parse
 * alone catches, turning the exception into false and a message. Clips stay usable only as long as
 * the Score that parsed them, since it owns the instruments.
 */
#include "score.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace synth {
namespace {

using nlohmann::json;

// Semitones above the root, seven to a scale. The styles in Parse count on seven: degree 7 is the
// root an octave up.
const std::map<std::string, std::vector<int>>& Scales() {
    static const std::map<std::string, std::vector<int>> s = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    };
    return s;
}

[[noreturn]] void Bad(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

// A missing key gives the default, but a present one of the wrong type, null included, throws
// rather than being ignored.
double Num(const json& j, const char* key, double def) {
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) Bad(key, "not a number");
    return j[key].get<double>();
}

std::string Text(const json& j, const char* key, const std::string& def) {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) Bad(key, "not a text");
    return j[key].get<std::string>();
}

// Hz from a number or a note name.
double Pitch(const json& v, const std::string& where) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        int m = Score::Midi(v.get<std::string>());
        if (m >= 0) return Score::Hz(m);
    }
    Bad(where, "bad pitch " + v.dump());
}

// Scale degree (any integer, 0 = the key's root) -> midi note.
int DegreeMidi(int root, const std::vector<int>& scale, int degree) {
    int n = static_cast<int>(scale.size());
    // Rounds the octave down for negative degrees too, where plain division would round toward
    // zero and make idx negative. With seven notes, degree -1 gives oct -1 and idx 6, which in
    // major is root - 12 + 11, one semitone under the root.
    int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    int idx = degree - oct * n;
    return root + 12 * oct + scale[static_cast<std::size_t>(idx)];
}

// "I".."VII" (either case; a trailing 7 is ignored) -> 0..6.
int Roman(std::string r, const std::string& where) {
    while (!r.empty() && std::isdigit(static_cast<unsigned char>(r.back()))) r.pop_back();
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const char* names[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int i = 0; i < 7; ++i)
        if (r == names[i]) return i;
    Bad(where, "bad chord " + r);
}

std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Small repeatable generator: the same seed gives the same melody on each run. The unsigned state
// wraps on overflow, and the result comes from the upper 16 bits, as the low bits of such a
// generator repeat quickly. n must be above 0; results run from 0 to n - 1.
struct Rng {
    std::uint32_t s;
    int Next(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 16) % static_cast<std::uint32_t>(n));
    }
};

}  // namespace

int Score::Midi(const std::string& name) {
    if (name.size() < 2) return -1;
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char l = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (l < 'A' || l > 'G') return -1;
    int n = base[l - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++n, ++i;
    else if (name[i] == 'b')
        --n, ++i;
    if (i >= name.size()) return -1;
    int oct = 0;
    bool neg = false;
    if (name[i] == '-') neg = true, ++i;
    if (i >= name.size()) return -1;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        oct = oct * 10 + (name[i] - '0');
    }
    if (neg) oct = -oct;
    // Octave -1 starts at 0, so A4 is 9 + 12 * 5 = 69. Cb4 starts from -1 and gives 59, the same
    // as B3. Anything below C-1 comes out negative and reads as a failure to the callers.
    return n + 12 * (oct + 1);
}

double Score::Hz(double midi) {
    // Twelve semitones double the frequency: 69 gives 440, 81 gives 880 and 57 gives 220.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool Score::Parse(const std::string& text, std::string* error) {
    try {
        json j = json::parse(text);
        sampleRate_ = static_cast<int>(Num(j, "sampleRate", 44100));
        for (auto& [name, v] : j.at("instruments").items()) {
            Instrument in;
            in.wave = Text(v, "wave", in.wave);
            if (in.wave != "square" && in.wave != "triangle" && in.wave != "noise")
                Bad(name, "unknown wave " + in.wave);
            in.duty = Num(v, "duty", in.duty);
            in.attack = Num(v, "attack", in.attack);
            in.decay = Num(v, "decay", in.decay);
            in.sustain = Num(v, "sustain", in.sustain);
            in.release = Num(v, "release", in.release);
            in.gain = Num(v, "gain", in.gain);
            // Above 0 this marks a fixed-pitch instrument: its parts default to the drum style and
            // its events need no pitch.
            in.freq = v.contains("freq") ? static_cast<float>(Pitch(v["freq"], name)) : 0.0f;
            in.sweep = Num(v, "sweep", in.sweep);
            in.vibrato = Num(v, "vibrato", in.vibrato);
            in.vibratoRate = Num(v, "vibratoRate", in.vibratoRate);
            instruments_[name] = in;
        }
        auto inst = [&](const json& p, const std::string& where) -> const Instrument* {
            std::string n = Text(p, "inst", "");
            auto it = instruments_.find(n);
            if (it == instruments_.end()) Bad(where, "unknown instrument \"" + n + "\"");
            // Map nodes do not move when others are added, so this pointer stays valid while the
            // map lives.
            return &it->second;
        };
        std::set<std::string> names, files;
        for (const auto& c : j.at("clips")) {
            ClipRecipe r;
            r.name = Text(c, "name", "");
            if (r.name.empty()) Bad("clip", "no name");
            if (!names.insert(r.name).second) Bad(r.name, "listed twice");
            r.label = Text(c, "label", "se");
            r.loop = c.value("loop", false);
            r.peakDb = Num(c, "peakDb", -3);
            r.length = Num(c, "length", 0);
            std::string slug;
            // Lower-cases letters and digits and folds each run of other characters into one
            // underscore, with none at either end: "UI / Tap!" becomes ui_tap.
            for (unsigned char ch : r.name) {
                if (std::isalnum(ch))
                    slug += static_cast<char>(std::tolower(ch));
                else if (!slug.empty() && slug.back() != '_')
                    slug += '_';
            }
            while (!slug.empty() && slug.back() == '_') slug.pop_back();
            r.file = Text(c, "file", "audio/" + r.label + "/" + slug + ".wav");
            // Different names can share a slug, as "Hit!" and "hit" do, and one file would
            // overwrite the other.
            if (!files.insert(r.file).second) Bad(r.name, "file name clashes: " + r.file);

            if (c.contains("events")) {
                for (const auto& e : c["events"]) {
                    NoteEvent base;
                    base.inst = inst(e, r.name);
                    base.start = Num(e, "at", 0);
                    base.duration = Num(e, "dur", 0.1f);
                    base.gain = Num(e, "gain", 1);
                    std::vector<double> pitches;
                    if (e.contains("notes")) {
                        for (const auto& n : e["notes"]) pitches.push_back(Pitch(n, r.name));
                    } else if (e.contains("f")) {
                        pitches.push_back(Pitch(e["f"], r.name));
                    } else {
                        pitches.push_back(base.inst->freq > 0 ? base.inst->freq : 440);
                    }
                    // The glide is a ratio taken from the first pitch and applied to all of them,
                    // so a chord keeps its intervals: notes at 220 and 440 with a target of 440
                    // end at 440 and 880.
                    double glide =
                        e.contains("to") ? Pitch(e["to"], r.name) / pitches[0] : base.inst->sweep;
                    // By default the pitches follow one another; a step of 0 sounds them together.
                    double step = Num(e, "step", base.duration);
                    int repeat = static_cast<int>(Num(e, "repeat", 1));
                    double every = Num(e, "every", base.duration);
                    double mul = Num(e, "mul", 1), fade = Num(e, "fade", 1);
                    for (int k = 0; k < repeat; ++k) {
                        for (std::size_t q = 0; q < pitches.size(); ++q) {
                            NoteEvent n = base;
                            n.start = base.start + k * every + static_cast<double>(q) * step;
                            // mul and fade compound per repeat: 440 Hz with mul 1.5 plays 440,
                            // 660, 990.
                            n.f0 = pitches[q] * std::pow(mul, k);
                            n.f1 = n.f0 * glide;
                            n.gain = base.gain * static_cast<float>(std::pow(fade, k));
                            r.notes.push_back(n);
                        }
                    }
                }
            } else {
                const double bpm = Num(c, "bpm", 120);
                // A step is a quarter of a beat, 0.125 s at 120 bpm.
                const double stepSec = 60.0 / bpm / 4;
                const int root = Midi(Text(c, "key", "C4"));
                if (root < 0) Bad(r.name, "bad key");
                auto sc = Scales().find(Text(c, "scale", "major"));
                if (sc == Scales().end()) Bad(r.name, "unknown scale");
                const auto& scale = sc->second;
                std::vector<int> chords;
                for (const auto& ch : c.at("chords"))
                    chords.push_back(Roman(ch.get<std::string>(), r.name));
                const int perChord = static_cast<int>(Num(c, "stepsPerChord", 16));
                const int repeat = static_cast<int>(Num(c, "repeat", 1));
                const int cycle = perChord * static_cast<int>(chords.size());
                const int total = cycle * repeat;
                // A loop needs its exact length so that it repeats in time: 4 chords of 16 steps
                // at 120 bpm make 64 * 0.125 = 8 s. A one-shot keeps 0 and is measured from its
                // notes by Synth::Frames.
                if (r.length <= 0 && r.loop) r.length = total * stepSec;
                for (const auto& p : c.at("parts")) {
                    const Instrument* in = inst(p, r.name);
                    std::string style = Text(p, "style", in->freq > 0 ? "drum" : "root");
                    const int octave = static_cast<int>(Num(p, "octave", 0));
                    const int transpose = static_cast<int>(Num(p, "transpose", 0));
                    const float gain = Num(p, "gain", 1);
                    const double gate = Num(p, "gate", 0.85f);
                    std::vector<std::string> seq;
                    std::string rhythm;
                    if (style == "seq") {
                        seq = Tokens(Text(p, "seq", ""));
                        if (seq.empty()) Bad(r.name, "empty seq");
                    } else {
                        rhythm = Text(p, "rhythm", "x");
                        if (rhythm.empty()) Bad(r.name, "empty rhythm");
                    }
                    Rng rng{static_cast<std::uint32_t>(Num(p, "seed", 1))};
                    std::vector<int> melody;  // one cycle, then repeated
                    int m = 4, tone = 0;
                    std::size_t noteIdx = 0;
                    const int steps =
                        style == "seq" && !r.loop ? static_cast<int>(seq.size()) : total;
                    for (int s = 0; s < steps; ++s) {
                        const int inCycle = s % cycle;
                        const int chord = chords[static_cast<std::size_t>(inCycle / perChord)];
                        const int pos = inCycle % perChord;
                        if (inCycle == 0 && s > 0) noteIdx = 0;
                        std::vector<int> midis;
                        int holds = 0;
                        // Counts the "-" steps right after s, which lengthen the note; the main
                        // loop skips them when it reaches them. "C4 - - ." gives 2, a note of
                        // three steps. A hold stops at the last step and does not wrap round.
                        auto holdAfter = [&](auto at) {
                            int h = 0;
                            while (s + h + 1 < steps && at(s + h + 1) == "-") ++h;
                            return h;
                        };
                        if (style == "seq") {
                            auto at = [&](int k) {
                                return seq[static_cast<std::size_t>(k) % seq.size()];
                            };
                            const std::string& tok = at(s);
                            if (tok == "." || tok == "-") continue;
                            // seq names absolute notes, so key, scale and chords do not change
                            // them; only octave and transpose do.
                            int mi = Midi(tok);
                            if (mi < 0) Bad(r.name, "bad note " + tok);
                            midis.push_back(mi + transpose + 12 * octave);
                            holds = holdAfter(at);
                        } else {
                            auto at = [&](int k) {
                                // The pattern restarts with each chord, even when its length does
                                // not divide perChord.
                                return std::string(
                                    1, rhythm[static_cast<std::size_t>(k % cycle % perChord) %
                                              rhythm.size()]);
                            };
                            const std::string tok = at(s);
                            if (tok != "x" && tok != "X") continue;
                            holds = holdAfter(at);
                            const int base = root + 12 * octave + transpose;
                            if (style == "drum") {
                                // No midi note here; -1 makes the event below take the
                                // instrument's own freq.
                                midis.push_back(-1);
                            } else if (style == "root") {
                                midis.push_back(DegreeMidi(base, scale, chord));
                            } else if (style == "bass") {
                                // Root, fifth, octave, fifth. The counter runs on across chords,
                                // so a new chord need not begin on its root.
                                static const int walk[] = {0, 4, 7, 4};
                                midis.push_back(DegreeMidi(base, scale, chord + walk[tone++ % 4]));
                            } else if (style == "arp" || style == "arpdown") {
                                static const int up[] = {0, 2, 4, 7};
                                int k = tone++ % 4;
                                midis.push_back(DegreeMidi(base, scale,
                                                           chord + up[style == "arp" ? k : 3 - k]));
                            } else if (style == "chord") {
                                for (int d : {0, 2, 4})
                                    midis.push_back(DegreeMidi(base, scale, chord + d));
                            } else if (style == "melody") {
                                // Composed in the first cycle only; later cycles read back the
                                // same list.
                                if (s < cycle) {
                                    if (pos % 4 == 0) {
                                        // Strong steps land on a chord tone near the line.
                                        int best = chord;
                                        // Ties are settled by a coin: with chord 3 and m 4,
                                        // degrees 3 and 5 are both one away. Each tie draws from
                                        // rng, and the first candidate always ties with itself, so
                                        // changing this list or its order can change the notes
                                        // that follow.
                                        for (int d :
                                             {chord, chord + 2, chord + 4, chord + 7, chord - 3})
                                            if (std::abs(d - m) < std::abs(best - m) ||
                                                (std::abs(d - m) == std::abs(best - m) &&
                                                 rng.Next(2)))
                                                best = d;
                                        m = best;
                                    } else {
                                        static const int moves[] = {-1, 1, -1, 1, -2, 2, 0, 1};
                                        m += moves[rng.Next(8)];
                                    }
                                    // Keeps the line from two degrees below the key's root up to
                                    // degree 11, the fifth above the octave.
                                    m = std::clamp(m, -2, 11);
                                    melody.push_back(m);
                                }
                                midis.push_back(
                                    DegreeMidi(base, scale, melody[noteIdx % melody.size()]));
                                ++noteIdx;
                            } else {
                                Bad(r.name, "unknown style " + style);
                            }
                        }
                        // The style test must come first: seq leaves rhythm empty, and the modulo
                        // would divide by zero.
                        const bool accent =
                            style != "seq" &&
                            rhythm[static_cast<std::size_t>(pos) % rhythm.size()] == 'X';
                        for (int mi : midis) {
                            NoteEvent n;
                            n.inst = in;
                            n.start = s * stepSec;
                            // A gate below 1 leaves a gap before the next note: 3 steps of 0.125 s
                            // at 0.85 sound for about 0.319 s.
                            n.duration = (1 + holds) * stepSec * gate;
                            n.f0 = mi < 0 ? in->freq : Hz(mi);
                            n.f1 = n.f0 * in->sweep;
                            // Accents matter for drums only, 1 against 0.7. Chord notes are halved
                            // because three sound at once.
                            n.gain = gain * (accent ? 1.0f : (style == "drum" ? 0.7f : 1.0f)) /
                                     (style == "chord" ? 2.0f : 1.0f);
                            r.notes.push_back(n);
                        }
                    }
                }
            }
            if (r.notes.empty()) Bad(r.name, "no notes");
            clips_.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        // Covers the JSON library's own exceptions as well as those from Bad. Clips read before
        // the failure stay in clips_, so the list counts only after a true result.
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace synth

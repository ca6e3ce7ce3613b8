/*
 * Turns the note events of a clip into 16-bit samples. Render sizes a buffer with Frames, lets
 * RenderNote add each note to it as floats, and only then scales the sum to the clip's peak level,
 * so note gains matter only relative to one another. Frames, RenderNote and Envelope share the
 * minimum release and have to agree on it, or a note's tail would be cut off.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "instrument.h"

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kMinAttack = 0.001f;   // no clicks at a note's start
constexpr float kMinRelease = 0.003f;  // nor at its end

// The release fades from whatever level the note had reached: with a 0.1 s attack and a 0.05 s
// note it starts at 0.5.
float Envelope(const Instrument& in, double t, double dur) {
    const double a = std::max(in.attack, kMinAttack);
    const double d = std::max(in.decay, 0.0f);
    const double r = std::max(in.release, kMinRelease);
    auto held = [&](double x) {
        if (x < a) return x / a;
        if (x < a + d && d > 0) return 1.0 + (in.sustain - 1.0) * (x - a) / d;
        return static_cast<double>(in.sustain);
    };
    if (t < dur) return static_cast<float>(held(t));
    double level = held(dur);
    double x = (t - dur) / r;
    return x >= 1 ? 0.0f : static_cast<float>(level * (1 - x));
}

}  // namespace

std::size_t Synth::Frames(const ClipRecipe& clip) const {
    double len = clip.length;
    // A set length is exact, with no room for tails: RenderNote wraps them for loops and drops
    // them otherwise.
    if (len <= 0) {
        for (const auto& n : clip.notes)
            len = std::max(len, n.start + n.duration + std::max(n.inst->release, kMinRelease));
    }
    // A one-shot gets one more sample, so that it ends on the silence of its last release.
    return static_cast<std::size_t>(std::llround(len * rate_)) + (clip.length > 0 ? 0 : 1);
}

void Synth::RenderNote(std::vector<float>& buf, const NoteEvent& n, bool wrap,
                       std::uint32_t seed) const {
    const Instrument& in = *n.inst;
    const double total = n.duration + std::max(in.release, kMinRelease);
    const auto first = static_cast<std::int64_t>(std::llround(n.start * rate_));
    const auto count = static_cast<std::int64_t>(std::ceil(total * rate_));
    const auto size = static_cast<std::int64_t>(buf.size());
    if (size == 0) return;
    double phase = 0;
    float noise = 0;
    // Zero would stay zero under the xorshift below.
    std::uint32_t state = seed ? seed : 0x9e3779b9u;
    const double ratio = n.f0 > 0 ? n.f1 / n.f0 : 1;
    const bool isNoise = in.wave == "noise", isTriangle = in.wave == "triangle";
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = first + i;
        // On 1000 samples, a looped note of 100 from 950 puts its last 50 at the start.
        if (wrap)
            at %= size;
        else if (at >= size)
            break;
        const double t = static_cast<double>(i) / rate_;
        const double glide = n.duration > 0 ? std::min(t / n.duration, 1.0) : 1.0;
        // Exponential: 200 to 800 Hz passes 400 halfway.
        double f = ratio == 1 ? n.f0 : n.f0 * std::pow(ratio, glide);
        if (in.vibrato > 0)
            f *= std::pow(2.0, in.vibrato / 12.0 * std::sin(2 * kPi * in.vibratoRate * t));
        // Adding up f / rate_ keeps the wave continuous while the pitch moves.
        const double prev = phase;
        phase += f / rate_;
        float v;
        if (isNoise) {
            // Sample-and-hold noise: the pitch sets how often it changes, hence its brightness.
            if (i == 0 || std::floor(phase) != std::floor(prev)) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                noise = static_cast<float>(state & 0xffff) / 32767.5f - 1.0f;
            }
            v = noise;
        } else {
            double p = phase - std::floor(phase);
            if (isTriangle)
                v = static_cast<float>(4 * std::abs(p - 0.5) - 1);
            else
                v = p < in.duty ? 1.0f : -1.0f;
        }
        buf[static_cast<std::size_t>(at)] += v * in.gain * n.gain * Envelope(in, t, n.duration);
    }
}

std::vector<std::int16_t> Synth::Render(const ClipRecipe& clip) const {
    std::vector<float> buf(Frames(clip), 0.0f);
    // Seeding from the name and note index keeps a clip's noise the same whatever else is in the
    // score.
    std::uint32_t seed = 2166136261u;
    for (unsigned char c : clip.name) seed = (seed ^ c) * 16777619u;
    for (std::size_t k = 0; k < clip.notes.size(); ++k)
        RenderNote(buf, clip.notes[k], clip.loop,
                   seed + static_cast<std::uint32_t>(k) * 2654435761u);
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::abs(v));
    const float target = std::pow(10.0f, clip.peakDb / 20.0f);
    // A silent clip stays silent instead of dividing by zero.
    const float scale = peak > 0 ? target / peak : 0;
    std::vector<std::int16_t> out(buf.size());
    // The clamp acts when peakDb is above 0, where the target exceeds 1.
    for (std::size_t i = 0; i < buf.size(); ++i)
        out[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(buf[i] * scale, -1.0f, 1.0f) * 32767));
    return out;
}

}  // namespace synth

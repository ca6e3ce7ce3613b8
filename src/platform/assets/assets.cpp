/*
 * Loads text and audio clips named by catalog address or label. An asynchronous request looks up
 * its entries and resolves paths at once, then hands AsyncQueue one function that reads and
 * decodes and another that logs, traces and calls back; the two share a heap-allocated result.
 * Clips pass through a ClipJob, which Decode completes with either a clip or an error text. The
 * synchronous calls use the same catalog, and LoadAudio the same Decode, on the caller's thread.
 */
#include "platform/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/audio/wav_codec.h"
#include "platform/audio/wav_stream.h"
#include "platform/core/async_queue.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/trace.h"

namespace sb {
namespace {

struct State {
    AssetCatalog catalog;
    bool loaded = false;
};
State& S() {
    static State s;
    return s;
}

// What a worker needs: paths are resolved on the main thread at request time.
struct ClipJob {
    // The name is the clip's address, `file` is the path as the catalog writes it (used in
    // messages), and `path` is the resolved one that gets opened.
    std::string name, file, path;
    ClipRef clip;
    std::string error;
    bool onDemand = false;
};

// Every file the game ships has its data chunk within this.
constexpr std::size_t kHeadBytes = 4096;

// The samples of a clip file; false with `why` set on failure.
bool DecodeFile(const std::string& path, const std::string& file, WavCodec::Pcm& pcm,
                std::string& why) {
    std::string bytes;
    if (!paths::ReadFile(path, bytes)) {
        why = "cannot read " + file;
        return false;
    }
    if (!WavCodec::Decode(bytes, pcm, &why)) {
        why = file + ": " + why;
        return false;
    }
    return true;
}

// An on-demand clip: only the format and length are read now.
bool ReadHead(ClipJob& j) {
    std::error_code ec;
    // The error_code form does not throw; a failure is reported together with a failed open below.
    auto size = std::filesystem::file_size(j.path, ec);
    std::ifstream in(j.path, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    if (ec || !in) {
        j.error = "cannot read " + j.file;
        return false;
    }
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer must not be parsed with the zero padding behind it, and the
    // size test below relies on the true count.
    head.resize(static_cast<std::size_t>(in.gcount()));
    WavCodec::Pcm pcm;
    std::size_t frames = 0, dataAt = 0;
    int bits = 0;
    std::string why;
    bool layout =
        WavCodec::ReadLayout(head, static_cast<std::size_t>(size), pcm, frames, dataAt, bits, &why);
    // If the head already holds the whole file, decoding it would only meet the same bytes again,
    // so the layout error stands.
    if (!layout) {
        // Chunks before the data that do not fit the first bytes: read the whole file once.
        if (head.size() >= static_cast<std::size_t>(size) ||
            !DecodeFile(j.path, j.file, pcm, why)) {
            // DecodeFile may have put the file name in front already; this avoids naming it twice.
            j.error = why.rfind(j.file, 0) == 0 ? why : j.file + ": " + why;
            return false;
        }
        // Samples are interleaved: 88200 samples in 2 channels make 44100 frames.
        frames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
    }
    int channels = pcm.channels, rate = pcm.sampleRate;
    // Played from the file a block at a time; a file whose data chunk is not near its start is
    // decoded whole instead.
    AudioClip::StreamOpener open;
    // Without a layout the opener stays empty, so the clip reports that it does not stream. The
    // values are captured by copy because the clip outlives the job.
    if (layout)
        open = [path = j.path, dataAt, frames, channels, bits]() -> std::unique_ptr<ClipStream> {
            auto s = std::make_unique<WavStream>(path, dataAt, frames, channels, bits);
            if (!s->ok()) return nullptr;
            return s;
        };
    j.clip = std::make_shared<AudioClip>(
        j.name, channels, rate, frames,
        [path = j.path, file = j.file, channels, rate](std::vector<std::int16_t>& out) {
            WavCodec::Pcm p;
            std::string why;
            // A file changed since it was listed would play at the wrong speed: refused.
            if (!DecodeFile(path, file, p, why) || p.channels != channels || p.sampleRate != rate) {
                // An empty reason means the decoding itself worked and only the channels or rate
                // differ from those the clip was built with.
                log::Error(Str("asset: cannot play ", file, ": ",
                               why.empty() ? "its format changed" : why));
                return false;
            }
            out = std::move(p.samples);
            return true;
        },
        std::move(open));
    return true;
}

// Leaves either `clip` set or `error` filled, and callers tell success by the clip alone. It
// touches nothing but the job, so it can run on a worker.
void Decode(ClipJob& j) {
    if (j.path.empty()) {
        j.error = "file not found: " + j.file;
        return;
    }
    if (j.onDemand) {
        ReadHead(j);
        return;
    }
    WavCodec::Pcm pcm;
    if (!DecodeFile(j.path, j.file, pcm, j.error)) return;
    j.clip =
        std::make_shared<AudioClip>(j.name, pcm.channels, pcm.sampleRate, std::move(pcm.samples));
}

// Read when a job is made, so a change does not affect requests already queued. ReadClipFile
// builds its own job and ignores it, so LoadAudio keeps the samples too.
bool samplesUnneeded = false;

ClipJob MakeJob(const AssetCatalog::Entry& e, bool onDemand = false) {
    return ClipJob{e.address, e.file, paths::Resolve(e.file),
                   nullptr,   {},     onDemand || samplesUnneeded};
}

}  // namespace

AssetCatalog& Assets::Catalog() {
    auto& s = S();
    if (!s.loaded) {
        // Set before reading, so a missing or malformed catalog is tried once and not again on
        // each call.
        s.loaded = true;
        s.catalog.LoadFile("catalog.json");
    }
    return s.catalog;
}

bool Assets::LoadCatalog(const std::string& relative) {
    auto& s = S();
    // Old entries must go first, since loading merges into what is there. If the named file cannot
    // be read or parsed, the catalog stays empty and is not replaced by the default.
    s.catalog.Clear();
    s.loaded = true;
    return s.catalog.LoadFile(relative);
}

void Assets::Reset() {
    auto& s = S();
    s.catalog.Clear();
    // The next call to Catalog() reads the default catalog again.
    s.loaded = false;
}

void Assets::LoadTextAsync(const std::string& address, TextDone done) {
    const AssetCatalog::Entry* e = Catalog().Find(address);
    // Shared by both functions: the worker fills it and the completion reads it. It starts as a
    // failure, so work that is skipped counts as failed.
    auto result = std::make_shared<std::pair<bool, std::string>>(false, "");
    std::string path = e ? paths::Resolve(e->file) : "";
    // Copied out, as the entry pointer might not survive a catalog change before the completion
    // runs.
    std::string file = e ? e->file : "";
    bool known = e != nullptr;
    AsyncQueue::Run(
        [result, path] {
            // An unknown address and a file that did not resolve both arrive here as an empty
            // path.
            if (!path.empty()) result->first = paths::ReadFile(path, result->second);
        },
        [result, address, file, known, done = std::move(done)] {
            if (!known)
                log::Error(Str("asset: no address \"", address, "\" in the catalog"));
            else if (!result->first)
                log::Error(Str("asset: cannot load \"", address, "\" (", file, ")"));
            else
                trace::Emit("asset", {{"address", address}, {"count", 1}});
            if (done) done(result->first, result->second);
        },
        kLatencyFrames);
}

void Assets::LoadAudioAsync(const std::string& address, ClipDone done) {
    const AssetCatalog::Entry* e = Catalog().Find(address);
    // An unknown address still gets a job, left undecoded, so its failure reaches the callback
    // with the same delay as a success.
    auto job = std::make_shared<ClipJob>(e ? MakeJob(*e) : ClipJob{address, "", "", nullptr, {}});
    bool known = e != nullptr;
    AsyncQueue::Run(
        [job, known] {
            if (known) Decode(*job);
        },
        [job, address, known, done = std::move(done)] {
            if (!known)
                log::Error(Str("asset: no address \"", address, "\" in the catalog"));
            else if (!job->clip)
                log::Error(Str("asset: cannot load \"", address, "\": ", job->error));
            else
                trace::Emit("asset", {{"address", address}, {"count", 1}});
            if (done) done(job->clip != nullptr, job->clip);
        },
        kLatencyFrames);
}

void Assets::SetSamplesUnneeded(bool unneeded) {
    samplesUnneeded = unneeded;
}

void Assets::LoadAudioByLabelAsync(const std::string& label, ClipsDone done, bool onDemand) {
    auto jobs = std::make_shared<std::vector<ClipJob>>();
    for (const auto* e : Catalog().WithLabel(label)) jobs->push_back(MakeJob(*e, onDemand));
    AsyncQueue::Run(
        [jobs] {
            // One task decodes the whole label in sequence, and each result stays in its own slot,
            // which keeps catalog order.
            for (auto& j : *jobs) Decode(j);
        },
        [jobs, label, done = std::move(done)] {
            std::vector<ClipRef> clips;
            for (auto& j : *jobs) {
                if (j.clip)
                    clips.push_back(j.clip);
                else
                    log::Error(Str("asset: cannot load \"", j.name, "\" of label \"", label,
                                   "\": ", j.error));
            }
            if (jobs->empty()) log::Error(Str("asset: no label \"", label, "\" in the catalog"));
            // With three clips of which one is broken, the callback gets true and two clips, and
            // the broken one is logged.
            bool ok = !clips.empty();
            if (ok)
                trace::Emit("asset", {{"label", label}, {"count", static_cast<int>(clips.size())}});
            if (done) done(ok, clips);
        },
        kLatencyFrames);
}

bool Assets::LoadText(const std::string& address, std::string& out) {
    const AssetCatalog::Entry* e = Catalog().Find(address);
    // ReadText is given the catalog's own path, not a resolved one. Neither an unknown address nor
    // a failed read is logged here.
    return e && paths::ReadText(e->file, out);
}

ClipRef Assets::LoadAudio(const std::string& address) {
    const AssetCatalog::Entry* e = Catalog().Find(address);
    // An unknown address returns null without a log line; only a failed read or decode is logged.
    if (!e) return nullptr;
    std::string error;
    ClipRef c = ReadClipFile(e->address, e->file, &error);
    if (!c) log::Error(Str("asset: cannot load \"", address, "\": ", error));
    return c;
}

ClipRef Assets::ReadClipFile(const std::string& name, const std::string& file, std::string* error) {
    // Needs no catalog entry: the name only labels the clip.
    ClipJob j{name, file, paths::Resolve(file), nullptr, {}};
    Decode(j);
    if (!j.clip && error) *error = j.error;
    return j.clip;
}

}  // namespace sb

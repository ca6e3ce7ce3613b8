#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset_catalog.h"
#include "platform/audio/audio_clip.h"

namespace sb {

// Loading of content by catalog address or label. Files are read and decoded on a worker
// thread; the callback runs on the main thread `kLatencyFrames` frames after the request, so a
// headless run completes every load at the same frame. Each finished load is traced as an
// "asset" event with its address or label and count; a failure is logged with its name.
class Assets {
  public:
    static constexpr int kLatencyFrames = 2;

    using TextDone = std::function<void(bool ok, const std::string& text)>;
    using ClipDone = std::function<void(bool ok, const ClipRef& clip)>;
    using ClipsDone = std::function<void(bool ok, const std::vector<ClipRef>& clips)>;

    // The catalog in use; "catalog.json" from the content roots is read on first use.
    static AssetCatalog& Catalog();
    // Replaces the catalog with the one in `relative` (tests, tools).
    static bool LoadCatalog(const std::string& relative = "catalog.json");
    static void Reset();

    static void LoadTextAsync(const std::string& address, TextDone done);
    static void LoadAudioAsync(const std::string& address, ClipDone done);
    // Every clip of the label, in catalog order. A clip that fails is logged and left out; the
    // load fails only when the label names nothing or nothing of it loads. `onDemand` clips
    // (music) read only their format now and decode each time they are played.
    static void LoadAudioByLabelAsync(const std::string& label, ClipsDone done,
                                      bool onDemand = false);

    // A run that never opens the sound device (headless) plays clips by their length alone:
    // from now on every clip keeps only its format and length, as music does.
    static void SetSamplesUnneeded(bool unneeded);

    // The same, at once (tools, tests).
    static bool LoadText(const std::string& address, std::string& out);
    static ClipRef LoadAudio(const std::string& address);
    // Reads and decodes a clip file from the content roots; null with `error` set on failure.
    static ClipRef ReadClipFile(const std::string& name, const std::string& file,
                                std::string* error);
};

}  // namespace sb

#include "runner/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "game_components.h"
#include "platform/ads/ads.h"
#include "platform/analytics/analytics.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/cloud/cloud.h"
#include "platform/core/async_queue.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/startup_clock.h"
#include "platform/core/trace.h"
#include "platform/input/input_script.h"
#include "platform/loop/internal/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render.h"
#include "platform/render/render_components.h"
#include "platform/render/sprite_prefetch.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "platform/system/system_info.h"
#include "platform/time/time.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_components.h"

namespace sb {

namespace {
// Larger windows than this would only exhaust memory in the renderer and the image library.
constexpr std::int64_t kMaxWindowSide = 8192;

bool ParseInt(const std::string& s, std::int64_t& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

const char* const kUsage =
    "usage: skybat [--headless] [--data-dir DIR] [--frames N] [--seed N] [--clock T]\n"
    "              [--input FILE] [--screenshot FRAME:FILE]... [--trace FILE]\n"
    "              [--ads finished|skipped|failed|unavailable] [--scene NAME] [--cloud URL]\n"
    "              [--size WxH] [--assets DIR] [--help]\n"
    "A window needs a display (X11 or Wayland); --headless runs without one.\n"
    "Saved data: --data-dir, else $SKYBAT_DATA, else ~/.local/share/skybat.\n";

bool ParseOptions(int argc, char** argv, RunOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            // An empty folder name must not fall back to the player's own saves.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 0 ||
                o.frames > InputScript::kMaxFrame) {
                error = "--frames needs a whole number from 0 to " +
                        std::to_string(InputScript::kMaxFrame);
                return false;
            }
        } else if (a == "--seed") {
            std::int64_t s = 0;
            if (!value(v) || !ParseInt(v, s)) {
                error = "--seed needs a whole number";
                return false;
            }
            o.seed = static_cast<std::uint64_t>(s);
            o.seedSet = true;
        } else if (a == "--clock") {
            if (!value(o.clock)) return false;
        } else if (a == "--input") {
            if (!value(o.input)) return false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            auto colon = v.find(':');
            std::int64_t f = 0;
            if (colon == std::string::npos || !ParseInt(v.substr(0, colon), f) || f < 0 ||
                f > InputScript::kMaxFrame || colon + 1 >= v.size()) {
                error = "--screenshot needs FRAME:FILE";
                return false;
            }
            o.screenshots.emplace_back(f, v.substr(colon + 1));
        } else if (a == "--trace") {
            if (!value(o.trace)) return false;
        } else if (a == "--ads") {
            if (!value(o.ads)) return false;
            if (o.ads != "finished" && o.ads != "skipped" && o.ads != "failed" &&
                o.ads != "unavailable") {
                error = "--ads takes finished, skipped, failed or unavailable";
                return false;
            }
        } else if (a == "--cloud") {
            if (!value(o.cloud)) return false;
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            std::int64_t w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) ||
                !ParseInt(v.substr(x + 1), h) || w < 1 || h < 1 || w > kMaxWindowSide ||
                h > kMaxWindowSide) {
                error =
                    "--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxWindowSide);
                return false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

namespace {
// Ends a run, whether it went through or stopped early: every object is destroyed first (the
// managers flush the store in their destroy hooks), then the services close. Closing a service
// that was never opened does nothing.
void EndRun() {
    Engine::SetFrameStartHook(nullptr);
    Engine::Reset();
    AsyncQueue::Drain();
    SpritePrefetch::Stop();
    audio::Shutdown();
    // The window lives until the process ends (SDL's video drivers do not restart cleanly); a
    // later run in the same process reuses it.
    Cloud::Close();
    Analytics::Close();
    Prefs::Close();
    Assets::Reset();
    InputScript::SetClickResolver(nullptr);
    InputScript::SetReferenceToWindow(nullptr);
    InputScript::SetClockHook(nullptr);
    trace::Close();
}
}  // namespace

namespace {
// The content an installed program carries beside itself: <prefix>/share/skybat/assets.
std::string InstalledAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    auto dir = exe.parent_path().parent_path() / "share" / "skybat" / "assets";
    return std::filesystem::is_directory(dir, ec) ? dir.string() : "";
}

// --assets, else $SKYBAT_ASSETS, in front of the installed content, else of the build's own
// folders.
bool SetContentRoots(const RunOptions& o) {
    // What an earlier run of this process put in front goes first.
    static std::vector<std::string> added;
    std::vector<std::string> builtIn = paths::AssetRoots();
    std::erase_if(builtIn, [](const std::string& r) {
        return std::find(added.begin(), added.end(), r) != added.end();
    });
    std::string front = o.assets;
    if (front.empty())
        if (const char* env = std::getenv("SKYBAT_ASSETS")) front = env;
    std::vector<std::string> roots;
    if (!front.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(front, ec)) {
            log::Error("the content folder " + front + " is not a folder");
            return false;
        }
        roots.push_back(front);
    }
    std::string installed = InstalledAssets();
    if (!installed.empty()) roots.push_back(installed);
    added = roots;
    // An installed program reads only the content installed with it, never a source or build
    // tree of another version that happens to be on the disk.
    if (installed.empty()) roots.insert(roots.end(), builtIn.begin(), builtIn.end());
    paths::SetAssetRoots(std::move(roots));
    return true;
}
}  // namespace

namespace {
// The ranking server: --cloud, else the environment, else the build's configuration; none at
// all keeps the local store.
void UseCloudServer(const RunOptions& o) {
    auto pick = [](const char* env, const char* built) {
        const char* v = std::getenv(env);
        return std::string(v && *v ? v : built);
    };
    CloudServer s;
    s.url = o.cloud.empty() ? pick("SKYBAT_CLOUD_URL", SKYBAT_CLOUD_URL) : o.cloud;
    s.appId = pick("SKYBAT_CLOUD_APP_ID", SKYBAT_CLOUD_APP_ID);
    s.clientKey = pick("SKYBAT_CLOUD_KEY", SKYBAT_CLOUD_KEY);
    if (!s.url.empty()) Cloud::UseServer(s);
}
}  // namespace

bool OpenServices(const RunOptions& o, const std::function<void()>& registerExtra) {
    Engine::Reset();
    if (!o.trace.empty() && !trace::Open(o.trace)) {
        log::Error("cannot write the trace file " + o.trace);
        return false;
    }
    std::string dataDir = o.dataDir;
    if (const char* env = std::getenv("SKYBAT_DATA"); dataDir.empty() && env && *env) dataDir = env;
    if (dataDir.empty()) {
        const char* home = std::getenv("HOME");
        dataDir = std::string(home ? home : ".") + "/.local/share/skybat";
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    paths::SetDataDir(dataDir);
    if (!SetContentRoots(o)) return false;

    // System services: a virtual clock and a fixed seed make headless runs repeatable.
    SystemInfo::SetHeadless(o.headless);
    // Without a sound device clips are played by their lengths: no samples are decoded.
    Assets::SetSamplesUnneeded(o.headless);
    if (!o.clock.empty()) {
        double t = 0;
        if (!Clock::ParseIso(o.clock, t)) {
            log::Error("--clock needs local ISO 8601 time, e.g. 2026-12-26T09:00:00");
            return false;
        }
        Clock::SetVirtual(t);
    } else if (o.headless) {
        Clock::SetVirtual(Clock::Now());
    } else {
        Clock::SetReal();
    }
    std::uint64_t seed = o.seedSet ? o.seed
                         : o.headless
                             ? 0
                             : static_cast<std::uint64_t>(
                                   std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);
    Cloud::SeedIds(seed ^ 0x5eedc10dULL);
    Ads::Reset();
    if (!o.ads.empty()) {
        AdOutcome outcome{};
        Ads::ParseOutcome(o.ads, outcome);
        Ads::ForceOutcome(outcome);
    }
    startup::Mark("options");
    // A window's start waits mostly for its renderer: the stores open meanwhile (a first
    // launch creates them). Headless runs keep one thread, so a failing store logs in order.
    auto openStores = [dataDir](bool beside) {
        Prefs::Open(dataDir);
        Analytics::Open(dataDir);
        Cloud::Open(dataDir);
        beside ? startup::MarkAside("stores") : startup::Mark("stores");
    };
    std::thread stores;
    if (!o.headless) {
        try {
            stores = std::thread(openStores, true);
        } catch (const std::system_error&) {
        }
    }
    if (!stores.joinable()) openStores(false);
    Assets::LoadCatalog();
    startup::Mark("catalog");
    if (!o.headless) SpritePrefetch::Start(o.scene, o.width, o.height);

    bool windowOpen = render::Init(o.headless, o.width, o.height);
    if (stores.joinable()) stores.join();
    UseCloudServer(o);
    if (!windowOpen) return false;  // the renderer said why
    // The sound device opens after the first frame is shown (nothing plays before the clips
    // arrive, frames later); until then sources play silently.
    audio::Init(true);
    for (const auto& [frame, file] : o.screenshots) render::RequestScreenshot(frame, file);
    InputScript::SetReferenceToWindow([](Vec2 p) { return render::ReferenceToWindow(p); });
    InputScript::SetClickResolver([](GameObject* g) { return ui::ClickPoint(g); });
    InputScript::SetClockHook([](double s) {
        if (Clock::IsVirtual()) Clock::Advance(s);
    });

    registry::ClearRefusals();
    Engine::RegisterCoreComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    audio::RegisterComponents();
    game::RegisterComponents();
    if (registerExtra) registerExtra();
    // A refused registration would leave a scene's type pointing at another class.
    if (!registry::Refusals().empty()) {
        log::Error("the component types could not all be registered");
        return false;
    }
    startup::Mark("components");
    return true;
}

void CloseServices() {
    EndRun();
}

namespace {
// Developer check of refactors: with SKYBAT_RUN_CAPTURE=DIR every run keeps a copy of its trace
// and screenshots in DIR/<SKYBAT_RUN_CAPTURE_NAME>/runN/ (tools/run_capture compares two DIRs).
void CaptureRun(const RunOptions& o) {
    const char* root = std::getenv("SKYBAT_RUN_CAPTURE");
    if (root == nullptr || *root == '\0') return;
    const char* name = std::getenv("SKYBAT_RUN_CAPTURE_NAME");
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::path(root) / (name != nullptr && *name != '\0' ? name : "unnamed");
    fs::create_directories(base, ec);
    fs::path dir;
    for (int n = 0;; ++n) {
        dir = base / ("run" + std::to_string(n));
        if (fs::create_directory(dir, ec)) break;
        if (ec) return;
    }
    if (!o.trace.empty()) fs::copy_file(o.trace, dir / "trace.jsonl", ec);
    int i = 0;
    for (const auto& [frame, file] : o.screenshots)
        fs::copy_file(
            file, dir / ("shot" + std::to_string(i++) + "_" + std::to_string(frame) + ".png"), ec);
}
}  // namespace

int Run(const RunOptions& o, const std::function<void()>& registerExtra) {
    struct EndOnExit {
        ~EndOnExit() { EndRun(); }
    } endOnExit;
    const int failedShotsBefore = render::FailedScreenshots();
    // A trace that cannot be written fails the run as one that breaks off does.
    if (!o.trace.empty() && !trace::Open(o.trace)) {
        log::Error("cannot write the trace file " + o.trace);
        return 3;
    }
    if (!OpenServices(o, registerExtra)) return 2;

    InputScript script;
    std::string error;
    if (!o.input.empty() && !script.Load(o.input, &error)) {
        log::Error(error);
        return 2;
    }
    // Objects destroyed at the end of the run still trace: the observer must not outlive the
    // script.
    struct StopReacting {
        ~StopReacting() { trace::SetObserver(nullptr); }
    } stopReacting;
    if (!script.reactions().empty())
        trace::SetObserver([&script](std::string_view event, std::span<const TraceField> fields) {
            script.OnTrace(Time::frameCount(), event, fields);
        });

    // The advertisement is drawn over every scene.
    if (GameObject* ad = World::Instantiate("ad_screen")) World::DontDestroyOnLoad(ad);
    startup::Mark("advertisement screen");

    if (!World::LoadSceneNow(o.scene)) {
        log::Error("the first scene '" + o.scene + "' could not be loaded");
        return 2;
    }
    startup::Mark("first scene");

    bool scriptFailed = false;
    Engine::SetFrameStartHook([&] {
        Prefs::Tick();
        if (!script.Apply(Time::frameCount(), &error)) {
            log::Error(error);
            scriptFailed = true;
        }
    });

    const double dt = 1.0 / 60.0;
    if (o.headless) {
        std::int64_t frames = o.frames;
        if (frames < 0) {
            std::int64_t last = script.events().empty() ? 0 : script.events().back().frame;
            frames = last + 60;
        }
        // Nobody sees a headless frame unless a screenshot asks for it.
        render::SetSkipUnseenFrames(true);
        for (std::int64_t f = 0; f < frames && !scriptFailed && !Engine::QuitRequested(); ++f)
            Engine::Frame(dt);
        render::SetSkipUnseenFrames(false);
    } else {
        using clock = std::chrono::steady_clock;
        auto prev = clock::now();
        std::int64_t n = 0;
        while (!Engine::QuitRequested() && !scriptFailed && (o.frames < 0 || n < o.frames)) {
            auto now = clock::now();
            double elapsed = std::chrono::duration<double>(now - prev).count();
            prev = now;
            Engine::Frame(elapsed > 0.1 ? 0.1 : elapsed);
            if (n == 0) {
                startup::FirstFrameShown();
                // A run of one frame ends here: nobody would hear the device.
                if (o.frames != 1) audio::Init(false);
            }
            ++n;
            auto spent = clock::now() - now;
            auto budget = std::chrono::duration<double>(dt);
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    int status = scriptFailed ? 3 : 0;
    // A screenshot of a frame the run never reached was not written either.
    if (int missed = render::DropScreenshotRequests(); missed > 0) {
        log::Error(Str(missed, " requested screenshots are of frames the run never drew"));
        status = 3;
    }
    // The trace's last lines are known to be on disk only once it is closed.
    EndRun();
    if (render::FailedScreenshots() > failedShotsBefore) {
        log::Error("a requested screenshot could not be written");
        status = 3;
    }
    if (!o.trace.empty() && trace::WriteFailed()) {
        log::Error("the trace file " + o.trace + " could not be written in full");
        status = 3;
    }
    CaptureRun(o);
    return status;
}

}  // namespace sb

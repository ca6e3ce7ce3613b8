#pragma once

#include <string>

namespace sb {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// Receiver of the advertising service's callbacks. A listener that is destroyed leaves the
// service by itself, so no callback reaches a dead one.
class AdListener {
  public:
    virtual ~AdListener();
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    virtual void OnAdFinish(const std::string& placementId, AdResult result) = 0;
};

// What every show ends in, whatever the viewer does (the `--ads` option). Natural: the shown
// advertisement decides (its countdown runs out: Finished; closed early: Skipped).
// Unavailable: the service never becomes ready.
enum class AdOutcome { Natural, Finished, Skipped, Failed, Unavailable };

class AdScreen;

// The video advertising service (simulated here). A show's outcome reaches only the listener that
// was registered when Show was called, exactly once (finish or error).
//
// Timing, in frames of the main loop: ready 60 frames (one second) after Initialize; a show
// starts on the next frame and ends when its screen's countdown does (AdScreen::kSeconds), or
// after kForcedSeconds when the outcome is forced; results arrive on the main thread.
class Ads {
  public:
    static constexpr int kReadyFrames = 60;
    static constexpr double kForcedSeconds = 0.5;

    static bool IsSupported();
    static bool IsInitialized();
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsReady(const std::string& placementId);
    static void Show(const std::string& placementId);
    static void AddListener(AdListener* l);
    static void RemoveListener(AdListener* l);
    static bool IsListening(const AdListener* l);

    static void ForceOutcome(AdOutcome outcome);
    // "finished", "skipped", "failed", "unavailable" (and "natural"); false for anything else.
    static bool ParseOutcome(const std::string& text, AdOutcome& out);
    static const char* ResultName(AdResult r);

    // The advertisement on screen, or null.
    static AdScreen* ActiveScreen();
    // Tests: back to not initialised, no listeners, no forced outcome; pending answers are dropped.
    static void Reset();
};

}  // namespace sb

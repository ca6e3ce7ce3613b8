#pragma once

#include <string>

namespace sb {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// Receiver of the advertising service's callbacks.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    virtual void OnAdFinish(const std::string& placementId, AdResult result) = 0;
};

// The video advertising service (simulated here). A show's outcome reaches only the listener that
// was registered when Show was called, exactly once (finish or error).
class Ads {
public:
    static bool IsSupported();
    static bool IsInitialized();
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsReady(const std::string& placementId);
    static void Show(const std::string& placementId);
    static void AddListener(AdListener* l);
    static void RemoveListener(AdListener* l);
};

}  // namespace sb

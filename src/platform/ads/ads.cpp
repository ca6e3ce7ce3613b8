#include "platform/ads/ads.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/ads/ad_screen.h"
#include "platform/core/async_queue.h"
#include "platform/core/log.h"
#include "platform/core/system.h"
#include "platform/core/trace.h"
#include "platform/time/time.h"

namespace sb {

namespace {

class AdsFrame : public FrameSystem {
  public:
    void AfterFrame() override;
};

// One show, as its answers see it. A requester that is destroyed is forgotten, so an answer never
// reaches a later object that happens to take its place in memory.
struct Request {
    AdListener* listener = nullptr;
    std::string placement;
    bool forgotten = false;
};
using RequestPtr = std::shared_ptr<Request>;

struct AdsState {
    bool initialized = false;
    bool ready = false;
    AdOutcome forced = AdOutcome::Natural;
    std::vector<AdListener*> listeners;  // in the order they were added
    std::set<std::string> placements;    // asked about so far: told when they become ready
    std::unique_ptr<AdScreen> screen;
    RequestPtr screenRequest;
    std::vector<std::weak_ptr<Request>> open;  // shows whose answers are still on their way
    std::uint64_t generation = 0;              // answers posted before a Reset are dropped
    AdsFrame frame;
};
AdsState& A() {
    static AdsState* a = new AdsState;
    return *a;
}

bool Registered(AdListener* l) {
    auto& v = A().listeners;
    return l && std::find(v.begin(), v.end(), l) != v.end();
}

// Runs `fn` on the main thread next frame, unless the service was reset in between.
void Later(std::function<void()> fn) {
    std::uint64_t gen = A().generation;
    AsyncQueue::Post(
        [gen, fn = std::move(fn)] {
            if (A().generation == gen) fn();
        },
        1);
}

RequestPtr NewRequest(AdListener* listener, const std::string& placement) {
    auto r = std::make_shared<Request>(Request{listener, placement});
    auto& open = A().open;
    std::erase_if(open, [](const std::weak_ptr<Request>& w) { return w.expired(); });
    open.push_back(r);
    return r;
}

// A show's answer goes to its requester only, and only while it is still listening: an offer that
// left (or was destroyed) is not paid, and no other listener is paid in its place.
void ToRequester(const RequestPtr& req, const char* what,
                 const std::function<void(AdListener*)>& call) {
    if (!req->forgotten && Registered(req->listener)) {
        call(req->listener);
    } else {
        log::Info(Str("ads: ", what, " of \"", req->placement,
                      "\" dropped: its requester stopped listening"));
    }
}

void ShowError(const RequestPtr& req, const std::string& message) {
    Later([=] {
        trace::Emit("ad",
                    {{"action", "error"}, {"placement", req->placement}, {"message", message}});
        ToRequester(req, "error", [&](AdListener* l) { l->OnAdError(message); });
    });
}

void Finish(const RequestPtr& req, AdResult r) {
    Later([=] {
        trace::Emit(
            "ad",
            {{"action", "finish"}, {"placement", req->placement}, {"result", Ads::ResultName(r)}});
        ToRequester(req, "result", [&](AdListener* l) { l->OnAdFinish(req->placement, r); });
    });
}

void Forget(AdListener* l) {
    for (auto& w : A().open)
        if (auto r = w.lock(); r && r->listener == l) r->forgotten = true;
}

void AdsFrame::AfterFrame() {
    auto& a = A();
    if (!a.screen) return;
    a.screen->Tick(Time::unscaledDeltaTime());
    if (!a.screen->Done()) return;
    AdResult r = a.screen->Result();
    if (a.forced == AdOutcome::Skipped) r = AdResult::Skipped;
    if (a.forced == AdOutcome::Finished) r = AdResult::Finished;
    if (a.forced == AdOutcome::Failed) r = AdResult::Failed;
    Finish(a.screenRequest, r);
    a.screen.reset();
    a.screenRequest.reset();
    systems::Remove(&a.frame);
}

}  // namespace

AdListener::~AdListener() {
    Forget(this);
    Ads::RemoveListener(this);
}

bool Ads::IsSupported() {
    return true;
}
bool Ads::IsInitialized() {
    return A().initialized;
}

void Ads::Initialize(const std::string& gameId, bool testMode) {
    auto& a = A();
    if (a.initialized) return;
    a.initialized = true;
    // The account id is configuration, not something for the logs.
    trace::Emit("ad",
                {{"action", "initialize"}, {"testMode", testMode}, {"hasGameId", !gameId.empty()}});
    if (a.forced == AdOutcome::Unavailable) return;
    std::uint64_t gen = a.generation;
    AsyncQueue::Post(
        [gen] {
            auto& s = A();
            if (s.generation != gen || s.forced == AdOutcome::Unavailable) return;
            s.ready = true;
            trace::Emit("ad", {{"action", "ready"}});
            auto listeners = s.listeners;
            for (const auto& p : s.placements)
                for (auto* l : listeners)
                    if (Registered(l)) l->OnAdReady(p);
        },
        kReadyFrames);
}

bool Ads::IsReady(const std::string& placementId) {
    auto& a = A();
    if (placementId.empty()) return false;
    a.placements.insert(placementId);
    return a.initialized && a.ready && a.forced != AdOutcome::Unavailable;
}

void Ads::Show(const std::string& placementId) {
    auto& a = A();
    // The requester is the listener added last before Show: every offer removes and re-adds
    // itself right before it shows, so an older listener still registered is never taken for it.
    RequestPtr req = NewRequest(a.listeners.empty() ? nullptr : a.listeners.back(), placementId);
    trace::Emit("ad", {{"action", "show"}, {"placement", placementId}});
    if (!IsReady(placementId)) {
        ShowError(req, "placement \"" + placementId + "\" is not ready");
        return;
    }
    if (a.screen) {
        ShowError(req, "another advertisement is showing");
        return;
    }
    if (a.forced == AdOutcome::Failed) {
        Finish(req, AdResult::Failed);
        return;
    }
    a.screen = std::make_unique<AdScreen>(
        placementId, a.forced == AdOutcome::Natural ? AdScreen::kSeconds : kForcedSeconds);
    a.screenRequest = req;
    systems::Add(&a.frame);
    Later([=] {
        trace::Emit("ad", {{"action", "start"}, {"placement", placementId}});
        ToRequester(req, "start", [&](AdListener* l) { l->OnAdStart(placementId); });
    });
}

void Ads::AddListener(AdListener* l) {
    if (!l || Registered(l)) return;
    A().listeners.push_back(l);
}

void Ads::RemoveListener(AdListener* l) {
    auto& a = A();
    std::erase(a.listeners, l);
}

bool Ads::IsListening(const AdListener* l) {
    return Registered(const_cast<AdListener*>(l));
}

void Ads::ForceOutcome(AdOutcome outcome) {
    auto& a = A();
    a.forced = outcome;
    if (outcome == AdOutcome::Unavailable) a.ready = false;
}

bool Ads::ParseOutcome(const std::string& text, AdOutcome& out) {
    static const std::pair<const char*, AdOutcome> names[] = {
        {"natural", AdOutcome::Natural},
        {"finished", AdOutcome::Finished},
        {"skipped", AdOutcome::Skipped},
        {"failed", AdOutcome::Failed},
        {"unavailable", AdOutcome::Unavailable}};
    for (const auto& [n, o] : names) {
        if (text == n) {
            out = o;
            return true;
        }
    }
    return false;
}

const char* Ads::ResultName(AdResult r) {
    switch (r) {
        case AdResult::Finished:
            return "Finished";
        case AdResult::Skipped:
            return "Skipped";
        default:
            return "Failed";
    }
}

AdScreen* Ads::ActiveScreen() {
    return A().screen.get();
}

void Ads::Reset() {
    auto& a = A();
    systems::Remove(&a.frame);
    a.initialized = a.ready = false;
    a.forced = AdOutcome::Natural;
    a.listeners.clear();
    a.placements.clear();
    a.screen.reset();
    a.screenRequest.reset();
    a.open.clear();
    ++a.generation;
}

}  // namespace sb

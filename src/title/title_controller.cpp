/*
 * Runs the title as a set of waits that meet in a few flags. Start begins the loading ticks, the
 * version request and, on a first launch, the opening; Update polls until loading is done. A later
 * launch then runs LoadMapScene. A first launch goes from EndOpAnimation through GoOnAfterOpening
 * and OnTransitionBlack to LoadGameSceneFirst, holding at the first step for the tables and at the
 * last for the version answer. isNeedUpdate stops both paths before their scene is loaded, and
 * both end in ActivateOrTellOf.
 */
#include "title/title_controller.h"

#include "audio/sound_manager.h"
#include "platform/cloud/cloud.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/render/camera.h"
#include "platform/scene/settings.h"
#include "platform/scene/world.h"
#include "platform/system/system_info.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "state/game_manager.h"
#include "title/op_animation_controller.h"
#include "title/op_animation_kx_subtitle.h"
#include "title/version_number.h"
#include "title/window_update_controller.h"
#include "widgets/camera_controller.h"
#include "widgets/simple_animation.h"
#include "widgets/transition_black_controller.h"

namespace game {

namespace {
// Pairs of settings key and default object name. Configure and Awake both walk this table, so a
// new object needs its entry here before Named can map its key.
const std::pair<const char*, const char*> kNames[] = {
    {"transition", "Transition"},
    {"loading", "Loading"},
    {"opAnimation", "OpAnimation"},
    {"runAnimation", "runAnimation"},
    {"ui", "Ui"},
    {"blackAlpha", "BlackAlpha"},
    {"windowUpdate", "WindowUpdate"},
    {"windowError", "WindowError"},
};

// Emits a "title" trace event whose first field is the step; extra fields follow in the order
// given.
void Step(const char* step, std::initializer_list<sb::TraceField> more = {}) {
    std::vector<sb::TraceField> f{{"step", step}};
    f.insert(f.end(), more.begin(), more.end());
    sb::trace::Emit("title", f);
}

// Ends the fade already running on the group before starting another, since two tweens would both
// write its alpha. SetTarget ties the new tween to the group so that the next Kill can find it. A
// null group is ignored.
void FadeGroup(sb::CanvasGroup* g, float from, float to, float duration) {
    if (!g) return;
    sb::tween::Kill(g);
    g->SetAlpha(from);
    sb::tween::Float([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration)
        ->SetTarget(g);
}

// A window pops up: it fades in and grows from half size with an overshoot.
void PopWindow(sb::CanvasGroup* w) {
    if (!w) return;
    sb::GameObject* o = w->gameObject();
    o->SetActive(true);
    FadeGroup(w, 0, 1, 0.3f);
    o->transform().localScale = {0.5f, 0.5f, 1};
    // The growth takes 0.5 seconds and the fade 0.3, so the window is fully opaque before it
    // settles at full size.
    sb::tween::Scale(o, 1.0f, 0.5f)->SetEase(sb::Ease::OutBack);
}

sb::CanvasGroup* GroupOn(sb::GameObject* o) {
    return o ? o->GetComponent<sb::CanvasGroup>() : nullptr;
}
}  // namespace

void TitleController::Configure(const sb::Settings& s) {
    for (auto [key, def] : kNames) names_[key] = s.String(key, def);
    behindOpening_ = s.Strings("behindOpening");
}

// Looks an object up by settings key, not by object name; a key without an entry is used as the
// name itself. A missing object is logged and returned as null, so callers must test the result.
sb::GameObject* TitleController::Named(const std::string& key) const {
    auto it = names_.find(key);
    std::string n = it != names_.end() ? it->second : key;
    sb::GameObject* o = nullptr;
    if (sb::Scene* sc = gameObject()->scene()) o = sc->FindDeep(n);
    if (!o) sb::log::Error("TitleController: the scene has no object '" + n + "'");
    return o;
}

void TitleController::Awake() {
    GameManager::UseSavedLanguageUntilLoaded();
    // Fills in the defaults for keys Configure did not set, so the lookups below also work on a
    // component that was never configured.
    for (auto [key, def] : kNames)
        if (!names_.count(key)) names_[key] = def;
    sb::GameObject* o = nullptr;
    if ((o = Named("transition")))
        transitionBlackController = o->GetComponent<TransitionBlackController>();
    if ((o = Named("loading"))) loadingAnimation = o->GetComponent<SimpleAnimation>();
    if ((o = Named("opAnimation"))) opAnimation = o->GetComponent<OpAnimationController>();
    runAnimation = Named("runAnimation");
    if ((o = Named("ui"))) opAnimationKXSubtitle = o->GetComponent<OpAnimationKXSubtitle>();
    BlackAlpha = GroupOn(Named("blackAlpha"));
    if ((o = Named("windowUpdate"))) windowUpdate = o->GetComponent<WindowUpdateController>();
    windowError = GroupOn(Named("windowError"));
    if (!transitionBlackController || !loadingAnimation || !opAnimation || !runAnimation ||
        !opAnimationKXSubtitle || !BlackAlpha || !windowUpdate || !windowError)
        sb::log::Error("TitleController: an object of the title lacks its component");

    // These objects are hidden only after their components have been looked up; later steps
    // activate them through the pointers kept here.
    if (runAnimation) runAnimation->SetActive(false);
    if (BlackAlpha) BlackAlpha->gameObject()->SetActive(false);
    if (windowUpdate) windowUpdate->gameObject()->SetActive(false);
    if (windowError) windowError->gameObject()->SetActive(false);
    count = 0;
}

void TitleController::Start() {
    if (sb::GameObject* ui = Named("ui")) {
        auto* scaler = ui->GetComponent<sb::CanvasScaler>();
        sb::Camera* cam = sb::Camera::Main();
        auto* cc = cam ? cam->gameObject()->GetComponent<CameraController>() : nullptr;
        // A tablet gets 1 and everything else 0, including a scene without a main camera or
        // without a CameraController on it.
        if (scaler) scaler->SetMatchWidthOrHeight(cc && cc->isTablet ? 1.0f : 0.0f);
    }

    LoadingCount();

    GameManager* gm = GameManager::Instance();
    // Without a GameManager this counts as a later launch, so no opening is played.
    firstLaunch_ = gm && gm->FirstPlay() == 0;
    if (!firstLaunch_) {
        isShowOpKX = false;
        if (opAnimation) opAnimation->gameObject()->SetActive(false);
        if (transitionBlackController) transitionBlackController->OutTransition();
    } else {
        // Both objects stay off during the opening. GoOnAfterOpening turns the transition back on
        // and OnTransitionBlack the loading picture.
        if (transitionBlackController) transitionBlackController->gameObject()->SetActive(false);
        if (loadingAnimation) loadingAnimation->gameObject()->SetActive(false);
        // A first launch never comes back to the title from the opening's last picture.
        for (const std::string& n : behindOpening_)
            if (sb::GameObject* o = gameObject()->scene()->FindDeep(n)) o->SetActive(false);
        PlayOpAnimation();
    }
    CheckVersion();
}

// Polled rather than signalled. A manager that does not exist yet counts as not loaded, so it may
// be called at any time.
bool TitleController::IsLoadingDone() {
    auto* sm = SoundManager::Instance();
    auto* gm = GameManager::Instance();
    return sm && gm && sm->isLoadedBgm && sm->isLoadedSe && gm->isBatMasterDataLoaded &&
           gm->isEnemyMasterDataLoaded && gm->isMissionMasterDataLoaded &&
           gm->isSweatMasterDataLoaded && gm->isMissionMasterDataParallelLoaded;
}

// Calls itself again after a second until Update sets isLoadedAssets. Start makes the first call
// at once, so tick 20 (kErrorTick) comes about 19 seconds later and opens the error window. The
// ticks and the wait go on behind that window, so a slow load can still finish.
void TitleController::LoadingCount() {
    ++count;
    Step("tick", {{"count", count}});
    if (count == kErrorTick) OpenWindowError();
    if (!isLoadedAssets) Invoke([this] { LoadingCount(); }, 1.0f);
}

// The device language picks the opening: the five cases below get the plain one, the rest the
// subtitled one. The plain one can end through either of two events, so both lead to
// EndOpAnimation. isShowOpKX remembers the choice for the skip button, for unsubscribing and for
// stopping the animation.
void TitleController::PlayOpAnimation() {
    OpAnimationKXSubtitle* sub = opAnimationKXSubtitle;
    if (!sub || !opAnimation) return;
    switch (sb::SystemInfo::Language()) {
        case sb::SystemLanguage::Japanese:
        case sb::SystemLanguage::Korean:
        case sb::SystemLanguage::Chinese:
        case sb::SystemLanguage::ChineseSimplified:
        case sb::SystemLanguage::ChineseTraditional:
            Step("opening", {{"variant", "plain"}});
            opEndId_ = opAnimation->myEvent.Add(this, [this] { EndOpAnimation(); });
            sub->EventOnEndOpKX.Add(this, [this] { EndOpAnimation(); });
            sub->NotEnShowLoading();
            isShowOpKX = false;
            break;
        default:
            Step("opening", {{"variant", "subtitled"}});
            sub->SetOpAnimation(opAnimation);
            // Subscribed before the opening is shown, so that its end cannot be missed.
            sub->EventOnEndOpKX.Add(this, [this] { EndOpAnimation(); });
            sub->ShowOpAnimation();
            isShowOpKX = true;
            break;
    }
}

void TitleController::Update() {
    // A later launch goes home only once the version answer is known: a required update
    // holds the game at the title.
    if (!isLoadedAssets && !isNeedUpdate && IsLoadingDone() && (firstLaunch_ || isVersionKnown)) {
        // Set before anything is started, so this block runs once and the ticks of LoadingCount
        // stop.
        isLoadedAssets = true;
        Step("loaded");
        if (!firstLaunch_) {
            StartRoutine(LoadMapScene());
        } else if (!opEnded_ && opAnimationKXSubtitle) {
            if (isShowOpKX)
                opAnimationKXSubtitle->ShowSkipButton();
            else
                opAnimationKXSubtitle->NotEnShowSkipButton();
        }
    }
    // An opening that ended before loading was done holds on its last picture until now.
    if (opEnded_ && !wentOn_ && IsLoadingDone()) GoOnAfterOpening();
}

// Call it only once IsLoadingDone is true, as both callers do. The save is loaded first because
// the volumes are taken from the record it fills; a stored 0 passes true to the sound manager.
void TitleController::LoadSavedState() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SaveDataLoad();
    if (SoundManager* sm = SoundManager::Instance(); sm && gm->gameData) {
        sm->ChangeBgmVolume(gm->gameData->bgm == 0);
        sm->ChangeSeVolume(gm->gameData->se == 0);
    }
}

sb::Routine TitleController::LoadMapScene() {
    LoadSavedState();
    Step("load_scene", {{"name", "MapScene"}});
    std::shared_ptr<sb::SceneLoad> load = sb::World::LoadSceneAsync("MapScene");
    // Holds the finished scene back so that it cannot replace the title before the transition has
    // played. The two waits add up to one second, and ActivateOrTellOf then lets the scene in.
    if (load) load->allowSceneActivation = false;
    if (loadingAnimation) loadingAnimation->PlayAnimation("loopEnd");
    co_await sb::WaitForSeconds{0.2f};
    if (transitionBlackController) transitionBlackController->InTransition();
    co_await sb::WaitForSeconds{0.8f};
    co_await ActivateOrTellOf(load);
}

// A scene that cannot load leaves the title on screen: it opens the error window rather than
// waiting for it forever.
sb::Routine TitleController::ActivateOrTellOf(std::shared_ptr<sb::SceneLoad> load) {
    // The load is taken by value, so this routine shares ownership of it across the frames it
    // waits. A null load skips the wait and goes straight to the error below.
    if (load) {
        load->allowSceneActivation = true;
        while (!load->isDone && !load->failed) co_await sb::NextFrame{};
    }
    if (!load || load->failed) {
        sb::log::Error("[TitleController] the scene " + (load ? load->name : std::string("?")) +
                       " could not be loaded");
        OpenWindowError();
    }
}

// Both subscriptions are dropped first, so that the end of an opening is handled once. Only the
// plain opening subscribed to myEvent, hence the test of isShowOpKX.
void TitleController::EndOpAnimation() {
    if (!isShowOpKX && opAnimation) opAnimation->myEvent.Remove(opEndId_);
    if (opAnimationKXSubtitle) opAnimationKXSubtitle->EventOnEndOpKX.Clear();
    Step("opening_end");
    // The saved state needs the mission tables and the first match the bat and enemy tables,
    // so a slow load holds here rather than going on without them.
    if (IsLoadingDone())
        GoOnAfterOpening();
    else
        opEnded_ = true;
}

void TitleController::GoOnAfterOpening() {
    // Set first, because Update tests it every frame and would otherwise start the transition
    // again when opEnded_ is set.
    wentOn_ = true;
    LoadSavedState();
    if (!transitionBlackController) return;
    transitionBlackController->gameObject()->SetActive(true);
    // The subscription is in place before InTransition starts, and OnTransitionBlack removes it by
    // this id so that a later transition does not run that step again.
    transitionId_ = transitionBlackController->myEvent.Add(this, [this] { OnTransitionBlack(); });
    transitionBlackController->InTransition();
}

// Runs behind the black screen: swaps the opening for the running picture, which slides from x 240
// to the centre in two seconds, and fades the loading picture in. After that it starts the first
// match or leaves it to OnVersionKnown.
void TitleController::OnTransitionBlack() {
    if (transitionBlackController) transitionBlackController->myEvent.Remove(transitionId_);
    if (runAnimation) {
        runAnimation->transform().localPosition = {240, 0, 0};
        runAnimation->SetActive(true);
        sb::tween::LocalMove(runAnimation, {0, 0, 0}, 2.0f)->SetEase(sb::Ease::Linear);
    }
    if (!isShowOpKX && opAnimation) opAnimation->StopAnimation();
    if (loadingAnimation) {
        loadingAnimation->gameObject()->SetActive(true);
        FadeGroup(GroupOn(loadingAnimation->gameObject()), 0, 1, 0.5f);
    }
    // The error window only tells of a slow load; once everything is in, the game goes on,
    // unless the version answer, still to come, asks for an update.
    if (isNeedUpdate) return;
    // With no answer yet, firstGameWaits_ hands the start over to OnVersionKnown, which comes at
    // the latest when the wait of CheckVersion runs out.
    if (isVersionKnown)
        StartRoutine(LoadGameSceneFirst());
    else
        firstGameWaits_ = true;
}

// Keeps the running picture up for at least seven seconds however fast the scene loads: two to
// slide in, about three at the centre, then two to slide out to x -240. The scene is held back
// meanwhile and let in at the end.
sb::Routine TitleController::LoadGameSceneFirst() {
    Step("load_scene", {{"name", "GameScene"}});
    std::shared_ptr<sb::SceneLoad> load = sb::World::LoadSceneAsync("GameScene");
    if (load) load->allowSceneActivation = false;
    co_await sb::WaitForSeconds{5.0f};
    if (runAnimation)
        sb::tween::LocalMove(runAnimation, {-240, 0, 0}, 2.0f)->SetEase(sb::Ease::Linear);
    if (loadingAnimation) {
        sb::CanvasGroup* g = GroupOn(loadingAnimation->gameObject());
        // Starts from the present alpha, so a group that is not fully opaque does not jump before
        // fading.
        if (g) FadeGroup(g, g->alpha(), 0, 0.5f);
    }
    co_await sb::WaitForSeconds{2.0f};
    co_await ActivateOrTellOf(load);
}

void TitleController::OpenWindowError() {
    // Both the slow-load tick and a failed scene load can come here; the flag keeps the window
    // from popping up twice.
    if (errorShown_) return;
    errorShown_ = true;
    Step("error_window");
    if (BlackAlpha) {
        BlackAlpha->gameObject()->SetActive(true);
        FadeGroup(BlackAlpha, 0, 1, 0.5f);
    }
    PopWindow(windowError);
}

// Starts the request and a timer of kVersionWait seconds; whichever comes first makes the version
// known. An answer that arrives after the timer is still read and can still open the update
// window.
void TitleController::CheckVersion() {
    sb::Weak<TitleController> self(this);
    sb::Cloud::Fetch(
        "AppVersion", SKYBAT_VERSION_RECORD_ID,
        [self](const sb::CloudStatus& st, const sb::CloudObject& rec) {
            // The answer may arrive after the title has gone, so the callback holds a weak
            // reference and stops when it is empty.
            TitleController* t = self.get();
            if (!t) return;
            if (!st.ok()) {
                // No network or no record: the game goes on as usual.
                if (st.error == "not found")
                    sb::log::Info("version check: no version record, no update needed");
                else
                    sb::log::Info("version check skipped (" + st.error + "); the game goes on");
                t->isNeedUpdate = false;
                t->OnVersionKnown();
                return;
            }
            // The field may be text or a whole number: 2 is turned into "2". A record without it
            // leaves the text empty, which OnVersionRecord ignores as not a version.
            auto it = rec.Fields().find("versionNum");
            std::string required;
            if (it != rec.Fields().end()) {
                if (auto* s = std::get_if<std::string>(&it->second))
                    required = *s;
                else
                    required = std::to_string(std::get<std::int64_t>(it->second));
            }
            // The record is judged before the version is marked known. In the other order
            // OnVersionKnown would see isNeedUpdate still false and could start the waiting match
            // despite a required update.
            t->OnVersionRecord(required);
            t->OnVersionKnown();
        });
    Invoke(
        [this] {
            if (isVersionKnown) return;
            sb::log::Info("version check: no answer yet; the game goes on");
            OnVersionKnown();
        },
        kVersionWait);
}

void TitleController::OnVersionKnown() {
    // The answer and the timer both end up here; the first call counts and the later one does
    // nothing, so the match is not started twice.
    if (isVersionKnown) return;
    isVersionKnown = true;
    if (firstGameWaits_ && !isNeedUpdate) {
        firstGameWaits_ = false;
        StartRoutine(LoadGameSceneFirst());
    }
}

void TitleController::OnVersionRecord(const std::string& required) {
    std::string installed = sb::SystemInfo::AppVersion();
    if (!VersionNumber::Parse(required)) {
        sb::log::Warn("version check: the record's versionNum '" + required +
                      "' is not a version; ignored");
        isNeedUpdate = false;
        return;
    }
    // Installed "1.9" against required "1.10" gives true and opens the window; "1.10" against
    // "1.10.0" gives false.
    isNeedUpdate = VersionNumber::NeedsUpdate(installed, required);
    Step("version", {{"installed", installed}, {"required", required}, {"update", isNeedUpdate}});
    if (isNeedUpdate) ShowWindowUpdate();
}

void TitleController::ShowWindowUpdate() {
    Step("update_window");
    if (BlackAlpha) {
        BlackAlpha->gameObject()->SetActive(true);
        FadeGroup(BlackAlpha, 0, 1, 0.5f);
    }
    if (!windowUpdate) return;
    windowUpdate->gameObject()->SetActive(true);
    // Drops the subscription of an earlier showing, so that one press does not call UpdateApp
    // twice.
    windowUpdate->EventUpdate.Remove(updateId_);
    updateId_ = windowUpdate->EventUpdate.Add(this, [this] { UpdateApp(); });
    windowUpdate->Show();
    PopWindow(GroupOn(windowUpdate->gameObject()));
}

void TitleController::UpdateApp() {
    if (windowUpdate) windowUpdate->EventUpdate.Remove(updateId_);
    if (GameManager* gm = GameManager::Instance()) gm->OpenAppUrl();
}

}  // namespace game

/*
 * Runs what the two maps have in common, with the subclass supplying the nodes and their
 * positions. Configure finds the scroll view first, because FindNodes looks the nodes up in its
 * content. After that, taps go through Pick, while an unlock runs as a chain: glide to the node,
 * its clip, glide back, openAnimationEvent. isAnimating is set for the whole chain, and AcceptTap
 * refuses taps meanwhile, so no tap can replace the tween that carries the chain on.
 */
#include "home/screens/map_scroll_base.h"

#include "audio/sound_manager.h"
#include "home/screens/map_stage_controller.h"
#include "platform/core/log.h"
#include "platform/time/time.h"
#include "platform/ui/scroll_view.h"

namespace game {

void MapScrollBase::Configure(const sb::Settings&) {
    scrollView = gameObject()->GetComponent<sb::ScrollView>();
    if (!scrollView) sb::log::Error("[MapScroll] '" + name() + "' has no ScrollView");
}

// The nodes sit under the scroll view's content, which its own settings name.
void MapScrollBase::OnSubtreeConfigured() {
    FindNodes();
}

// A missing node is logged and returned as null; DrawNode, Pick and RunOpenSequence all accept
// null nodes.
MapStageController* MapScrollBase::FindNode(const char* nodeName) {
    sb::GameObject* content = scrollView ? scrollView->content() : nullptr;
    sb::GameObject* o = content ? content->Find(nodeName) : nullptr;
    auto* node = o ? o->GetComponent<MapStageController>() : nullptr;
    if (!node) sb::log::Error("[MapScroll] '" + name() + "' has no node '" + nodeName + "'");
    return node;
}

float MapScrollBase::viewPosition() const {
    return scrollView ? scrollView->normalizedPosition() : 0;
}

void MapScrollBase::DrawNode(MapStageController* node, int value, bool selected,
                             std::function<void()> onTap) {
    if (!node) return;
    // 9 is the value of a locked stage. An open node needs SetDisable(false) first, since
    // SetStageObj does nothing while the node is disabled.
    if (value == 9) {
        node->SetDisable(true);
    } else {
        node->SetDisable(false);
        node->SetStageObj(selected);
    }
    // Drawing again must not stack callbacks. A locked node gets its callback too, so it can be
    // tapped after its unlock clip without another draw.
    node->myEvent.Clear();
    node->myEvent.Add(this, std::move(onTap));
}

void MapScrollBase::SetViewAt(float pos) {
    if (scrollView) scrollView->SetNormalizedPosition(pos);
}

void MapScrollBase::GlideTo(float pos, float delay) {
    // A new glide takes over from wherever the last one stands.
    if (currentTween) currentTween->Kill();
    if (!scrollView) return;
    sb::ScrollView* sv = scrollView;
    sv->StopMovement();
    currentTween =
        sb::tween::Float([sv] { return sv->normalizedPosition(); },
                         [sv](float v) { sv->SetNormalizedPosition(v); }, pos, kScrollTime);
    currentTween->SetEase(sb::Ease::OutQuart).SetDelay(delay).SetTarget(this);
}

void MapScrollBase::Pick(const std::vector<MapStageController*>& nodes, MapStageController* chosen,
                         float pos, sb::Event& tell) {
    // The callers store the selected number before this, so listeners of `tell` find number and
    // highlight up to date.
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(SoundData::SE_UI_MAP_SELECT, 0);
    if (chosen) chosen->SetStageObj(true);
    for (MapStageController* n : nodes)
        if (n && n != chosen) n->SetStageObj(false);
    GlideTo(pos);
    tell.Invoke();
}

void MapScrollBase::RunOpenSequence(int stageNum, float openPos, MapStageController* node,
                                    MapStageController* companion, float backPos) {
    isAnimating = true;
    openNum = stageNum;
    backPos_ = backPos;
    GlideTo(openPos, kOpenDelay);
    // Without a scroll view GlideTo makes no tween, so nothing would ever call back: end at once
    // to release the map.
    if (!currentTween) return EndOpenSequence();
    // The clip starts 1.5 seconds later (0.75 delay, 0.75 glide), and a node may be gone by then,
    // hence weak references.
    sb::Weak<MapStageController> n(node), c(companion);
    currentTween->OnComplete([this, n, c] {
        MapStageController* target = n.get();
        animeMSC = target;
        // Set before the clip starts, because OnNodeOpened ignores an end reported while this is
        // false.
        waitingForNode_ = true;
        waited_ = 0;
        if (target) {
            openId_ = target->openAnimationEvent.Add(this, [this] { OnNodeOpened(); });
            target->ShowOpenAnimation();
        }
        if (MapStageController* comp = c.get()) comp->ShowOpenAnimation();
    });
}

void MapScrollBase::Update() {
    if (!waitingForNode_) return;
    // The map must not stay locked by a clip that is gone or never ends.
    waited_ += sb::Time::deltaTime();
    if (!animeMSC.get() || waited_ >= kOpenTimeout) {
        sb::log::Warn("[MapScroll] the unlock clip of stage " + std::to_string(openNum) +
                      " did not end; the map goes on");
        OnNodeOpened();
    }
}

void MapScrollBase::OnNodeOpened() {
    // Both the clip's end and the timeout in Update lead here; the first one counts and the later
    // one is dropped.
    if (!waitingForNode_) return;
    waitingForNode_ = false;
    if (MapStageController* n = animeMSC.get()) n->openAnimationEvent.Remove(openId_);
    openId_ = 0;
    GlideTo(backPos_);
    if (!currentTween) return EndOpenSequence();
    currentTween->OnComplete([this] { EndOpenSequence(); });
}

void MapScrollBase::EndOpenSequence() {
    // Cleared before the event, so a listener already finds the map accepting taps.
    isAnimating = false;
    animeMSC.reset();
    openAnimationEvent.Invoke();
}

}  // namespace game

/*
 * Shows a stage's background picture and, where the camera sees past its edges, a margin sprite.
 * SetBg and SetBgParallel pick both names by stage number from two separate sets of settings, and
 * Put applies them. LateUpdate then checks each frame whether the margin is in view; marginSprite_
 * remembers its name while the renderer is empty.
 */
#include "match/background_controller.h"

#include "match/numbered_settings.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/bind.h"

namespace game {

void BackgroundController::Configure(const sb::Settings& s) {
    ReadNumbered(s, "BG", bg_, Named::Sprite);
    ReadNumbered(s, "pBG", pbg_, Named::Sprite);
    ReadNumbered(s, "BGMargin", margin_, Named::Sprite);
    ReadNumbered(s, "pBGMargin", pmargin_, Named::Sprite);
    marginRenderer_ = sb::Bind<sb::SpriteRenderer>(this, "Margin");
    picture_ = gameObject()->GetComponent<sb::SpriteRenderer>();
}

void BackgroundController::OnSubtreeConfigured() {
    // The scene's own margin stands until a stage picks one; LateUpdate shows it when seen.
    if (!marginRenderer_) return;
    marginSprite_ = marginRenderer_->sprite();
    if (!MarginSeen()) marginRenderer_->SetSprite("");
}

void BackgroundController::LateUpdate() {
    ShowMargin();
}

void BackgroundController::ShowMargin() {
    if (!marginRenderer_) return;
    // A named empty string lets want refer to either choice without building a string each frame.
    static const std::string kNone;
    const std::string& want = MarginSeen() ? marginSprite_ : kNone;
    if (marginRenderer_->sprite() == want) return;
    // Kept as a copy, because the name is still needed after SetSprite has replaced it in the
    // renderer.
    const std::string old = marginRenderer_->sprite();
    marginRenderer_->SetSprite(want);
    sb::SpriteCache::Drop(old);
}

bool BackgroundController::MarginSeen() const {
    sb::Camera* cam = sb::Camera::Main();
    // Without a camera or a fully opaque picture nothing proves the view is covered, so the margin
    // counts as seen.
    if (!cam || !picture_ || picture_->sprite().empty() || picture_->alpha() < 1) return true;
    const sb::Rect px = cam->pixelRect();
    const sb::Vec3 lo = cam->ScreenToWorld({px.x, px.y, 0});
    const sb::Vec3 hi = cam->ScreenToWorld({px.xMax(), px.yMax(), 0});
    const sb::Rect pic = picture_->WorldBounds();
    // A hundredth of a unit is well under a pixel at any scale a screen has.
    constexpr float e = 0.01f;
    // With a picture from x -5 to 5, a view starting at -5.005 still counts as covered, but one
    // starting at -5.02 shows the margin.
    return lo.x < pic.x - e || lo.y < pic.y - e || hi.x > pic.xMax() + e || hi.y > pic.yMax() + e;
}

void BackgroundController::Put(const std::string& sprite, const std::string& margin) {
    // An empty name leaves the current margin in place, and likewise the picture below.
    if (!margin.empty()) marginSprite_ = margin;
    if (!sprite.empty() && !picture_) {
        sb::log::Error("[BackgroundController] '" + name() + "' has no SpriteRenderer");
    } else if (!sprite.empty()) {
        // When the same picture is set again, the drop is skipped, since the renderer is still
        // using those pixels.
        const std::string old = picture_->sprite();
        picture_->SetSprite(sprite);
        // The stage's picture changes once a match: the last one's pixels go first.
        if (old != sprite) sb::SpriteCache::Drop(old);
    }
    // Run at once, so the margin fits the new picture without waiting for LateUpdate.
    ShowMargin();
}

void BackgroundController::SetBg(int stageNum) {
    bgList.assign(bg_.begin(), bg_.end());
    const std::vector<std::string> margins(margin_.begin(), margin_.end());
    Put(PickNumbered(bgList, stageNum, "BackgroundController"),
        PickNumbered(margins, stageNum, "BackgroundController"));
}

void BackgroundController::SetBgParallel(int stageNum) {
    pbgList.assign(pbg_.begin(), pbg_.end());
    const std::vector<std::string> margins(pmargin_.begin(), pmargin_.end());
    Put(PickNumbered(pbgList, stageNum, "BackgroundController"),
        PickNumbered(margins, stageNum, "BackgroundController"));
}

}  // namespace game

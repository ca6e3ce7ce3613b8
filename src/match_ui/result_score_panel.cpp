/*
 * Runs the shared ending of the score panels as a chain in which each step starts the next: coin
 * count, balloon in, balloon out, Home button, click. Configure finds the children, and
 * OnSubtreeConfigured hides the button and balloon and parks the boards, so both must run before
 * ShowCoinTail. Where the balloon or a canvas group is missing, the chain skips that animation and
 * still goes on to the Home button.
 */
#include "match_ui/result_score_panel.h"

#include "audio/sound_data.h"
#include "match_ui/coin_board_controller.h"
#include "match_ui/result_se.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr float kBalloonDrop = 10;
constexpr float kBalloonLift = 5;
}  // namespace

void ResultScorePanel::Configure(const sb::Settings&) {
    coinBoardController = ChildComponent<CoinBoardController>("CoinBoard");
    ButtonHome = ChildComponent<sb::Button>("ButtonHome");
    FukidashiX3Coin = ChildComponent<sb::Image>("FukidashiX3Coin");
    if (ButtonHome) homeGroup_ = ButtonHome->gameObject()->GetComponent<sb::CanvasGroup>();
    if (FukidashiX3Coin)
        balloonGroup_ = FukidashiX3Coin->gameObject()->GetComponent<sb::CanvasGroup>();
    // A missing child is logged but does not stop the setup; the later steps test the pointers.
    if (!coinBoardController || !ButtonHome || !FukidashiX3Coin || !homeGroup_ || !balloonGroup_)
        sb::log::Error("[ResultScorePanel] '" + name() +
                       "' needs CoinBoard, ButtonHome and FukidashiX3Coin with canvas groups");
    BindHead();
}

void ResultScorePanel::OnSubtreeConfigured() {
    if (ButtonHome) ButtonHome->gameObject()->SetActive(false);
    if (FukidashiX3Coin) {
        // Taken before any tween moves the balloon, since both of its moves are measured from this
        // place.
        balloonPos_ = FukidashiX3Coin->transform().localPosition;
        FukidashiX3Coin->gameObject()->SetActive(false);
    }
    ParkHead();
}

sb::GameObject* ResultScorePanel::Child(const char* childName) const {
    sb::GameObject* o = gameObject()->FindDeep(childName);
    if (!o) sb::log::Error("[ResultScorePanel] '" + name() + "' has no '" + childName + "'");
    return o;
}

void ResultScorePanel::SetLocalX(sb::GameObject* o, float x) {
    if (o) o->transform().localPosition.x = x;
}

// Returns null for a null object, so a caller that chains OnComplete must test the object first.
// Only x changes; y and z keep their values from the time of the call.
sb::TweenRef ResultScorePanel::SlideX(sb::GameObject* o, float x, float delay) {
    if (!o) return nullptr;
    sb::Vec3 to = o->transform().localPosition;
    to.x = x;
    auto t = sb::tween::LocalMove(o, to, kSlide);
    t->SetDelay(delay);
    return t;
}

void ResultScorePanel::ShowCoinTail(int coins) {
    // PlayAdCoinPlus later starts its count from this value.
    coins_ = coins;
    if (!coinBoardController) return;
    StartBoard(
        coinBoardController, [coins](CoinBoardController& b) { b.ShowCoin(coins, 0); },
        [this] { OnSetCoin(); });
}

void ResultScorePanel::PlayAdCoinPlus(int plusCoinNum) {
    if (coinBoardController) coinBoardController->ShowCoin(plusCoinNum, coins_);
}

// Reached only as the coin board's listener, because ShowCoinTail returns early without a board,
// so coinBoardController is set here.
void ResultScorePanel::OnSetCoin() {
    // The tripled count later raises the board's event to nobody.
    coinBoardController->myEvent.Clear();
    PlayResultSe(SoundData::SE_UI_RESULT_COIN_DECIDE);
    if (!FukidashiX3Coin || !balloonGroup_) {
        OnShowX3Coin();
        return;
    }
    sb::GameObject* balloon = FukidashiX3Coin->gameObject();
    balloon->SetActive(true);
    balloonGroup_->SetAlpha(0);
    sb::ui::Fade(balloonGroup_, 1, 0.25f)->SetDelay(0.15f);
    balloon->transform().localPosition = balloonPos_ - sb::Vec3{0, kBalloonDrop, 0};
    // The fade ends at 0.4 and this rise at 0.55, so the next step waits for the rise.
    sb::tween::LocalMove(balloon, balloonPos_, 0.25f)->SetDelay(0.3f).OnComplete([this] {
        OnShowX3Coin();
    });
}

void ResultScorePanel::OnShowX3Coin() {
    // Raised even without a balloon, and before the balloon's 0.75 hold and fade-out.
    x3CoinEvent.Invoke();
    if (!FukidashiX3Coin || !balloonGroup_) {
        OnHideX3Coin();
        return;
    }
    sb::tween::LocalMove(FukidashiX3Coin->gameObject(), balloonPos_ + sb::Vec3{0, kBalloonLift, 0},
                         0.25f)
        ->SetDelay(0.75f);
    sb::ui::Fade(balloonGroup_, 0, 0.25f)->SetDelay(0.75f).OnComplete([this] { OnHideX3Coin(); });
}

void ResultScorePanel::OnHideX3Coin() {
    if (!ButtonHome) return;
    sb::GameObject* home = ButtonHome->gameObject();
    home->SetActive(true);
    // Removing the earlier handler keeps one click from calling GoHome twice when the tail is run
    // again.
    ButtonHome->onClick.Remove(homeClick_);
    homeClick_ = ButtonHome->onClick.Add(this, [this] { GoHome(); });
    SetLocalX(home, 0);
    if (!homeGroup_) {
        OnShowButtonHome();
        return;
    }
    homeGroup_->SetAlpha(0);
    sb::ui::Fade(homeGroup_, 1, 0.25f)->SetDelay(0.2f).OnComplete([this] { OnShowButtonHome(); });
}

void ResultScorePanel::OnShowButtonHome() {
    if (HasShowButtonHomeStep()) EventOnShowButtonHome.Invoke();
}

void ResultScorePanel::GoHome() {
    // Unbound before the event, so a second click cannot raise goHomeEvent again.
    ButtonHome->onClick.Remove(homeClick_);
    homeClick_ = 0;
    PlayResultSe(SoundData::SE_UI_COMMON_BUTTON_DECIDE);
    goHomeEvent.Invoke();
}

}  // namespace game

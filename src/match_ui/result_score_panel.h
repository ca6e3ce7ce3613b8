#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace sb {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace sb

namespace game {

class CoinBoardController;

// What every score panel ends with: the coin count, the triple-coin balloon and the Home
// button. The panels differ only in the boards they fill before the coins.
class ResultScorePanel : public sb::Component {
  public:
    CoinBoardController* coinBoardController = nullptr;
    sb::Button* ButtonHome = nullptr;
    sb::Image* FukidashiX3Coin = nullptr;
    sb::Event goHomeEvent;
    sb::Event x3CoinEvent;
    // Raised only by the panels that can be followed by the lose tips.
    sb::Event EventOnShowButtonHome;

    void Configure(const sb::Settings&) override;
    void OnSubtreeConfigured() override;
    // Counts the coin board from the match's coins up to the tripled coins.
    void PlayAdCoinPlus(int plusCoinNum);

  protected:
    // Finds the panel's own boards.
    virtual void BindHead() = 0;
    // Keeps their laid-out places and parks them off the panel.
    virtual void ParkHead() = 0;
    virtual bool HasShowButtonHomeStep() const { return false; }

    // The tail: counts `coins` on the coin board, then the balloon and the Home button.
    void ShowCoinTail(int coins);

    // Starts a board with `next` as the only listener of its end; with no board `next` runs.
    template <class Board, class Begin>
    void StartBoard(Board* board, Begin start, std::function<void()> next);

    sb::GameObject* Child(const char* childName) const;
    template <class T>
    T* ChildComponent(const char* childName) const;
    static void SetLocalX(sb::GameObject* o, float x);
    static sb::TweenRef SlideX(sb::GameObject* o, float x, float delay);
    static constexpr float kSlide = 0.3f;

  private:
    void OnSetCoin();
    void OnShowX3Coin();
    void OnHideX3Coin();
    void OnShowButtonHome();
    void GoHome();

    int coins_ = 0;
    sb::Vec3 balloonPos_{};
    sb::CanvasGroup* balloonGroup_ = nullptr;
    sb::CanvasGroup* homeGroup_ = nullptr;
    sb::Event::Id homeClick_ = 0;
};

template <class Board, class Begin>
void ResultScorePanel::StartBoard(Board* board, Begin start, std::function<void()> next) {
    if (!board) {
        next();
        return;
    }
    board->myEvent.Clear();
    board->myEvent.Add(this, std::move(next));
    start(*board);
}

template <class T>
T* ResultScorePanel::ChildComponent(const char* childName) const {
    sb::GameObject* o = Child(childName);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace game

#include "home/screens/gym_fixture_driver.h"

#include "home/screens/fixture_start.h"
#include "home/screens/gym_ui_controller.h"
#include "platform/core/log.h"
#include "platform/scene/settings.h"
#include "platform/ui/button.h"
#include "state/game_manager.h"
#include "widgets/coin_view_controller.h"

namespace game {

void GymFixtureDriver::Configure(const sb::Settings& s) {
    screen_ = s.Object("screen");
    coinView_ = s.Object("coinView");
    window_ = s.Object("window");
    away_ = s.Object("away");
    leave_ = s.Object("leave");
    if (s.Has("seed")) seed_ = s.raw()["seed"];
}

sb::GameObject* GymFixtureDriver::Part(const sb::Weak<sb::GameObject>& w, const char* child) const {
    sb::GameObject* o = w.get();
    return o && child ? o->FindDeep(child) : o;
}

void GymFixtureDriver::Start() {
    if (sb::GameObject* w = window_.get()) w->SetActive(false);
    if (sb::GameObject* a = away_.get()) a->SetActive(false);
    if (sb::GameObject* s = screen_.get()) s->SetActive(false);
    StartRoutine(Open());
}

sb::Routine GymFixtureDriver::Open() {
    co_await sb::WaitUntil{FixtureStart::TablesLoaded};
    gym_ = FixtureStart::Open<GymUiController>(seed_, screen_.get());
    if (!gym_) co_return;
    auto bind = [this](sb::GameObject* b, void (GymFixtureDriver::*fn)()) {
        if (auto* button = b ? b->GetComponent<sb::Button>() : nullptr) {
            button->onClick.Clear();
            button->onClick.Add(this, [this, fn] { (this->*fn)(); });
        }
    };
    bind(Part(window_, "ButtonClose"), &GymFixtureDriver::GymCloseWindow);
    bind(Part(away_, "ButtonReturn"), &GymFixtureDriver::Return);
    bind(Part(leave_, nullptr), &GymFixtureDriver::Leave);
    ShowGym();
}

void GymFixtureDriver::ShowGym() {
    GameManager* gm = GameManager::Instance();
    if (sb::GameObject* a = away_.get()) a->SetActive(false);
    if (sb::GameObject* l = leave_.get()) l->SetActive(true);
    gym_->gameObject()->SetActive(true);
    gym_->EventOnLevelUp.Clear();
    gym_->EventOnLevelUp.Add(this, [this] { GymOnLevelUp(); });
    gym_->EventOpenWindow.Clear();
    gym_->EventOpenWindow.Add(this, [this] { GymOpenWindow(); });
    gym_->Init(*gm->gameData);
    ShowCoins();
}

void GymFixtureDriver::ShowCoins() {
    sb::GameObject* o = coinView_.get();
    if (auto* c = o ? o->GetComponent<CoinViewController>() : nullptr)
        c->SetCoin(GameManager::Instance()->gameData->coin);
}

void GymFixtureDriver::GymOnLevelUp() {
    ShowCoins();
}

void GymFixtureDriver::GymOpenWindow() {
    gym_->isDisable = true;
    if (sb::GameObject* w = window_.get()) w->SetActive(true);
}

void GymFixtureDriver::GymCloseWindow() {
    if (sb::GameObject* w = window_.get()) w->SetActive(false);
    GameManager* gm = GameManager::Instance();
    if (gm->gameData->isGymNew != 1) gym_->FitstStart(*gm->gameData);
    gym_->isDisable = false;
}

void GymFixtureDriver::Leave() {
    if (!gym_) return;
    gym_->OnHide();
    gym_->gameObject()->SetActive(false);
    if (sb::GameObject* l = leave_.get()) l->SetActive(false);
    if (sb::GameObject* a = away_.get()) a->SetActive(true);
}

void GymFixtureDriver::Return() {
    if (gym_) ShowGym();
}

}  // namespace game

/*
 * Drives the bat screen inside its scene and checks the strip's layout, the selection, the effects
 * that hold input, and the requests it raises. The tests call the controller's callbacks directly,
 * standing in for the home shell that would answer its events; the last test puts a driver
 * component in that place. A press raises a select event, and the detail changes once OnBatSelect
 * is called with the game data. While an effect plays or the disable gate is set, requests are
 * dropped, not queued.
 */
#include <algorithm>
#include <vector>

#include "common/fixture_components.h"
#include "home/screens/weapon_detail_controller.h"
#include "home/screens/weapon_scroll_controller.h"
#include "home/screens/weapon_ui_controller.h"
#include "home/screens/weapon_unit_controller.h"
#include "home_screens_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace game::test {
namespace {

// Opens the screen and keeps pointers to its controllers. OpenWith must run first in each test,
// since the pointers are null until then and selects is filled by the listener it adds.
class WeaponListTest : public HomeScreensTest {
  protected:
    void OpenWith(const Seed& seed) {
        Open("home/weapon", "WeaponUi", seed);
        ui = Comp<WeaponUiController>("WeaponUi");
        strip = Comp<WeaponScrollController>("WeaponUi/WeaponScroll");
        scroll = Comp<sb::ScrollView>("WeaponUi/WeaponScroll");
        // Added before Init, so a select event raised while opening would be recorded too. It
        // reads selectedBatNum at the moment of the event, which keeps the bats in the order they
        // were selected.
        ui->EventBatSelect.Add([this] { selects.push_back(ui->selectedBatNum); });
        ui->Init(d());
    }
    // Tiles are named by bat number, not by place in the strip: Bat13 stands seventh.
    static std::string Tile(int bat) {
        return "WeaponUi/WeaponScroll/Content/Bat" + std::to_string(bat);
    }
    // Both marks must show; a tile with one of them counts as unmarked.
    bool Marked(int bat) {
        return Shown(Tile(bat) + "/selectedArrow") && Shown(Tile(bat) + "/selectedLight");
    }
    // Lists every marked tile, so comparing with {3} also proves that no other tile kept its
    // marks.
    std::vector<int> MarkedBats() {
        std::vector<int> out;
        for (int b = 1; b <= 13; ++b)
            if (Marked(b)) out.push_back(b);
        return out;
    }
    // Raises the click event directly, with no pointer position involved, so a tile scrolled out
    // of view can be pressed too.
    void Press(int bat) { Comp<sb::Button>(Tile(bat))->onClick.Invoke(); }
    std::string DetailName() {
        for (int n = 1; n <= 13; ++n)
            if (Shown("WeaponUi/WeaponDetail/WeaponName/WeaponName" + std::to_string(n)))
                return std::to_string(n);
        return "none";
    }

    WeaponUiController* ui = nullptr;
    WeaponScrollController* strip = nullptr;
    sb::ScrollView* scroll = nullptr;
    std::vector<int> selects;
};

// Bat 1 is at level 3 and bat 2 at level 10, while the 0 in third place leaves bat 3 unowned,
// which brings up the buy button.
const Seed kOwned = {{"batList", "3,10,0,10,10,0,0,0,0,0,1,1,1"}, {"coin", 100000}};

// The strip's layout is what centres each bat at its scroll position.
TEST_F(WeaponListTest, EachScrollPositionCentresItsBatInTheStripOrder) {
    OpenWith(kOwned);
    // The position comes first in the pair, so the sort puts the bats in order from left to right.
    std::vector<std::pair<float, int>> xs;
    for (int b = 1; b <= 13; ++b) xs.emplace_back(Obj(Tile(b))->transform().localPosition.x, b);
    std::sort(xs.begin(), xs.end());
    const int order[13] = {1, 2, 3, 4, 5, 6, 13, 7, 8, 11, 9, 10, 12};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(xs[i].second, order[i]) << "place " << i + 1;
    const sb::Rect view = Comp<sb::RectTransform>("WeaponUi/WeaponScroll")->rect();
    const sb::RectLayout content =
        Comp<sb::RectTransform>("WeaponUi/WeaponScroll/Content")->Layout();
    const float left = content.toCanvas.Apply({content.local.x, 0}).x;
    for (int b = 1; b <= 13; ++b) {
        const float p = strip->posList[b - 1];
        const sb::RectLayout tile = Obj(Tile(b))->GetComponent<sb::RectTransform>()->Layout();
        // The tile's middle from the content's left edge, where the scroll is at its start.
        const float x = tile.toCanvas.Apply({tile.local.x + tile.local.w / 2, 0}).x - left;
        // A scroll position p shifts the content left by p times the width that does not fit in
        // the view. With content 2000 wide, a view of 400 and p = 0.5 the shift is 800, so a tile
        // at 1000 appears at 200, the middle of the view.
        const float centre = x - p * (content.local.w - view.w);
        EXPECT_NEAR(centre, view.w / 2, 3) << "bat " << b;
    }
}

TEST_F(WeaponListTest, OpeningScrollsAtOnceToTheLastBatAndMarksItWhenOwned) {
    OpenWith({{"batList", "3,10,0,10,10,0,0,0,0,0,1,1,1"}, {"lastBat", 13}});
    // Bat 13 stands in the seventh of thirteen places, hence a position close to one half.
    EXPECT_NEAR(scroll->normalizedPosition(), 0.4989f, 1e-4);
    EXPECT_EQ(MarkedBats(), std::vector<int>{13});
    EXPECT_EQ(DetailName(), "13");
    // A bat that is not owned never shows the marks on opening.
    sb::Prefs::DeleteAll();
    GameData g = d();
    // Index 12 is bat 13, the bat the screen opened on above.
    g.batList[12] = 0;
    ui->Init(g);
    EXPECT_TRUE(MarkedBats().empty());
}

TEST_F(WeaponListTest, ASavedBatOutsideTheTableOpensBatOne) {
    OpenWith(kOwned);
    GameData g = d();
    g.lastBat = 99;
    // Two levels and no power-ups: Init has to cope with lists shorter than the table.
    g.batList.resize(2);
    g.batEvolutionList.clear();
    ui->Init(g);
    EXPECT_EQ(DetailName(), "1");
    EXPECT_EQ(ui->selectedBatNum, 1);
    g.lastBat = 3;  // no entry in the short list: shown as not owned
    ui->Init(g);
    EXPECT_TRUE(Shown("WeaponUi/WeaponDetail/ButtonBuy"));
}

TEST_F(WeaponListTest, APressSelectsScrollsAndReportsTheBat) {
    OpenWith(kOwned);
    Press(1);  // already selected
    EXPECT_TRUE(selects.empty());
    Press(3);
    EXPECT_EQ(selects, std::vector<int>{3});
    EXPECT_EQ(MarkedBats(), std::vector<int>{3});
    // The home shell answers; the detail follows whatever it stored.
    ui->OnBatSelect(d());
    EXPECT_EQ(DetailName(), "3");
    EXPECT_TRUE(Shown("WeaponUi/WeaponDetail/ButtonBuy"));
    // This wait and the two after the next press place the length of a scroll between 0.4 s and
    // 0.8 s.
    Seconds(0.4f);
    const float midway = scroll->normalizedPosition();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, strip->posList[2]);
    // A second press replaces the running scroll from where it stands.
    Press(4);
    Seconds(0.4f);
    EXPECT_LT(scroll->normalizedPosition(), strip->posList[3]);
    Seconds(0.4f);
    EXPECT_NEAR(scroll->normalizedPosition(), strip->posList[3], 1e-3);
}

// One row per kind of change. The lambdas capture nothing, so they convert to plain function
// pointers; effect names the child object under the tile that must show.
struct ChangeCase {
    const char* what;
    void (*callback)(WeaponUiController&, const GameData&);
    const char* effect;
};

TEST_F(WeaponListTest, AChangePlaysItsTileEffectAndHoldsInputUntilItEnds) {
    const ChangeCase cases[] = {
        {"buy", [](WeaponUiController& u, const GameData& g) { u.OnBatBuy(g); },
         "lockOpenAnimation"},
        {"level-up", [](WeaponUiController& u, const GameData& g) { u.OnBatLevelUp(g); },
         "levelUpAnimation"},
        {"power-up 1", [](WeaponUiController& u, const GameData& g) { u.OnBatEvolution(g); },
         "powerUpAnimation"},
        {"power-up 2", [](WeaponUiController& u, const GameData& g) { u.OnBatEvolution2(g); },
         "powerUpAnimation"},
    };
    OpenWith(kOwned);
    int buys = 0;
    ui->EventBatBuy.Add([&] { ++buys; });
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.callback(*ui, d());
        EXPECT_TRUE(ui->isAnimating);
        EXPECT_TRUE(ui->weaponDetailController->isAnimating);
        EXPECT_TRUE(Shown(Tile(1) + "/" + c.effect));
        // Asked for mid-effect, so it must not reach the listener. The counter is not reset
        // between cases, so the single buy after the loop also shows that none of the four was
        // kept for later.
        ui->BatBuy();
        EXPECT_EQ(buys, 0);
        Seconds(1.2f);
        EXPECT_FALSE(ui->isAnimating);
        EXPECT_FALSE(ui->weaponDetailController->isAnimating);
        EXPECT_FALSE(Shown(Tile(1) + "/" + c.effect));
    }
    ui->BatBuy();
    EXPECT_EQ(buys, 1);
}

TEST_F(WeaponListTest, APressDuringAnEffectMovesOnlyTheMarks) {
    OpenWith(kOwned);
    ui->OnBatLevelUp(d());
    Press(2);
    EXPECT_TRUE(selects.empty());
    EXPECT_EQ(MarkedBats(), std::vector<int>{2});
    EXPECT_EQ(DetailName(), "1");
    Press(2);  // selected now: nothing
    Seconds(1.2f);
    EXPECT_TRUE(selects.empty());
    // The press moved the marks to bat 2, yet the selection stays on bat 1 even after the effect
    // has ended.
    EXPECT_EQ(ui->selectedBatNum, 1);
}

// Whatever becomes of the effect, the screen takes input again.
TEST_F(WeaponListTest, AnEffectThatCannotEndDoesNotLockTheScreen) {
    OpenWith(kOwned);
    ui->OnBatBuy(d());
    ui->gameObject()->SetActive(false);  // left mid-effect
    // No time passes after the deactivation, so the flag has to be cleared by leaving the screen
    // and not by a timer.
    EXPECT_FALSE(ui->isAnimating);
    EXPECT_FALSE(Shown(Tile(1) + "/lockOpenAnimation"));
    ui->gameObject()->SetActive(true);
    ui->Init(d());
    ui->OnBatLevelUp(d());
    Comp<sb::Animator>(Tile(1) + "/levelUpAnimation")->SetSpeed(0);  // frozen: no end event
    Seconds(2);
    // Still held after 2 s, so the release that follows comes from the timeout and not from the
    // effect's usual end.
    EXPECT_TRUE(ui->isAnimating);
    Seconds(WeaponUiController::kEffectTimeout);
    EXPECT_FALSE(ui->isAnimating);
    EXPECT_FALSE(ui->weaponDetailController->isAnimating);
}

TEST_F(WeaponListTest, TheDisableGateDropsEveryRequest) {
    OpenWith(kOwned);
    int events = 0;
    for (sb::Event* e :
         {&ui->EventBatBuy, &ui->EventBatLevelUp, &ui->EventBatEvolution, &ui->EventBatEvolution2})
        e->Add([&] { ++events; });
    ui->SetIsDisable(true);
    ui->BatBuy();
    ui->BatLevelUp();
    ui->BatEvolution();
    ui->BatEvolution2();
    Press(2);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(selects.empty());
    ui->SetIsDisable(false);
    // The same call now counts once: the listeners do work, and the requests dropped before are
    // not replayed.
    ui->BatEvolution2();
    EXPECT_EQ(events, 1);
}

// The stand-in shell pays what the detail offers; a level-up asked for at level 10 has no price
// and is refused rather than read past the price list.
TEST_F(HomeScreensTest, TheStandInShellRefusesALevelUpPastTheLastLevel) {
    // The scene text names a component type, so the types are registered before Open reads it.
    RegisterFixtureComponents();
    Open("home/weapon", "WeaponUi", {{"coin", 100000}, {"batList", "3,10,0,0,0,0,0,0,0,0,1,1,0"}},
         R"({"name":"Shell","components":[{"type":"WeaponFixtureDriver",)"
         R"("screen":"Canvas/WeaponUi"}]},)");
    Frames(2);
    auto* ui = Comp<WeaponUiController>("WeaponUi");
    ui->selectedBatNum = 2;
    // Raises the event itself, past the screen's own checks, so the refusal has to come from the
    // shell.
    ui->EventBatLevelUp.Invoke();
    EXPECT_EQ(d().coin, 100000);
    EXPECT_EQ(d().batList[1], 10);
    EXPECT_FALSE(ui->isAnimating);
    ui->selectedBatNum = 1;
    ui->EventBatLevelUp.Invoke();
    // The price index is the current level minus one: bat 1 goes from level 3 to 4 for
    // CRI_COST[2].
    EXPECT_EQ(d().coin, 100000 - gm->GetBatMasterDatas()[0].CRI_COST[2]);
    EXPECT_EQ(d().batList[0], 4);
}

}  // namespace
}  // namespace game::test

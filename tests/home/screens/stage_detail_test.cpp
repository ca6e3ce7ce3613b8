/*
 * Checks the stage detail panel of the map together with its challenge score and the gate to the
 * parallel stages. The tests open the map, fill the panel through one of its four setters and read
 * back the tabs, the cost and the play button. A fill binds the buttons and a press uses the
 * binding up, so another press needs another fill. The loops refill one and the same panel, so a
 * case also proves that nothing of the one before it remains.
 */
#include <string>

#include "home/screens/map_fixture.h"
#include "home/screens/mission_revenge_controller.h"
#include "home/screens/stage_detail_parallel.h"
#include "platform/ui/button.h"
#include "widgets/fukidashi_controller.h"
#include "widgets/number_controller.h"

namespace game::test {
namespace {

using StarList = StageDetailController::StarList;
const StarList kStars(4, std::vector<int>{1, 0, 1, 0});
// The cost equals the difficulty number, so a cost read back also tells which difficulty supplied
// it.
const std::vector<int> kCosts{1, 2, 3, 4};

// What each tab position shows: 'S' selected, 'O' open, 'L' locked, '-' nothing.
std::string Tabs(StageDetailController* d, bool secondSet) {
    struct Pos {
        sb::Button* button;
        sb::GameObject* locked;
        sb::GameObject* frame;
    };
    // The first position has no locked picture because its tab is open from the start; the null
    // pointer is tested before use below.
    const Pos first[] = {{d->ButtonEasy, nullptr, d->FrameEasy},
                         {d->ButtonNormal, d->ButtonNormalDisable, d->FrameNormal},
                         {d->ButtonHard, d->ButtonHardDisable, d->FrameHard},
                         {d->ButtonEx, d->ButtonExDisable, d->FrameEx}};
    // Hard and Ex appear in both sets. Here they take the first two positions, and Hell and Heaven
    // follow them.
    const Pos second[] = {{d->ButtonHard, nullptr, d->FrameHard},
                          {d->ButtonEx, d->ButtonExDisable, d->FrameEx},
                          {d->ButtonHell, d->ButtonHellDisable, d->FrameHell},
                          {d->ButtonHeaven, d->ButtonHeavenDisable, d->FrameHeaven}};
    std::string out;
    // Both arrays have the same type and length, so the conditional yields the array itself and
    // the range loop can walk it. Sets of different sizes would not compile here.
    for (const Pos& p : secondSet ? second : first) {
        // The frame is asked first, so a selected tab reads 'S' whatever its button shows. An 'O'
        // needs a visible button with exactly one listener: a tab left unbound or bound twice does
        // not pass as open.
        if (p.frame->activeSelf())
            out += 'S';
        else if (p.button->gameObject()->activeSelf() && p.button->onClick.Count() == 1)
            out += 'O';
        else if (p.locked && p.locked->activeSelf())
            out += 'L';
        else
            out += '-';
    }
    return out;
}

TEST_F(MapTest, TabsOpenByTheHighestDifficultyCleared) {
    struct Case {
        const char* kind;
        int value, difficulty;
        std::string want;
    };
    // The value is the highest difficulty cleared, and the tab after it is open too: value 1 gives
    // "SOLL". A selected difficulty beyond that opens the tabs up to itself, so value 0 with
    // difficulty 3 gives "OOSL". Difficulty 0 is outside the range and leaves no tab showing.
    const Case cases[] = {
        {"normal", 0, 1, "SLLL"},   {"normal", 1, 1, "SOLL"},    {"normal", 2, 1, "SOOL"},
        {"normal", 3, 1, "SOOO"},   {"normal", 4, 1, "SOOO"},    {"normal", 0, 3, "OOSL"},
        {"revenge", 2, 2, "OSOL"},  {"challenge", 0, 1, "SLLL"}, {"challenge", 3, 4, "OOOS"},
        {"parallel", 1, 2, "OSLL"}, {"normal", 2, 0, "----"},
    };
    Open();
    for (const Case& c : cases) {
        const std::string kind = c.kind;
        SCOPED_TRACE(kind + " value " + std::to_string(c.value) + " difficulty " +
                     std::to_string(c.difficulty));
        if (kind == "normal")
            detail->SetStageDetail(c.value, kStars, kCosts, c.difficulty, 10);
        else if (kind == "revenge")
            detail->SetStageRevenge3Detail(c.value, kStars, kCosts, c.difficulty, 10);
        else if (kind == "challenge")
            detail->SetRevengeDetail(1234, c.value, kStars, kCosts, c.difficulty, 10);
        else
            detail->SetStageDetailParallel(c.value, kStars, kCosts, c.difficulty, 10);
        const bool second = kind == "challenge" || kind == "parallel";
        EXPECT_EQ(Tabs(detail, second), c.want);
        // The moved captions stand in their places.
        sb::GameObject* hard = detail->ButtonHard->gameObject();
        // The Hard button is shared, so it moves: to Easy's place in the second set and back to
        // Hell's place in the first. The last case is a normal fill after a parallel one and
        // proves the way back.
        sb::GameObject* place =
            second ? detail->ButtonEasy->gameObject() : detail->ButtonHell->gameObject();
        EXPECT_EQ(hard->transform().localPosition.x, place->transform().localPosition.x);
    }
}

TEST_F(MapTest, AnOutOfRangeDifficultyKeepsTheLastCost) {
    Open();
    detail->SetStageDetail(1, kStars, kCosts, 3, 10);
    // Difficulty 5 has no entry among four costs. The sevens would show up if any of them were
    // read; instead the 3 of the first fill stays.
    detail->SetStageDetail(1, kStars, {7, 7, 7, 7}, 5, 10);
    EXPECT_EQ(detail->currentStageCost, 3);
}

TEST_F(MapTest, PlayIsOfferedOnlyWhileTheStaminaCoversTheCost) {
    struct Case {
        int stamina, difficulty;
        bool play;
    };
    const Case cases[] = {{3, 3, true}, {2, 3, false}, {0, 1, false}, {1, 1, true}, {40, 4, true}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE("stamina " + std::to_string(c.stamina) + " cost " +
                     std::to_string(kCosts[c.difficulty - 1]));
        // Value 4 opens all tabs, so the stamina alone decides. Having exactly the cost is enough:
        // 3 against 3 plays, 2 against 3 does not.
        detail->SetStageDetail(4, kStars, kCosts, c.difficulty, c.stamina);
        EXPECT_EQ(detail->isStaminaEnough, c.play);
        EXPECT_EQ(Active("Canvas/MapUi/StageDetail/ButtonPlayBall"), c.play);
        EXPECT_EQ(Active("Canvas/MapUi/StageDetail/ButtonPlayBallDisable"), !c.play);
        EXPECT_EQ(Active("Canvas/MapUi/StageDetail/FukidashiAd"), !c.play);
        // Visibility is not enough: the button that is not offered must hold no listener either,
        // and the play button and the ad bubble swap that role.
        EXPECT_EQ(detail->ButtonPlayBall->onClick.Count(), c.play ? 1 : 0);
        EXPECT_EQ(detail->fukidashiController->buttonAd->onClick.Count(), c.play ? 0 : 1);
    }
}

TEST_F(MapTest, StaminaThatRisesWhileThePanelShowsEnablesPlayWithinAFrame) {
    // The saved stamina is set before Open so that the loaded game data starts from 1.
    sb::Prefs::SetInt("stamina", 1);
    Open();
    detail->SetRevengeDetail(4321, 2, kStars, {5, 6, 7, 8}, 1, g().stamina);
    EXPECT_FALSE(detail->isStaminaEnough);
    gm->SetGameDataStamina(3, true);  // 4: still short
    Frames(1);
    EXPECT_FALSE(detail->isStaminaEnough);
    // SetGameDataStamina adds here: 1 + 3 = 4 is short of the cost 5, and one more point reaches
    // it. The test does not fill the panel again, so the panel has to notice the change itself.
    gm->SetGameDataStamina(1, true);
    Frames(1);
    EXPECT_TRUE(detail->isStaminaEnough);
    EXPECT_TRUE(Active("Canvas/MapUi/StageDetail/ButtonPlayBall"));
    EXPECT_FALSE(Active("Canvas/MapUi/StageDetail/FukidashiAd"));
    // The redraw must repeat the challenge fill with its own arguments. Falling back to a plain
    // stage would lose the second tab set, the score and the challenge display.
    EXPECT_EQ(Tabs(detail, true), "SOOL");
    EXPECT_EQ(detail->revengeScore, 4321);
    EXPECT_TRUE(Active("Canvas/MapUi/StageDetail/MissionRevenge"));
}

TEST_F(MapTest, PlayAndTabsAnswerOncePerFillAndNotDuringAnUnlock) {
    Open();
    int plays = 0, tabs = 0, ads = 0;
    detail->PlayClickEvent.Add([&] { ++plays; });
    detail->SelectDifficultyEvent.Add([&] { ++tabs; });
    detail->AdClickEvent.Add([&] { ++ads; });
    detail->SetStageDetail(3, kStars, kCosts, 1, 10);
    detail->ButtonPlayBall->onClick.Invoke();
    detail->ButtonPlayBall->onClick.Invoke();
    EXPECT_EQ(plays, 1);
    // The press above used up the binding, so without this fill the next press would prove nothing
    // about isOpenAnimating.
    detail->SetStageDetail(3, kStars, kCosts, 1, 10);
    detail->isOpenAnimating = true;
    detail->ButtonPlayBall->onClick.Invoke();
    // With value 3 this tab is open, so only the running animation holds it back.
    detail->ButtonNormal->onClick.Invoke();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(tabs, 0);
    detail->SetStageDetail(3, kStars, kCosts, 4, 0);  // short: the bubble still answers
    detail->fukidashiController->buttonAd->onClick.Invoke();
    EXPECT_EQ(ads, 1);
    detail->isOpenAnimating = false;
    detail->ButtonHard->onClick.Invoke();
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(detail->selectedDifficulty, 3);
}

TEST_F(MapTest, TheChallengeScoreShowsItsDigitsAndSeparators) {
    struct Case {
        int score;
        int digits;
        bool thousands, millions;
    };
    const Case cases[] = {{0, 1, false, false},       {999, 3, false, false},
                          {1000, 4, true, false},     {1000000, 7, true, true},
                          {123456789, 9, true, true}, {2000000000, 9, true, true}};
    Open();
    MissionRevengeController* m = detail->missionRevengeController;
    // The entries point at the controller's own fields, and index p stands for the digit of 10 to
    // the power p.
    NumberController* const* places[] = {
        &m->HighScoreNum1,  &m->HighScoreNum10,  &m->HighScoreNum100,
        &m->HighScoreNum1t, &m->HighScoreNum10t, &m->HighScoreNum100t,
        &m->HighScoreNum1m, &m->HighScoreNum10m, &m->HighScoreNum100m};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        m->SetScore(c.score);
        std::string shown;
        // Walking from the highest place down and skipping hidden ones rebuilds the number as
        // read. Zeros inside it must stay visible: 1000 has to give four digits.
        for (int p = 8; p >= 0; --p)
            if ((*places[p])->gameObject()->activeSelf())
                shown += char('0' + (*places[p])->shown());
        EXPECT_EQ(static_cast<int>(shown.size()), c.digits);
        // Nine places hold at most 999999999, which is what 2000000000 must show.
        EXPECT_EQ(shown, std::to_string(std::min(c.score, 999999999)));
        EXPECT_EQ(m->HighScoreNumComma1t->activeSelf(), c.thousands);
        EXPECT_EQ(m->HighScoreNumComma1m->activeSelf(), c.millions);
    }
}

TEST_F(MapTest, TheGateShowsItsWayAndAnswersOnePressPerShow) {
    Open();
    auto* gate = hub->stageDetailParallel;
    int clicks = 0;
    gate->EventOnClick.Add([&] { ++clicks; });
    for (bool go : {true, false}) {
        SCOPED_TRACE(go ? "way in" : "way back");
        gate->Show(go);
        EXPECT_EQ(gate->ArrowGo->activeSelf(), go);
        EXPECT_EQ(gate->ButtonGo->gameObject()->activeSelf(), go);
        EXPECT_EQ(gate->VeryHardMode->activeSelf(), go);
        EXPECT_EQ(gate->ArrowBack->activeSelf(), !go);
        EXPECT_EQ(gate->ButtonBack->gameObject()->activeSelf(), !go);
        sb::Button* b = go ? gate->ButtonGo : gate->ButtonBack;
        // The counter runs on through both directions, so the check is made against its value
        // before the two presses.
        const int before = clicks;
        b->onClick.Invoke();
        b->onClick.Invoke();
        EXPECT_EQ(clicks, before + 1);
    }
}

}  // namespace
}  // namespace game::test

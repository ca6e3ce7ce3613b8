/*
 * Fills the mission window with made-up star totals, state lists and rewards, then checks the rows
 * it draws and the events it raises. Open hands the data to SetMissionWindow, which rebuilds the
 * list; the tests read the rows back in display order, which differs from mission order. Presses
 * travel from a row through the list to the window, and the handlers bound in SetUp record what
 * arrives. A refill replaces the rows, so a row fetched before it must not be used after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/screens/mission_incentive_controller.h"
#include "home/screens/mission_scroll_controller.h"
#include "home/screens/mission_scroll_unit_controller.h"
#include "home/screens/mission_window_fixture.h"
#include "home/screens/window_mission_controller.h"

namespace game::test {
namespace {

class MissionWindowTest : public HomeWindowTest {
  protected:
    void SetUp() override {
        HomeWindowTest::SetUp();
        Build("home/mission_window");
        w = window->GetComponent<WindowMissionController>();
        ASSERT_TRUE(w);
        // The event carries no argument, so the handler reads currentMissionNum at the moment of
        // the call. The window has to set that number before it raises the event, or reports would
        // collect the previous mission.
        w->EventOnGetClick.Add([this] { reports.push_back(w->currentMissionNum); });
        w->EventClose.Add([this] { ++closes; });
    }

    // Mission i names 10 + i stars and a coin reward of 100 × (i + 1).
    void Open(int stars, const std::vector<int>& states) {
        // The index into states is the mission number, and it gets one master row of its own.
        // Index 2, for example, becomes 12 stars and 300 coins.
        std::vector<MissionMasterData> rows(states.size());
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].SetMissionMasterData(10 + static_cast<int>(i), "coin",
                                         100 * (static_cast<int>(i) + 1));
        w->SetMissionWindow(stars, states, rows);
        Frames(1);
    }
    // Returns a copy of the row pointers. UnitList is an optional that OnHide empties, so this may
    // be called only while the list is filled.
    std::vector<MissionScrollUnitController*> Rows() const { return *w->MissionScroll->UnitList; }
    // The rows as the list shows them: "mission:state" in order.
    std::string Order() const {
        // Taking 10 off starNum undoes the numbering of Open, so 12 stars read as mission 2. The
        // result means nothing for rows filled in another way.
        std::string s;
        for (auto* r : Rows())
            s += std::to_string(r->starNum - 10) + ":" + std::to_string(r->state) + " ";
        return s;
    }
    // The place counts from the top of the list and is not a mission number: with states 0, 2, 1,
    // 0, 1, place 1 holds mission 4.
    sb::GameObject* Row(int place) const { return Rows()[place]->gameObject(); }
    std::string Background(int place) const {
        return Row(place)->GetComponent<sb::Image>()->sprite();
    }

    WindowMissionController* w = nullptr;
    std::vector<int> reports;
    int closes = 0;
};

TEST_F(MissionWindowTest, RowsComeAvailableThenLockedThenTaken) {
    struct Case {
        std::vector<int> states;
        std::string order;
    };
    // State 1 is available, 0 locked and 2 taken. The groups come in the order 1, 0, 2 and keep
    // mission order inside: for 0, 2, 1, 0, 1 the available missions 2 and 4 lead, the locked 0
    // and 3 follow, and the taken 1 ends the list.
    const std::vector<Case> cases{
        {{}, ""},
        {{0, 2, 1, 0, 1}, "2:1 4:1 0:0 3:0 1:2 "},
        {{2, 7, -1, 1}, "3:1 0:2 "},  // a state the lists never hold gives no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.states));
        Open(42, c.states);
        EXPECT_EQ(Order(), c.order);
        // The content holds exactly the rows (earlier ones are gone).
        Frames(1);
        // The window is reused from case to case, so a row left over from the previous fill would
        // make Content larger than UnitList.
        EXPECT_EQ(w->MissionScroll->Content->children().size(), Rows().size());
        EXPECT_TRUE(Shown("CurrentStarNum/Num10"));
        // The total is 42 in every case, so its digits must show even when the list is empty.
        EXPECT_EQ(Obj("CurrentStarNum/Num1")->GetComponent<NumberController>()->shown(), 2);
    }
}

TEST_F(MissionWindowTest, RowsDrawTheirState) {
    // Missions 0, 1 and 2 are locked, available and taken, which puts mission 1 at place 0. The
    // expectations below are indexed by place.
    Open(42, {0, 1, 2});
    const std::vector<std::string> frames{"home/mission/frame_get", "home/mission/frame_yet",
                                          "home/mission/frame_done"};
    // Places: available (1), locked (0), taken (2).
    const bool get[] = {true, false, false}, locked[] = {false, true, false},
               done[] = {false, false, true};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Background(p), frames[p]);
        EXPECT_EQ(Shown(Row(p), "ButtonGet"), get[p]);
        EXPECT_EQ(Shown(Row(p), "ButtonGetDisable"), locked[p]);
        EXPECT_EQ(Shown(Row(p), "DoneLabel"), done[p]);
    }
}

TEST_F(MissionWindowTest, GetReportsItsMissionOnceUntilDone) {
    Open(42, {0, 2, 1, 0, 1});
    Press(Row(1), "ButtonGet");
    EXPECT_EQ(reports, std::vector<int>{4});
    // The list remembers the press in two ways, as mission 4 and as place 1. Mixing them up would
    // mark the wrong row once the grant answers.
    EXPECT_EQ(w->MissionScroll->currentMissionNum, 4);
    EXPECT_EQ(w->MissionScroll->currentIndex, 1);
    EXPECT_EQ(LastSe(), SoundData::SE_UI_COMMON_BUTTON_NORMAL.sName);

    Press(Row(1), "ButtonGet");  // before the grant answers: the click sound only
    EXPECT_EQ(reports, std::vector<int>{4});

    // GetDone takes no argument: the row it turns to taken is the one last pressed. Only that row
    // is redrawn and the list is not sorted again, so places stay valid for the next press.
    w->MissionScroll->GetDone();
    EXPECT_EQ(Rows()[1]->state, 2);
    EXPECT_FALSE(Shown(Row(1), "ButtonGet"));
    EXPECT_TRUE(Shown(Row(1), "DoneLabel"));
    EXPECT_FALSE(Shown(Row(1), "ButtonGetDisable"));
    EXPECT_EQ(Background(1), "home/mission/frame_done");
    EXPECT_EQ(Order(), "2:1 4:2 0:0 3:0 1:2 ");  // it keeps its place

    Press(Row(0), "ButtonGet");  // the other row still answers
    EXPECT_EQ(reports, (std::vector<int>{4, 2}));
}

TEST_F(MissionWindowTest, AWindowAboveHoldsGetAndClose) {
    Open(42, {1, 1});
    // While the window is disabled a press must not use up the row's single report or the close
    // button's single answer, since the player can press again afterwards.
    w->SetIsDisable(true);
    Press(Row(0), "ButtonGet");
    Press("ButtonClose");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(LastSe(), SoundData::SE_UI_COMMON_BUTTON_NORMAL.sName);  // GET's click

    w->SetIsDisable(false);
    Press(Row(0), "ButtonGet");  // the row stayed armed
    EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(MissionWindowTest, CloseOnceThenRowsGo) {
    Open(42, {1, 0});
    Press("ButtonClose");
    Press("ButtonClose");
    EXPECT_EQ(closes, 1);
    Press(Row(0), "ButtonGet");  // the list no longer reports to the window
    EXPECT_TRUE(reports.empty());

    // OnHide drops the list at once, while the row objects are checked only after a further frame.
    // Rows() may not be called from here on.
    w->MissionScroll->OnHide();
    EXPECT_FALSE(w->MissionScroll->UnitList.has_value());
    Frames(1);
    EXPECT_TRUE(w->MissionScroll->Content->children().empty());
}

TEST_F(MissionWindowTest, StarTotalDigitsByLength) {
    struct Case {
        int stars;
        bool hundreds, tens;
        int tensDigit, unitsDigit;
        float tensX, unitsX;
    };
    // The units digit moves with the length of the number: x is -60.5 alone, -52.5 beside a tens
    // digit and -48.5 behind a hundreds image. The hundreds image can only stand for 1, so 250 is
    // drawn as 199. Where tens is false, tensDigit and tensX are fillers that the test does not
    // compare.
    const std::vector<Case> cases{
        {7, false, false, -1, 7, 0, -60.5f},     {42, false, true, 4, 2, -60.5f, -52.5f},
        {135, true, true, 3, 5, -56.5f, -48.5f}, {0, false, false, -1, 0, 0, -60.5f},
        {250, true, true, 9, 9, -56.5f, -48.5f},  // beyond a fixed hundreds image: 199
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        std::vector<MissionMasterData> rows(1);
        // The same number serves as the row's requirement and as the player's total, so one set of
        // expectations covers both displays.
        rows[0].SetMissionMasterData(c.stars, "stamina", 1);
        w->SetMissionWindow(c.stars, {0}, rows);
        Frames(1);
        sb::GameObject* row = Row(0);
        auto* tens = Obj(row, "StarNum10")->GetComponent<NumberController>();
        auto* units = Obj(row, "StarNum1")->GetComponent<NumberController>();
        EXPECT_EQ(Shown(row, "StarNum100"), c.hundreds);
        EXPECT_EQ(Shown(row, "StarNum10"), c.tens);
        EXPECT_EQ(units->shown(), c.unitsDigit);
        EXPECT_FLOAT_EQ(units->transform().localPosition.x, c.unitsX);
        if (c.tens) {
            EXPECT_EQ(tens->shown(), c.tensDigit);
            EXPECT_FLOAT_EQ(tens->transform().localPosition.x, c.tensX);
        }
        // The window's own total shows the same places.
        EXPECT_EQ(Shown("CurrentStarNum/Num100"), c.hundreds);
        EXPECT_EQ(Shown("CurrentStarNum/Num10"), c.tens);
        EXPECT_EQ(Obj("CurrentStarNum/Num1")->GetComponent<NumberController>()->shown(),
                  c.unitsDigit);
    }
}

TEST_F(MissionWindowTest, RewardDisplays) {
    struct Case {
        std::string type;
        int value;
        std::vector<std::string> shown;  // of every element, those shown
        std::string coinDigits;          // highest place first
    };
    // The order matters twice: the shown names are compared as a sequence, and the coin digits are
    // joined as they are met, from the hundred thousands down to the units.
    const std::vector<std::string> all{
        "CoinIcon",       "CoinNumX",        "CoinNum100000", "CoinNum10000", "CoinNum1000",
        "CoinNumComma1t", "CoinNum100",      "CoinNum10",     "CoinNum1",     "StaminaIcon",
        "StaminaMaxPlus", "StaminaMaxPlus1", "Evolution1",    "Evolution2",   "Evolution3"};
    const std::vector<Case> cases{
        {"coin",
         5000,
         {"CoinIcon", "CoinNumX", "CoinNum1000", "CoinNumComma1t", "CoinNum100", "CoinNum10",
          "CoinNum1"},
         "5000"},
        // No separator below a thousand.
        {"coin", 500, {"CoinIcon", "CoinNumX", "CoinNum100", "CoinNum10", "CoinNum1"}, "500"},
        {"stamina", 2, {"StaminaIcon", "StaminaMaxPlus", "StaminaMaxPlus1"}, ""},
        {"power2", 3, {"Evolution3"}, ""},
        {"power", 1, {"Evolution1"}, ""},
        // Six places at most: a larger amount shows 999999.
        {"coin",
         1234567,
         {"CoinIcon", "CoinNumX", "CoinNum100000", "CoinNum10000", "CoinNum1000", "CoinNumComma1t",
          "CoinNum100", "CoinNum10", "CoinNum1"},
         "999999"},
        // An unknown group leaves the three pictures as the template has them.
        {"power", 7, {"Evolution1", "Evolution2", "Evolution3"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.value));
        std::vector<MissionMasterData> rows(1);
        rows[0].SetMissionMasterData(3, c.type, c.value);
        w->SetMissionWindow(3, {0}, rows);
        Frames(1);
        sb::GameObject* inc = Obj(Row(0), "Incentive");
        std::vector<std::string> shown;
        std::string digits;
        for (const std::string& e : all) {
            if (!Shown(inc, e)) continue;
            shown.push_back(e);
            // CoinNumX and CoinNumComma1t share the prefix but are no digits. Asking for a
            // NumberController keeps them out, so 5000 reads as "5000" although both are visible.
            if (e.rfind("CoinNum", 0) == 0 && Obj(inc, e)->GetComponent<NumberController>())
                digits +=
                    static_cast<char>('0' + Obj(inc, e)->GetComponent<NumberController>()->shown());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(digits, c.coinDigits);
    }
}

}  // namespace
}  // namespace game::test

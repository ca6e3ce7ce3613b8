#include <gtest/gtest.h>

#include <vector>

#include "hud_fixture.h"
#include "match_ui/result_mission_controller.h"
#include "match_ui/result_mission_revenge_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "widgets/mission_view_controller.h"

namespace game::test {
namespace {

class HudMissionPanelTest : public HudTest {
  protected:
    ResultMissionPanel* Open(const std::string& name, const std::vector<int>& before,
                             const std::vector<int>& after) {
        sb::GameObject* o = Obj(name);
        auto* p = o->GetComponent<ResultMissionPanel>();
        o->SetActive(true);
        p->myEvent.Add([this] { ++reported; });
        p->SetMissionAndShow(before, after);
        return p;
    }
    bool Star(const std::string& row) { return Obj(row + "/star")->activeSelf(); }
    // The frame (counted from the call) at which each row's star shows; -1 never.
    std::vector<int> StarFrames(const std::string& panel, const std::vector<std::string>& rows,
                                int frames) {
        std::vector<int> at(rows.size(), -1);
        for (size_t r = 0; r < rows.size(); ++r)
            if (Star(panel + "/" + rows[r])) at[r] = 0;
        for (int f = 1; f <= frames; ++f) {
            Frames(1);
            for (size_t r = 0; r < rows.size(); ++r)
                if (at[r] < 0 && Star(panel + "/" + rows[r])) at[r] = f;
            if (nextAt < 0 && Obj(panel + "/ButtonNext")->activeSelf()) nextAt = f;
        }
        return at;
    }
    // Star and button delays run on a clock of their own: allow one frame either way.
    static void ExpectFrames(const std::vector<int>& at, const std::vector<int>& want,
                             const char* what = "") {
        ASSERT_EQ(at.size(), want.size());
        for (size_t i = 0; i < at.size(); ++i) {
            if (want[i] <= 0)
                EXPECT_EQ(at[i], want[i]) << what << " row " << i + 1;
            else
                EXPECT_NEAR(at[i], want[i], 1) << what << " row " << i + 1;
        }
    }
    int reported = 0;
    int nextAt = -1;
};

const std::vector<std::string> kRows = {"Mission1", "Mission2", "Mission3", "Mission4"};

TEST_F(HudMissionPanelTest, RowsArriveThenNewStarsPopOneAfterAnother) {
    Build();
    Open("ResultMissionNormal", {1, 0, 0, 0}, {1, 1, 0, 1});
    for (const auto& r : kRows) EXPECT_FLOAT_EQ(X("ResultMissionNormal/" + r), 219) << "parked";
    // Rows are in after 0.5 s (30 frames); stars of rows 2 and 4 at 0.2 and 0.4 s after that,
    // Next at 0.5 s. Row 1 had its star already; row 3 earned none.
    const auto at = StarFrames("ResultMissionNormal", kRows, 70);
    ExpectFrames(at, {0, 30 + 12, -1, 30 + 24});
    EXPECT_NEAR(nextAt, 30 + 30, 1);
    EXPECT_FLOAT_EQ(X("ResultMissionNormal/Mission1"),
                    Get<ResultMissionController>("ResultMissionNormal")->m1Pos.x);
    Frames(10);
    EXPECT_FLOAT_EQ(Get<sb::CanvasGroup>("ResultMissionNormal/ButtonNext")->alpha(), 1);
    ASSERT_TRUE(sound->lastSe());
    EXPECT_EQ(sound->lastSe()->sName, SoundData::SE_UI_RESULT_STARGET.sName);
}

TEST_F(HudMissionPanelTest, RowsSlideInOnScaledTimeAndStarsComeOnUnscaledTime) {
    Build();
    Open("ResultMissionNormal", {0, 0, 0, 0}, {1, 0, 0, 0});
    sb::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(X("ResultMissionNormal/Mission1"), 219) << "the rows wait while paused";
    sb::Time::SetTimeScale(1);
    Frames(30);
    sb::Time::SetTimeScale(0);
    const auto at = StarFrames("ResultMissionNormal", kRows, 40);
    ExpectFrames(at, {6, -1, -1, -1});
    EXPECT_NEAR(nextAt, 30, 1);
}

TEST_F(HudMissionPanelTest, TwoRowPanelTimings) {
    Build();
    for (const char* panel : {"ResultMissionRevenge", "ResultMissionRevenge3"}) {
        nextAt = -1;
        Open(panel, {0, 0}, {1, 1});
        // Row 2 starts 0.15 s late: the rows are in after 0.45 s (27 frames).
        const auto at = StarFrames(panel, {"MissionRevenge1", "MissionRevenge2"}, 70);
        ExpectFrames(at, {27 + 6, 27 + 12}, panel);
        EXPECT_NEAR(nextAt, 27 + 30, 1) << panel;
    }
}

TEST_F(HudMissionPanelTest, NextSlidesTheRowsOutAndReportsOnce) {
    Build();
    auto* p = Open("ResultMissionNormal", {1, 1, 0, 0}, {1, 1, 1, 0});
    Frames(70);
    auto* next = Get<sb::Button>("ResultMissionNormal/ButtonNext");
    next->onClick.Invoke();
    next->onClick.Invoke();
    EXPECT_EQ(next->onClick.Count(), 0);
    // The last row leaves 0.2 s late and takes 0.3 s.
    Frames(29);
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(Shown("ResultMissionNormal"));
    Frames(2);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(Shown("ResultMissionNormal"));
    for (const auto& r : kRows) EXPECT_FLOAT_EQ(X("ResultMissionNormal/" + r), -219) << r;
    EXPECT_FLOAT_EQ(X("ResultMissionNormal/ButtonNext"), 158);
    Frames(60);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(p->afterMissionList, (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(HudMissionPanelTest, EveryPanelHidesTheWinRibbonAndStarsBehindIt) {
    // The match's camera looks at the origin with one unit a reference pixel, so the win view's
    // world places are canvas places. Once its clip has played, the ribbon and its stars lie
    // behind the mission panel or the "Win" title over it; a short panel lets them show above.
    Build();
    sb::GameObject* view = sb::World::Instantiate("match/win_view");
    ASSERT_TRUE(view);
    Frames(130);
    const sb::Rect title = CanvasRect(Obj("Win"));
    const auto inside = [](const sb::Rect& r, const sb::Rect& in) {
        return r.x >= in.x && r.xMax() <= in.xMax() && r.y >= in.y && r.yMax() <= in.yMax();
    };
    for (const char* panel : {"ResultMissionNormal", "ResultMissionParallel",
                              "ResultMissionRevenge", "ResultMissionRevenge3"}) {
        const sb::Rect p = CanvasRect(Obj(panel));
        for (const char* part : {"Ribbon", "Star1", "Star2", "Star3"}) {
            const sb::Rect r = view->Find(part)->GetComponent<sb::SpriteRenderer>()->WorldBounds();
            EXPECT_TRUE(inside(r, p) || inside(r, title)) << panel << ": " << part << " shows";
        }
    }
}

TEST_F(HudMissionPanelTest, AStarEarnedBeforeShowsWithoutItsPop) {
    Build();
    Open("ResultMissionNormal", {1, 0, 1, 0}, {1, 0, 1, 1});
    EXPECT_TRUE(Star("ResultMissionNormal/Mission1"));
    EXPECT_TRUE(Star("ResultMissionNormal/Mission3"));
    EXPECT_FALSE(Star("ResultMissionNormal/Mission4"));
    const auto at = StarFrames("ResultMissionNormal", kRows, 70);
    ExpectFrames(at, {0, -1, 0, 30 + 24});
}

TEST_F(HudMissionPanelTest, ShortListsReadAsNotAchieved) {
    Build();
    Open("ResultMissionNormal", {0}, {1, 1});
    const auto at = StarFrames("ResultMissionNormal", kRows, 70);
    ExpectFrames(at, {30 + 6, 30 + 12, -1, -1});
    EXPECT_NEAR(nextAt, 60, 1);
}

}  // namespace
}  // namespace game::test

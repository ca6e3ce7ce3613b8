/*
 * Drives the map screen's hub through its nodes and buttons and checks the events, game data,
 * preferences and visible objects that result. Saved progress goes into the preferences before
 * Open() builds the scene, and hub->init or hub->initParallel then draws one of the two maps from
 * it. Handlers added to the hub's events count what it reports. The last tests call titles,
 * backgrounds and clouds directly, without a selection on the map.
 */
#include <string>

#include "home/screens/map_bg_controller.h"
#include "home/screens/map_cloud_controller.h"
#include "home/screens/map_fixture.h"
#include "home/screens/stage_detail_parallel.h"
#include "home/screens/stage_title_controller.h"
#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "widgets/fukidashi_controller.h"
#include "widgets/simple_animation.h"

namespace game::test {
namespace {

// The calendar day decides, not the hours passed: 26 December counts as today, so a claim at 23:59
// on the 25th already gives a new reward. With seven days claimed neither button shows.
TEST_F(MapTest, TheDailyRewardButtonFollowsTheLocalCalendar) {
    struct Case {
        const char* what;
        int days;
        std::string claimed;
        bool reward, wait;
    };
    const Case cases[] = {
        {"nothing claimed", 0, "", true, false},
        {"claimed today", 3, "2026-12-26T08:00:00", false, true},
        {"claimed at 23:59 the day before", 3, "2026-12-25T23:59:00", true, false},
        {"all seven claimed", 7, "2026-12-20T10:00:00", false, false},
        {"a claim date that does not parse reads as long past", 2, "26/12/2026 8:00", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sb::Prefs::DeleteAll();
        Open();
        g().dayGotDailyReward = c.days;
        g().dateGotDailyReward = c.claimed;
        hub->ShowButtonDailyReward(g());
        EXPECT_EQ(hub->ButtonDailyReward->gameObject()->activeSelf(), c.reward);
        EXPECT_EQ(hub->ButtonDailyRewardWait->gameObject()->activeSelf(), c.wait);
        int pressed = 0;
        hub->EventOnDailyReward.Add([&] { ++pressed; });
        sb::Button* shown = c.reward ? hub->ButtonDailyReward : hub->ButtonDailyRewardWait;
        if (c.reward || c.wait) {
            shown->onClick.Invoke();
            shown->onClick.Invoke();
            EXPECT_EQ(pressed, 1);
        }
    }
}

// Follows one press of Play to the payment: stamina starts at 20 and must drop by the cost in both
// the game data and the store. The selection's own difficulty list sets the cost: revenge 2 reads
// the second entry of its list, 4, and pays 5, which leaves 15.
TEST_F(MapTest, PlayPaysTheSelectedStagesCostFadesTheMusicAndTells) {
    struct Case {
        const char* what;
        std::function<void()> save;
        bool parallel;
        int cost;
    };
    const Case cases[] = {
        {"normal stage 7 on Hard",
         [] {
             sb::Prefs::SetString("stageList", "1,1,1,1,1,1,2,9,9,9,9,9");
             sb::Prefs::SetInt("lastStage", 7);
             sb::Prefs::SetString("lastDifficultyList", "1,1,1,1,1,1,3,1,1,1,1");
         },
         false, 3},
        {"revenge 2, whatever lastStage holds",
         [] {
             sb::Prefs::SetString("stageList", "1,1,1,1,1,1,1,9,9,9,9,9");
             sb::Prefs::SetInt("lastStage", 7);
             sb::Prefs::SetInt("isRevenge3", 1);
             sb::Prefs::SetInt("lastStageRevenge3", 2);
             sb::Prefs::SetString("lastDifficultyRevenge3List", "1,4,1");
         },
         false, 5},
        {"challenge on Heaven",
         [] {
             sb::Prefs::SetString("stageList", "1,1,1,1,1,1,1,1,1,1,4,0");
             sb::Prefs::SetInt("lastStage", 11);
             sb::Prefs::SetString("lastDifficultyList", "1,1,1,1,1,1,1,1,1,1,4");
         },
         false, 8},
        {"parallel stage 4",
         [] {
             sb::Prefs::SetInt("isParallel", 1);
             sb::Prefs::SetString("parallelStageList", "1,1,1,0,9,9,9,9,9,9");
             sb::Prefs::SetInt("parallelLastStage", 4);
         },
         true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sb::Prefs::DeleteAll();
        c.save();
        sb::Prefs::SetInt("stamina", 20);
        Open();
        sm->PlayBGM(SoundData::BGM_MAP, 2);
        c.parallel ? hub->initParallel(g()) : hub->init(g());
        int played = 0;
        hub->playBallEvent.Add([&] { ++played; });
        ASSERT_TRUE(detail->isStaminaEnough);
        detail->ButtonPlayBall->onClick.Invoke();
        EXPECT_EQ(played, 1);
        EXPECT_EQ(g().stamina, 20 - c.cost);
        EXPECT_EQ(sb::Prefs::GetInt("stamina", 0), 20 - c.cost);
        EXPECT_TRUE(sm->isFadeOut());
        detail->ButtonPlayBall->onClick.Invoke();  // one press, one payment
        EXPECT_EQ(g().stamina, 20 - c.cost);
    }
}

// Stage 3 and the first revenge node are open and unselected, and a stamina of 10 is above the
// highest cost in the Play cases, 8. So the gate alone can stop these taps and presses.
TEST_F(MapTest, WhileTheGateIsClosedTheMapRecordsPaysAndFadesNothing) {
    sb::Prefs::SetString("stageList", "1,1,0,9,9,9,9,9,9,9,9,9");
    sb::Prefs::SetString("stageRevenge3List", "0,9,9");
    sb::Prefs::SetInt("lastStage", 2);
    sb::Prefs::SetInt("stamina", 10);
    Open();
    sm->PlayBGM(SoundData::BGM_MAP, 2);
    hub->init(g());
    int raised = 0;
    for (sb::Event* e : {&hub->stageSellectEvent, &hub->difficultySellectEvent, &hub->playBallEvent,
                         &hub->playAdEvent})
        e->Add([&] { ++raised; });
    hub->SetIsDisable(true);
    Tap(normal->stageList[2]);
    Tap(normal->stageRevenge3List[0]);
    detail->ButtonNormal->onClick.Invoke();
    detail->ButtonPlayBall->onClick.Invoke();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(g().stamina, 10);
    EXPECT_EQ(g().isRevenge3, 0);
    EXPECT_FALSE(sm->isFadeOut());
    // The default of -1 tells a missing key from a stored 0: the flag must not have been written
    // at all.
    EXPECT_EQ(sb::Prefs::GetInt("isRevenge3", -1), -1);
}

TEST_F(MapTest, PickingANodeWritesTheRevengeFlagBeforeItTells) {
    sb::Prefs::SetString("stageList", "1,1,1,0,9,9,9,9,9,9,9,9");
    sb::Prefs::SetString("stageRevenge3List", "0,9,9");
    sb::Prefs::SetInt("lastStage", 2);
    Open();
    hub->init(g());
    // The handler reads the flag while the event is being raised, so a flag set only afterwards
    // fails the test. -1 means no event came.
    int flagAtEvent = -1;
    hub->stageSellectEvent.Add([&] { flagAtEvent = g().isRevenge3; });
    Tap(normal->stageRevenge3List[0]);
    EXPECT_EQ(flagAtEvent, 1);
    EXPECT_EQ(hub->selectedStageNum, 1);
    Tap(normal->stageList[3]);
    EXPECT_EQ(flagAtEvent, 0);
    EXPECT_EQ(hub->selectedStageNum, 4);
    // The parallel map writes no flag.
    g().isRevenge3 = 7;
    // The normal map writes 0 or 1, so the 7 shows whether the parallel map touched the flag.
    // Stage 1 is selected first because a tap on the selected node is ignored; node 0 is the way
    // back and reports stage number 0.
    hub->initParallel(g());
    parallel->SetStageState(std::vector<int>(10, 0), 1);
    Tap(parallel->stageList[0]);
    EXPECT_EQ(flagAtEvent, 7);
    EXPECT_EQ(hub->selectedStageNum, 0);
}

// Node 12 of the normal map and node 0 of the parallel map lead to the other world. The same panel
// offers ButtonGo on one side and ButtonBack on the other, and both raise EventOnParallel, so the
// count runs on to 2.
TEST_F(MapTest, TheWaysBetweenTheWorldsShowTheGateAndStillFadeTheDetailIn) {
    sb::Prefs::SetString("stageList", "1,1,1,1,1,1,1,1,1,1,1,0");
    sb::Prefs::SetInt("lastStage", 12);
    sb::Prefs::SetInt("parallelLastStage", 0);
    Open();
    hub->init(g());
    EXPECT_TRUE(Active("Canvas/MapUi/StageDetailParallel"));
    EXPECT_FALSE(Active("Canvas/MapUi/StageDetail"));
    EXPECT_TRUE(hub->stageDetailParallel->ButtonGo->gameObject()->activeSelf());
    int went = 0;
    hub->EventOnParallel.Add([&] { ++went; });
    hub->stageDetailParallel->ButtonGo->onClick.Invoke();
    EXPECT_EQ(went, 1);
    hub->SetSelectStage(g());
    EXPECT_FLOAT_EQ(detail->gameObject()->GetComponent<sb::CanvasGroup>()->alpha(), 0);
    hub->initParallel(g());
    EXPECT_TRUE(hub->stageDetailParallel->ButtonBack->gameObject()->activeSelf());
    EXPECT_FALSE(hub->stageDetailParallel->VeryHardMode->activeSelf());
    hub->stageDetailParallel->ButtonBack->onClick.Invoke();
    EXPECT_EQ(went, 2);
}

// The eleventh difficulty entry, 2, picks the second high score, 2500, and a cost of 6. The ten
// entries before it hold 4, which would pick the score 4, so reading another stage's entry shows
// up.
TEST_F(MapTest, TheChallengeDetailShowsTheBestScoreOfItsOwnLastDifficulty) {
    sb::Prefs::SetString("stageList", "1,1,1,1,1,1,1,1,1,1,2,0");
    sb::Prefs::SetInt("lastStage", 11);
    sb::Prefs::SetString("lastDifficultyList", "4,4,4,4,4,4,4,4,4,4,2");
    sb::Prefs::SetString("highScoreList", "100,2500,30,4");
    Open();
    hub->init(g());
    EXPECT_EQ(detail->revengeScore, 2500);
    EXPECT_EQ(detail->currentStageCost, 6);
    int ranking = 0;
    hub->EventOnRanking.Add([&] { ++ranking; });
    sb::World::Find("Canvas/MapUi/StageDetail/MissionRevenge/ButtonRanking")
        ->GetComponent<sb::Button>()
        ->onClick.Invoke();
    EXPECT_EQ(ranking, 1);
}

// A request must be answered before the next one is relayed. The second press is swallowed,
// ShowAdNotReadyYet lets the bubble ask again, and the count then climbs to 2, 3 and 4.
TEST_F(MapTest, TheBubbleRelaysOncePerAnswerOfTheShell) {
    sb::Prefs::SetInt("stamina", 0);
    Open();
    hub->init(g());
    int asked = 0;
    hub->playAdEvent.Add([&] { ++asked; });
    sb::Button* bubble = detail->fukidashiController->buttonAd;
    bubble->onClick.Invoke();
    bubble->onClick.Invoke();  // before the shell answered
    EXPECT_EQ(asked, 1);
    for (int i = 0; i < 3; ++i) {  // not ready, three times in a row
        hub->ShowAdNotReadyYet();
        bubble->onClick.Invoke();
        EXPECT_EQ(asked, 2 + i);
    }
    gm->SetGameDataStamina(2, true);
    hub->OnStaminaPlus();  // the advertisement is over: Play again
    EXPECT_TRUE(detail->isStaminaEnough);
    EXPECT_FALSE(Active("Canvas/MapUi/StageDetail/FukidashiAd"));
}

TEST_F(MapTest, TheGateFreezesTheGiftAndOpeningItRestartsItFromItsStart) {
    Open();
    hub->init(g());
    auto* anim = hub->PresentAnimation->animator;
    hub->ResetButtonDailyReward(g());
    // Moves the clip off its start. Without this, a clip that merely resumed would also read a
    // normalized time near 0 and pass as restarted.
    Seconds(0.3f);
    hub->SetIsDisable(true);
    EXPECT_FLOAT_EQ(anim->speed(), 0);
    hub->SetIsDisable(false);
    EXPECT_FLOAT_EQ(anim->speed(), 1);
    EXPECT_EQ(anim->CurrentState(), "Present");
    EXPECT_NEAR(anim->NormalizedTime(), 0, 1e-4);
}

TEST_F(MapTest, TitlesAndBackgroundsFollowTheSelection) {
    Open();
    auto* title = hub->stageTitleController;
    // Joins the names of the active children in child order, without the plate, so a comparison
    // also catches a title left over from the previous call.
    auto shown = [&] {
        std::string s;
        for (auto& c : sb::World::Find("Canvas/MapUi/StageTitle")->children())
            if (c->activeSelf() && c->name() != "plate") s += (s.empty() ? "" : " ") + c->name();
        return s;
    };
    title->SetTitle(12, true);
    EXPECT_EQ(shown(), "titleParallelBg titleParallel");
    EXPECT_FLOAT_EQ(title->titleParallel->transform().localScale.x, 1.5f);
    Seconds(0.6f);
    EXPECT_NEAR(title->titleParallel->transform().localScale.x, 1, 1e-4);
    title->SetTitleParallel(0, false);
    EXPECT_EQ(shown(), "titleParallelBg titleParallel");
    title->SetTitle(11, false);
    EXPECT_EQ(shown(), "titleChallengeBg titleChallenge");
    title->SetTitleRevenge3(2, false);
    EXPECT_EQ(shown(), "titleRevenge2Bg titleRevenge2");
    title->SetTitle(13, false);
    EXPECT_EQ(shown(), "");
    title->SetTitleParallel(4, false);
    EXPECT_EQ(shown(), "title4p");

    auto* bg = sb::World::Find("Bg")->GetComponent<MapBgController>();
    bg->SetBg(5, false);
    EXPECT_TRUE(bg->gameObject()->activeSelf());
    EXPECT_EQ(bg->sr->sprite(), "home/map/bg_5");
    bg->SetBg(3, true);
    EXPECT_EQ(bg->sr->sprite(), "home/map/pbg_3");
    bg->SetBg(0, true);
    EXPECT_FALSE(bg->gameObject()->activeSelf());
    // The same call drew bg_5 above. With the revenge flag up it must hide the background, so
    // SetBg depends on the game data as well as its arguments.
    g().isRevenge3 = 1;
    bg->SetBg(5, false);
    EXPECT_FALSE(bg->gameObject()->activeSelf());
}

TEST_F(MapTest, ACloudCrossesThePartLeftThenComesBackFromTheRight) {
    // The result is in whole seconds, rounded down, for the way from the starting x to the left
    // limit. From 5 to -160 is 165 of 330 units, so 107, 108 and 109 seconds give 53.5, 54 and
    // 54.5, cut to 53, 54 and 54.
    EXPECT_EQ(MapCloudController::FirstCrossing(5, 107), 53);
    EXPECT_EQ(MapCloudController::FirstCrossing(5, 108), 54);
    EXPECT_EQ(MapCloudController::FirstCrossing(5, 109), 54);
    Open();
    sb::GameObject* o = sb::World::Find("Cloud2");
    ASSERT_NE(o, nullptr);
    auto* cloud = o->GetComponent<MapCloudController>();
    EXPECT_EQ(cloud->minSec, 107);
    EXPECT_EQ(cloud->maxSec, 110);
    const float y = o->WorldPosition().y;
    // In the sky between the header and the hills.
    EXPECT_GE(y, 100);
    EXPECT_LT(y, 160);
    EXPECT_EQ(y, std::floor(y));
    // Cloud2 stands at x 90: floor(250 / 330 t) seconds, 81 or 82.
    Seconds(80);
    // At a steady pace, 80 seconds of an 82-second crossing take the cloud from 90 to about -154.
    // Three seconds later it has re-entered at 170 and, at roughly 3 units a second, has not yet
    // come down to 160.
    EXPECT_LT(o->WorldPosition().x, -150);
    Seconds(3);
    EXPECT_GT(o->WorldPosition().x, 160);
}

// On a screen wider than the reference a cloud turns back out of sight, at the reference's
// speed; the reference and taller phones keep the reference's limits.
TEST(MapCloudSpan, TurnsBackPastTheSidesOfWiderScreensOnly) {
    // Limits are compared exactly, so 135.0004 must still count as the reference half-width of
    // 135. On the tablet, 236 is 180 plus half the widest cloud, 55, and one unit more, so the
    // cloud is fully outside when it turns.
    struct Case {
        float halfWidth;
        float minX, maxX;
    };
    // 180: a 4:3 tablet, where the widest cloud (110 units) clears the sides.
    for (const Case& c :
         {Case{135, -160, 170}, {135.0004f, -160, 170}, {120, -160, 170}, {180, -236, 236}}) {
        SCOPED_TRACE(c.halfWidth);
        const MapCloudController::Span s = MapCloudController::SpanFor(c.halfWidth);
        EXPECT_EQ(s.minX, c.minX);
        EXPECT_EQ(s.maxX, c.maxX);
        // Stretch is the path's width relative to 330. On the tablet 472 units take 472 / 330
        // times as long, which keeps the speed the same.
        EXPECT_FLOAT_EQ((s.maxX - s.minX) / s.Stretch(), 330);
    }
    // From x 90 on the tablet the first crossing runs 326 of the 330 reference units' time.
    EXPECT_EQ(MapCloudController::FirstCrossing(90, 110, -236), 108);
}

}  // namespace
}  // namespace game::test

/*
 * Checks which nodes the two maps lock, where the view stands for a selection, and how taps and
 * unlock sequences move it. Progress comes either from the preferences through the hub's init or
 * straight from SetStageState, and the tests then step time and compare the view with posList. A
 * tap and an unlock both glide the view, and while an unlock runs the map ignores taps, so the
 * timed tests depend on the lengths of the delay, the glides and the clip.
 */
#include <cmath>
#include <set>
#include <string>

#include "home/screens/map_fixture.h"
#include "platform/scene/world.h"
#include "platform/tween/ease.h"
#include "platform/ui/rect_transform.h"

namespace game::test {
namespace {

const char* kNormalNames[] = {"stage1",  "stage2",         "stage3",       "stageRevenge1",
                              "stage4",  "stage5",         "stage6",       "stageRevenge2",
                              "stage7",  "stage8",         "stage9",       "stageRevenge3",
                              "stage10", "stageChallenge", "stageParallel"};

// Gives null when the scene has no such object or the object has no MapStageController, so a
// caller has to check before using it.
MapStageController* Node(const std::string& scroll, const std::string& name) {
    sb::GameObject* o = sb::World::Find("Canvas/MapUi/" + scroll + "/Content/" + name);
    return o ? o->GetComponent<MapStageController>() : nullptr;
}

// Clears stages 1 to `cleared` in order through the game's own rules, as matches would.
void ClearUpTo(GameManager* gm, int cleared) {
    // The last stage is set first because the three calls after it take no stage number and work
    // from the recorded one. With `cleared` at 0 the loop leaves the new game as it is.
    for (int s = 1; s <= cleared; ++s) {
        gm->SetGameDataLastStage(s);
        gm->SetGameDataStageClear();
        gm->SetGameDataStageOpen();
        gm->SetGameDataStageRevenge3Open();
    }
}

TEST_F(MapTest, TheSavedListsDecideWhichNodesAreLocked) {
    struct Case {
        int cleared;
        std::set<std::string> open;
    };
    // Clearing a stage opens the next one, and stages 3, 6 and 9 also open a revenge node.
    // Clearing stage 10 opens the challenge and the parallel way together.
    const Case cases[] = {
        {0, {"stage1"}},
        {2, {"stage1", "stage2", "stage3"}},
        {3, {"stage1", "stage2", "stage3", "stage4", "stageRevenge1"}},
        {6,
         {"stage1", "stage2", "stage3", "stage4", "stageRevenge1", "stage5", "stage6", "stage7",
          "stageRevenge2"}},
        {9,
         {"stage1", "stage2", "stage3", "stage4", "stageRevenge1", "stage5", "stage6", "stage7",
          "stageRevenge2", "stage8", "stage9", "stage10", "stageRevenge3"}},
        {10,
         {"stage1", "stage2", "stage3", "stage4", "stageRevenge1", "stage5", "stage6", "stage7",
          "stageRevenge2", "stage8", "stage9", "stage10", "stageRevenge3", "stageChallenge",
          "stageParallel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stages cleared: " + std::to_string(c.cleared));
        sb::Prefs::DeleteAll();
        Open();
        ClearUpTo(gm, c.cleared);
        // ClearUpTo leaves the last cleared stage as the selection; stage 1 is open in all the
        // cases, so the selection is the same throughout.
        gm->SetGameDataLastStage(1);
        hub->init(g());
        for (const char* n : kNormalNames) {
            MapStageController* node = Node("MapScroll", n);
            ASSERT_NE(node, nullptr) << n;
            const bool locked = !c.open.count(n);
            EXPECT_EQ(node->isDisable, locked) << n;
            EXPECT_EQ(node->disableSheet->activeSelf(), locked) << n;
            EXPECT_EQ(node->iconLock->activeSelf(), locked) << n;
            EXPECT_EQ(node->stageLabelOnOff->gameObject()->activeSelf(), !locked) << n;
        }
    }
}

TEST_F(MapTest, TheParallelWayBackIsNeverLocked) {
    Open();
    // The ten values belong to nodes 1 to 10. Node 0, the way back, has no value of its own, so no
    // saved list can lock it.
    parallel->SetStageState({9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 1);
    EXPECT_FALSE(parallel->stageList[0]->isDisable);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(parallel->stageList[i]->isDisable) << i;
}

TEST_F(MapTest, EachSelectedNodeBringsTheViewToItsPosition) {
    Open();
    const std::vector<int> all(12, 0);
    for (int n = 1; n <= 12; ++n) {
        normal->SetStageState(all, n, false);
        EXPECT_NEAR(normal->viewPosition(), normal->posList[n - 1], 1e-4) << "stage " << n;
        EXPECT_TRUE(normal->stageList[n - 1]->isSelected) << n;
    }
    for (int r = 1; r <= 3; ++r) {
        // The third argument marks revenge mode: the normal nodes are drawn without a highlight,
        // and the call after it moves the view from stage 5 to the revenge node.
        normal->SetStageState(all, 5, true);
        normal->SetStageRevenge3State({0, 0, 0}, r, true);
        EXPECT_NEAR(normal->viewPosition(), normal->posRevenge3List[r - 1], 1e-4)
            << "revenge " << r;
        // In revenge mode only the revenge node is highlighted.
        for (auto* node : normal->stageList) EXPECT_FALSE(node->isSelected);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(normal->stageRevenge3List[i]->isSelected, i == r - 1);
    }
    parallel->gameObject()->SetActive(true);
    // The parallel index starts at the way back, so posList[p] needs no offset, while stage n of
    // the normal map sits at n - 1.
    for (int p = 0; p <= 10; ++p) {
        parallel->SetStageState(std::vector<int>(10, 0), p);
        EXPECT_NEAR(parallel->viewPosition(), parallel->posList[p], 1e-4) << "parallel " << p;
    }
}

TEST_F(MapTest, IgnoredTapsChangeNothingAndMakeNoSound) {
    struct Case {
        const char* what;
        std::function<void(MapTest&)> setup;
        int tapped;  // stage number
    };
    // Stage 4 holds 9, which is locked. Stage 1 is open and unselected, so in the last two cases
    // only the gate or the running unlock can hold the tap back.
    const Case cases[] = {
        {"the selected node", [](MapTest&) {}, 2},
        {"a locked node", [](MapTest&) {}, 4},
        {"any node while the hub's gate is closed", [](MapTest& t) { t.hub->SetIsDisable(true); },
         1},
        {"any node during an unlock", [](MapTest& t) { t.normal->ShowOpenAnimation(4); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sb::Prefs::DeleteAll();
        sb::Prefs::SetString("stageList", "1,1,0,9,9,9,9,9,9,9,9,9");
        sb::Prefs::SetInt("lastStage", 2);
        Open();
        hub->init(g());
        int raised = 0;
        hub->stageSellectEvent.Add([&] { ++raised; });
        c.setup(*this);
        // Read after the setup, because an unlock or a closed gate may itself change the view or
        // the sounds; only the tap's own effect is compared.
        const float view = normal->viewPosition();
        const int sounding = Sounding();
        Tap(normal->stageList[c.tapped - 1]);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(Sounding(), sounding);
        EXPECT_EQ(g().lastStage, 2);
        EXPECT_TRUE(normal->stageList[1]->isSelected);
        EXPECT_FLOAT_EQ(normal->viewPosition(), view);
    }
}

TEST_F(MapTest, ATapGlidesToItsNodeAndALaterTapTakesOverWhereTheViewStands) {
    sb::Prefs::SetString("stageList", "1,1,1,1,1,1,1,1,1,1,1,0");
    Open();
    hub->init(g());
    int raised = 0;
    normal->myEvent.Add([&] { ++raised; });
    Tap(normal->stageList[9]);  // stage 10
    EXPECT_EQ(normal->selectedStageNum, 10);
    EXPECT_EQ(raised, 1);
    EXPECT_GT(Sounding(), 0);
    // Quartic ease-out over 0.75 s.
    Frames(22);
    // At 60 frames a second 0.75 s is 45 frames, so 22 frames give 1 - (23/45)^4, about 0.93 of
    // the way. Multiplying by the target alone is enough because the view starts at 0.
    const float expected = sb::Evaluate(sb::Ease::OutQuart, 22 / 45.0f) * normal->posList[9];
    EXPECT_NEAR(normal->viewPosition(), expected, 0.02f);
    const float mid = normal->viewPosition();
    Tap(normal->stageList[4]);  // stage 5, from where the view stands
    Frames(1);
    // A takeover from the current position moves little in one frame: about 9 percent of the 0.43
    // between the view and stage 5, or 0.04. A jump back to the start or on to stage 10 would
    // exceed the limit.
    EXPECT_LT(std::fabs(normal->viewPosition() - mid), 0.05f);
    Seconds(0.8f);
    EXPECT_NEAR(normal->viewPosition(), normal->posList[4], 1e-4);
    EXPECT_TRUE(normal->stageList[4]->isSelected);
    EXPECT_FALSE(normal->stageList[9]->isSelected);
    EXPECT_EQ(raised, 2);
}

TEST_F(MapTest, TheUnlockSequenceGlidesInPlaysTheClipsAndGlidesBack) {
    struct Case {
        int open;
        const char* node;
        const char* companion;  // or null
        float openPos, backPos;
    };
    // Stages 4, 7 and 11 unlock a second node with them. backPos is the position of the stage
    // before, which lastStage selects: opening stage 4 glides to 0.219 and returns to stage 3 at
    // 0.112.
    const Case cases[] = {
        {4, "stage4", "stageRevenge1", 0.219f, 0.112f},
        {7, "stage7", "stageRevenge2", 0.498f, 0.392f},
        {11, "stageChallenge", "stageParallel", 0.959f, 0.815f},
        {12, "stageParallel", nullptr, 1.0f, 0.904f},
        {5, "stage5", nullptr, 0.325f, 0.257f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        sb::Prefs::DeleteAll();
        sb::Prefs::SetInt("lastStage", c.open - 1);
        Open();
        hub->init(g());
        int ended = 0, unlockSounds = 0;
        normal->openAnimationEvent.Add([&] { ++ended; });
        normal->ShowOpenAnimation(c.open);
        EXPECT_TRUE(normal->isAnimating);
        Seconds(1.5f + 0.05f);  // the delay and the glide
        EXPECT_NEAR(normal->viewPosition(), c.openPos, 1e-3);
        MapStageController* node = Node("MapScroll", c.node);
        MapStageController* companion = c.companion ? Node("MapScroll", c.companion) : nullptr;
        EXPECT_TRUE(node->openAnimation->activeSelf());
        if (companion) {
            EXPECT_TRUE(companion->openAnimation->activeSelf());
        }
        // Counted from here, after the glide, so that the difference holds just the unlock sounds:
        // one for each node that opens.
        const int before = Sounding();
        Seconds(0.6f);
        unlockSounds = Sounding() - before;
        EXPECT_EQ(unlockSounds, companion ? 2 : 1);
        EXPECT_TRUE(normal->isAnimating);
        Seconds(0.7f + 0.8f);  // the rest of the clip and the glide back
        EXPECT_NEAR(normal->viewPosition(), c.backPos, 1e-3);
        EXPECT_FALSE(normal->isAnimating);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(node->isDisable);
        if (companion) {
            EXPECT_FALSE(companion->isDisable);
        }
    }
}

TEST_F(MapTest, AnUnlockWhoseNodeIsGoneOrNeverEndsGivesTheMapBack) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "node destroyed" : "clip never ends");
        sb::Prefs::DeleteAll();
        sb::Prefs::SetInt("lastStage", 3);
        Open();
        hub->init(g());
        int ended = 0;
        normal->openAnimationEvent.Add([&] { ++ended; });
        normal->ShowOpenAnimation(4);
        // Lets the delay and the glide finish, so the node is lost or its clip stopped while the
        // map waits for the clip. Only the timeout can then end the sequence, and it must raise
        // the event once.
        Seconds(1.55f);
        MapStageController* node = normal->stageList[3];
        if (destroy)
            sb::World::Destroy(node->gameObject());
        else
            node->openAnimationController->StopAnimation();
        Seconds(MapScrollBase::kOpenTimeout + 1);
        EXPECT_FALSE(normal->isAnimating);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(MapTest, ANodeRunsOneBobAndAnUnselectedUfoRestsInPlace) {
    Open();
    const std::vector<int> all(12, 0);
    MapStageController* a = normal->stageList[2];
    MapStageController* b = normal->stageList[3];
    normal->SetStageState(all, 3, false);
    Seconds(0.3f);
    normal->SetStageState(all, 3, false);  // drawn again, same selection
    // Kill returns how many tweens it stopped, so 1 proves that the second draw did not stack
    // another bob on the first. It also stops that bob, which is why SetStageObj starts it again.
    EXPECT_EQ(sb::tween::Kill(a->ufoRt->gameObject()), 1);
    a->SetStageObj(true);
    Seconds(0.4f);
    // The ufo must be off its resting height before the selection leaves it; otherwise the final
    // position checks would pass without any return.
    EXPECT_LT(a->ufoRt->gameObject()->transform().localPosition.y, a->ufoY);
    Tap(b);
    EXPECT_TRUE(b->isBobbing());
    EXPECT_FALSE(a->isBobbing());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(a->ufoRt->gameObject()->transform().localPosition.y, a->ufoY);
    EXPECT_FLOAT_EQ(a->ufoRt->gameObject()->transform().localPosition.x, a->ufoX);
}

TEST_F(MapTest, TheParallelUnlockGlidesToTheStageAndBackToTheOneBefore) {
    sb::Prefs::SetInt("isParallel", 1);
    sb::Prefs::SetString("parallelStageList", "1,1,9,9,9,9,9,9,9,9");
    sb::Prefs::SetInt("parallelLastStage", 2);
    Open();
    hub->initParallel(g());
    int ended = 0;
    hub->EventOnShowAnimation.Add([&] { ++ended; });
    // Takes no stage number: with parallelLastStage at 2 the next stage, 3, opens, and the view
    // returns to stage 2. The waits add up to the same 3.65 seconds as on the normal map.
    hub->ShowOpenAnimationParallel(g());
    EXPECT_TRUE(detail->isOpenAnimating);
    Seconds(1.55f);
    EXPECT_NEAR(parallel->viewPosition(), parallel->posList[3], 1e-3);
    Seconds(1.3f + 0.8f);
    EXPECT_NEAR(parallel->viewPosition(), parallel->posList[2], 1e-3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(detail->isOpenAnimating);
    EXPECT_FALSE(parallel->stageList[3]->isDisable);
}

}  // namespace
}  // namespace game::test

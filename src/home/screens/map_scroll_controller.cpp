/*
 * Maps stage numbers to nodes and scroll positions for the normal world and hands the drawing,
 * picking and unlocking to the base class. Numbers count from 1 and list entries from 0, so stage
 * n sits at n - 1 in stageList, posList and posOpenList alike. Revenge nodes have lists and
 * numbers of their own, and the isRevenge3 flag decides which of the two sets holds the highlight
 * and places the view. FindNodes must have filled the lists before a state is set.
 */
#include "home/screens/map_scroll_controller.h"

#include "home/screens/map_stage_controller.h"
#include "platform/core/log.h"

namespace game {

namespace {
// Value of entry i, or locked when the list is short.
int At(const std::vector<int>& l, int i) {
    return i >= 0 && i < static_cast<int>(l.size()) ? l[i] : 9;
}
}  // namespace

void MapScrollController::FindNodes() {
    stage1Controller = FindNode("stage1");
    stage2Controller = FindNode("stage2");
    stage3Controller = FindNode("stage3");
    stageRevenge1 = FindNode("stageRevenge1");
    stage4Controller = FindNode("stage4");
    stage5Controller = FindNode("stage5");
    stage6Controller = FindNode("stage6");
    stageRevenge2 = FindNode("stageRevenge2");
    stage7Controller = FindNode("stage7");
    stage8Controller = FindNode("stage8");
    stage9Controller = FindNode("stage9");
    stageRevenge3 = FindNode("stageRevenge3");
    stage10Controller = FindNode("stage10");
    stageChallengeController = FindNode("stageChallenge");
    stageParallelController = FindNode("stageParallel");
    // The order is the numbering: the challenge stage is 11 and the parallel node 12. The revenge
    // nodes stay out, although they stand between the stages on the map, or the numbers after 3
    // would shift.
    stageList = {stage1Controller,  stage2Controller,         stage3Controller,
                 stage4Controller,  stage5Controller,         stage6Controller,
                 stage7Controller,  stage8Controller,         stage9Controller,
                 stage10Controller, stageChallengeController, stageParallelController};
    stageRevenge3List = {stageRevenge1, stageRevenge2, stageRevenge3};
}

// A pick in either set has to clear the highlight in both, so the two lists are joined.
std::vector<MapStageController*> MapScrollController::AllNodes() const {
    std::vector<MapStageController*> all = stageList;
    all.insert(all.end(), stageRevenge3List.begin(), stageRevenge3List.end());
    return all;
}

void MapScrollController::SetStageState(const std::vector<int>& stageStates, int selectedStage,
                                        bool isRevenge3) {
    for (int i = 0; i < static_cast<int>(stageList.size()); ++i) {
        const int n = i + 1;
        // The callback captures n by value, as it runs long after the loop has ended.
        DrawNode(stageList[i], At(stageStates, i), n == selectedStage && !isRevenge3,
                 [this, n] { OnTapStage(n); });
    }
    // Selected stage 5 puts the view at posList[4], 0.325. With isRevenge3 set, the view is left
    // to SetStageRevenge3State.
    if (!isRevenge3 && selectedStage >= 1 && selectedStage <= static_cast<int>(posList.size()))
        SetViewAt(posList[selectedStage - 1]);
}

void MapScrollController::SetStageRevenge3State(const std::vector<int>& stageRevenge3States,
                                                int selectedStageRevenge3, bool isRevenge3) {
    for (int i = 0; i < static_cast<int>(stageRevenge3List.size()); ++i) {
        const int n = i + 1;
        DrawNode(stageRevenge3List[i], At(stageRevenge3States, i),
                 n == selectedStageRevenge3 && isRevenge3, [this, n] { OnTapRevenge3(n); });
    }
    if (isRevenge3 && selectedStageRevenge3 >= 1 &&
        selectedStageRevenge3 <= static_cast<int>(posRevenge3List.size()))
        SetViewAt(posRevenge3List[selectedStageRevenge3 - 1]);
}

void MapScrollController::OnTapStage(int n) {
    // Only stageList's size is checked here, so posList must hold at least as many entries.
    if (!AcceptTap() || n < 1 || n > static_cast<int>(stageList.size())) return;
    selectedStageNum = n;
    Pick(AllNodes(), stageList[n - 1], posList[n - 1], myEvent);
}

void MapScrollController::OnTapRevenge3(int n) {
    if (!AcceptTap() || n < 1 || n > static_cast<int>(stageRevenge3List.size())) return;
    selectedStageRevenge3Num = n;
    Pick(AllNodes(), stageRevenge3List[n - 1], posRevenge3List[n - 1], myEventRevenge3);
}

void MapScrollController::ShowOpenAnimation(int openStageNum) {
    // Stage 1 is refused as well: it has no stage before it for the view to return to.
    if (openStageNum < 2 || openStageNum > static_cast<int>(stageList.size())) {
        // Nothing to unlock: end at once so that whoever waits goes on.
        sb::log::Warn("[MapScrollController] no stage " + std::to_string(openStageNum) +
                      " to unlock");
        openAnimationEvent.Invoke();
        return;
    }
    // Stages 4, 7, 10 and 11 bring a second node along. Its clip plays with the stage's, but the
    // sequence waits only for the stage's own.
    MapStageController* companion = nullptr;
    switch (openStageNum) {
        case 4:
            companion = stageRevenge1;
            break;
        case 7:
            companion = stageRevenge2;
            break;
        case 10:
            companion = stageRevenge3;
            break;
        case 11:
            companion = stageParallelController;
            break;
        default:
            break;
    }
    // Unlocking stage 4 glides to 0.219, between the first revenge node (0.186) and stage 4
    // (0.257), and then returns to stage 3 at 0.112.
    RunOpenSequence(openStageNum, posOpenList[openStageNum - 1], stageList[openStageNum - 1],
                    companion, posList[openStageNum - 2]);
}

}  // namespace game

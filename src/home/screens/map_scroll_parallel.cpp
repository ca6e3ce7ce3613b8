/*
 * Runs the parallel world's map on the shared scroll base. The node back to the normal world takes
 * index 0, so a stage's number is also its index in stageList and posList. Only the list of
 * states, which has no entry for that node, is shifted by one.
 */
#include "home/screens/map_scroll_parallel.h"

#include "home/screens/map_stage_controller.h"
#include "platform/core/log.h"

namespace game {

void MapScrollParallel::FindNodes() {
    stageParallelController = FindNode("stageParallel");
    stage1Controller = FindNode("stage1");
    stage2Controller = FindNode("stage2");
    stage3Controller = FindNode("stage3");
    stage4Controller = FindNode("stage4");
    stage5Controller = FindNode("stage5");
    stage6Controller = FindNode("stage6");
    stage7Controller = FindNode("stage7");
    stage8Controller = FindNode("stage8");
    stage9Controller = FindNode("stage9");
    stage10Controller = FindNode("stage10");
    stageList = {stageParallelController, stage1Controller, stage2Controller, stage3Controller,
                 stage4Controller,        stage5Controller, stage6Controller, stage7Controller,
                 stage8Controller,        stage9Controller, stage10Controller};
}

void MapScrollParallel::SetStageState(const std::vector<int>& stageStates, int selectedStage) {
    for (int i = 0; i < static_cast<int>(stageList.size()); ++i) {
        // The way back is never locked, whatever the list holds.
        int v = 1;
        // Stage 3 reads stageStates[2]; a stage past the end of a short list counts as locked.
        if (i > 0) v = i - 1 < static_cast<int>(stageStates.size()) ? stageStates[i - 1] : 9;
        DrawNode(stageList[i], v, i == selectedStage, [this, i] { OnTapStage(i); });
    }
    if (selectedStage >= 0 && selectedStage < static_cast<int>(posList.size()))
        SetViewAt(posList[selectedStage]);
}

void MapScrollParallel::OnTapStage(int n) {
    // 0 is a valid pick here, the way back, and the last valid one is 10.
    if (!AcceptTap() || n < 0 || n >= static_cast<int>(stageList.size())) return;
    selectedStageNum = n;
    Pick(stageList, stageList[n], posList[n], myEvent);
}

void MapScrollParallel::ShowOpenAnimation(int openStageNum) {
    // Refused numbers still fire the event, so that a waiting listener goes on.
    if (openStageNum < 2 || openStageNum >= static_cast<int>(stageList.size())) {
        sb::log::Warn("[MapScrollParallel] no stage " + std::to_string(openStageNum) +
                      " to unlock");
        openAnimationEvent.Invoke();
        return;
    }
    // No second node opens here, so the view goes to the stage itself: for stage 5 to 0.4327, then
    // back to stage 4 at 0.3461.
    RunOpenSequence(openStageNum, posList[openStageNum], stageList[openStageNum], nullptr,
                    posList[openStageNum - 1]);
}

}  // namespace game

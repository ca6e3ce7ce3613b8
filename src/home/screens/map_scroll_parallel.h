/*
 * Holds the nodes and scroll positions of the parallel world's map, with the way back in front of
 * the stages in both lists.
 */
#pragma once

#include <array>
#include <vector>

#include "home/screens/map_scroll_base.h"

namespace game {

// The parallel world's map: the node back to the normal world and parallel stages 1 to 10.
class MapScrollParallel : public MapScrollBase {
  public:
    // One entry per node in stageList's order, entry 0 being the way back; OnTapStage relies on
    // the equal length.
    static constexpr std::array<float, 11> kPosList = {0,       0.0843f, 0.1726f, 0.2591f,
                                                       0.3461f, 0.4327f, 0.5212f, 0.6082f,
                                                       0.6956f, 0.7827f, 0.8692f};

    MapStageController *stageParallelController = nullptr, *stage1Controller = nullptr,
                       *stage2Controller = nullptr, *stage3Controller = nullptr,
                       *stage4Controller = nullptr, *stage5Controller = nullptr,
                       *stage6Controller = nullptr, *stage7Controller = nullptr,
                       *stage8Controller = nullptr, *stage9Controller = nullptr,
                       *stage10Controller = nullptr;
    std::vector<MapStageController*> stageList;
    std::vector<float> posList{kPosList.begin(), kPosList.end()};

    // `stageStates` starts with stage 1, whereas `selectedStage` may be 0 to select the way back.
    void SetStageState(const std::vector<int>& stageStates, int selectedStage);
    void ShowOpenAnimation(int openStageNum) override;

  protected:
    void FindNodes() override;

  private:
    void OnTapStage(int n);
};

}  // namespace game

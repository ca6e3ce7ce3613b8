/*
 * Holds the nodes, scroll positions and selection of the normal world's map. The position tables
 * run parallel to the node lists, entry for entry, so a node added to or moved within a list needs
 * the same change in its tables. Normal and revenge picks are reported through separate events,
 * each with its own selected number.
 */
#pragma once

#include <array>
#include <vector>

#include "home/screens/map_scroll_base.h"

namespace game {

// The normal world's map: stages 1 to 10, the challenge stage, the three revenge stages and the
// node into the parallel world, on one horizontal scroll.
class MapScrollController : public MapScrollBase {
  public:
    // Normalised scroll positions, 0 at one end and 1 at the other, in stageList's order: entry 10
    // is the challenge stage and entry 11 the parallel node.
    static constexpr std::array<float, 12> kPosList = {
        0, 0.046f, 0.112f, 0.257f, 0.325f, 0.392f, 0.536f, 0.604f, 0.67f, 0.815f, 0.904f, 1};
    static constexpr std::array<float, 3> kPosRevenge3List = {0.186f, 0.464f, 0.744f};
    // While a stage and its companion node unlock, the view stands between the two.
    static constexpr std::array<float, 12> kPosOpenList = {
        0, 0.046f, 0.112f, 0.219f, 0.325f, 0.392f, 0.498f, 0.604f, 0.67f, 0.777f, 0.959f, 1};

    MapStageController *stage1Controller = nullptr, *stage2Controller = nullptr,
                       *stage3Controller = nullptr, *stageRevenge1 = nullptr,
                       *stage4Controller = nullptr, *stage5Controller = nullptr,
                       *stage6Controller = nullptr, *stageRevenge2 = nullptr,
                       *stage7Controller = nullptr, *stage8Controller = nullptr,
                       *stage9Controller = nullptr, *stageRevenge3 = nullptr,
                       *stage10Controller = nullptr, *stageChallengeController = nullptr,
                       *stageParallelController = nullptr;
    // Empty until FindNodes runs; a node that was not found stays in its place as null, so the
    // numbering holds.
    std::vector<MapStageController*> stageList;
    std::vector<MapStageController*> stageRevenge3List;
    std::vector<float> posList{kPosList.begin(), kPosList.end()};
    std::vector<float> posRevenge3List{kPosRevenge3List.begin(), kPosRevenge3List.end()};
    std::vector<float> posOpenList{kPosOpenList.begin(), kPosOpenList.end()};
    // Tells of a revenge pick; selectedStageRevenge3Num is set before it fires.
    sb::Event myEventRevenge3;
    int selectedStageRevenge3Num = 0;

    // Pass the same isRevenge3 to this and to SetStageRevenge3State, or both sets or neither could
    // show a highlight.
    void SetStageState(const std::vector<int>& stageStates, int selectedStage, bool isRevenge3);
    void SetStageRevenge3State(const std::vector<int>& stageRevenge3States,
                               int selectedStageRevenge3, bool isRevenge3);
    void ShowOpenAnimation(int openStageNum) override;

  protected:
    void FindNodes() override;

  private:
    void OnTapStage(int n);
    void OnTapRevenge3(int n);
    std::vector<MapStageController*> AllNodes() const;
};

}  // namespace game

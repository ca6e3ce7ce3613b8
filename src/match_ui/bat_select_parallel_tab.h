#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Button;
class Image;
}  // namespace sb

namespace game {

class BatSelectButtonController;
class TotalBatCostParallel;

// The tab panel of the parallel selection: the right and left tabs, the thirteen tiles with
// their costs, the markers over the two chosen tiles and the pair's total cost. The active tab
// decides which side a tile click sets; choosing the other side's bat swaps the two.
class BatSelectParallelTab : public sb::Component {
  public:
    static constexpr int kBatCount = 13;

    sb::Image* FrameR = nullptr;
    sb::Image* FrameL = nullptr;
    sb::Button* ButtonR = nullptr;
    sb::Button* ButtonL = nullptr;
    TotalBatCostParallel* TotalCost = nullptr;
    sb::Image* IconR = nullptr;
    sb::Image* IconL = nullptr;
    bool isTabR = true;
    std::vector<sb::Vec3> IconPosList;
    std::vector<BatSelectButtonController*> BatSelectButtonControllerList;
    int selectBatNumR = 1;
    int selectBatNumL = 2;
    sb::Event batSelectEvent;

    void Configure(const sb::Settings&) override;

    void InitNormalMode(const std::vector<int>& batList, const std::vector<int>& batEvoList,
                        const std::vector<int>& batEvoList2, int lastBatR, int lastBatL);
    void OnTab(bool isR);
    void OnTabR();
    void OnTabL();
    void OnSelectBat(int selectNum);
    void SetSelectBat(int beforeSelectNum);
    void SetBatCost();
    void OnPlayBall();

  private:
    void PlaceIcons();
    void MarkSides();
    BatSelectButtonController* Tile(int batNum) const;
};

}  // namespace game

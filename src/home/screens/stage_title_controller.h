#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace game {

// The title image of the selected stage at the top of the map; it pops when a stage is picked.
class StageTitleController : public sb::Component {
  public:
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopTime = 0.5f;

    sb::GameObject *title1 = nullptr, *title2 = nullptr, *title3 = nullptr, *title4 = nullptr,
                   *title5 = nullptr, *title6 = nullptr, *title7 = nullptr, *title8 = nullptr,
                   *title9 = nullptr, *title10 = nullptr, *titleChallenge = nullptr,
                   *titleParallel = nullptr;
    std::vector<sb::GameObject*> titleList;
    sb::GameObject *title1p = nullptr, *title2p = nullptr, *title3p = nullptr, *title4p = nullptr,
                   *title5p = nullptr, *title6p = nullptr, *title7p = nullptr, *title8p = nullptr,
                   *title9p = nullptr, *title10p = nullptr;
    std::vector<sb::GameObject*> titleListP;
    sb::GameObject *titleChallengeBg = nullptr, *titleParallelBg = nullptr;
    sb::GameObject *titleRevenge1 = nullptr, *titleRevenge2 = nullptr, *titleRevenge3 = nullptr;
    sb::GameObject *titleRevenge1Bg = nullptr, *titleRevenge2Bg = nullptr,
                   *titleRevenge3Bg = nullptr;
    std::vector<sb::GameObject*> titleRevenge3List;
    std::vector<sb::GameObject*> titleRevenge3BgList;

    void Configure(const sb::Settings&) override;
    void SetTitle(int stageNum, bool isAnime);
    void SetTitleParallel(int stageNum, bool isAnime);
    void SetTitleRevenge3(int stageRevenge3Num, bool isAnime);

  private:
    // Shows entry `index` of `list` (none when out of range) and hides the others; returns it.
    static sb::GameObject* ShowOnly(const std::vector<sb::GameObject*>& list, int index);
    static void Pop(sb::GameObject* title);
};

}  // namespace game

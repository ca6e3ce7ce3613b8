#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace sb {
class Button;
class Text;
}  // namespace sb

namespace game {

// One difficulty of one stage row: a set and a clear button per mission star. The normal map's
// units edit `starList` and `stageList`; with "parallel" they edit the parallel world's lists.
//
// Settings: {"parallel": false}
class CMUnitDifficulty : public sb::Component {
  public:
    static constexpr int kMissions = 4;
    static constexpr int kChallengeStage = 11;

    int stageNum = 1;
    int difficultyNum = 1;

    void Configure(const sb::Settings& s) override;

    void SetStar(int numStage, int numDifficulty);
    void AllSetStar(int state);
    void OnStar(int missionNum) { SetGameDataMissionStar(missionNum, 1); }
    void OnStarNo(int missionNum) { SetGameDataMissionStar(missionNum, 0); }
    void SetGameDataMissionStar(int missionNum, int missionState);

    bool parallel() const { return parallel_; }

  private:
    // The record's flags of this stage and difficulty; null when the record has no such cell.
    std::vector<int>* ListStar() const;
    // Recounts the map's stars (its own stages only) and saves its star tree.
    void SaveStarLists() const;
    void SetGameDataMissionIncentiveForStar() const;
    // A first-mission star marks the difficulty cleared and opens the next stage.
    void ClearStage() const;

    bool parallel_ = false;
    sb::Text* titleText_ = nullptr;
    std::array<sb::Button*, kMissions> listStarButton_{};
    std::array<sb::Button*, kMissions> listStarNoButton_{};
};

}  // namespace game

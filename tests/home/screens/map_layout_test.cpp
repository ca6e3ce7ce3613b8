/*
 * Guards the placing of the map's parts by comparing their canvas rectangles, with y growing
 * upwards. Both tests open the scene, look parts up by path and require that the rectangles stay
 * apart. Nothing is tapped, and no part is asked whether it is shown, so hidden panels are covered
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "map_fixture.h"
#include "platform/ui/button.h"

namespace game::test {
namespace {

// The parts of a node a player reads as the node; its glow, arrow and burst come and go.
const char* const kNodeBody[] = {"pad", "ufo", "stageLabel", "stageNum", "iconLock"};

TEST_F(MapTest, NoNodeOfEitherMapReachesTheDailyGiftOrItsCountdown) {
    // The map scrolls sideways, so any node may pass under the gift: the node band must end
    // below it.
    Open();
    const sb::GameObject* wait = hub->ButtonDailyRewardWait->gameObject();
    float lowest = CanvasRect(wait).y;
    // The countdown and its plate may hang lower than the buttons, so the limit is the lowest
    // bottom edge of all four objects.
    for (const sb::GameObject* o : {hub->ButtonDailyReward->gameObject(),
                                    wait->Find("NextRestTime"), wait->Find("NextRestTime/plate")})
        lowest = std::min(lowest, CanvasRect(o).y);
    int nodes = 0;
    for (const char* map : {"MapScroll", "MapScrollParallel"})
        for (const auto& node :
             hub->gameObject()->Find(std::string(map) + "/Content")->children()) {
            // Content may hold children that are not nodes; they are skipped and not counted.
            if (!node->GetComponent<MapStageController>()) continue;
            ++nodes;
            for (const char* part : kNodeBody) {
                const sb::GameObject* o = node->Find(part);
                ASSERT_TRUE(o) << node->name() << "/" << part;
                EXPECT_LE(CanvasRect(o).yMax(), lowest)
                    << map << "/" << node->name() << "/" << part;
            }
        }
    // Proves the loop really met the nodes: 15 on the normal map and 11 on the parallel one. A new
    // node changes this sum.
    EXPECT_EQ(nodes, 15 + 11);
    EXPECT_FALSE(Overlap(CanvasRect(wait), CanvasRect(hub->gameObject()->Find("StageTitle"))))
        << "the gift sits beside the title";
}

TEST_F(MapTest, TheFreeStaminaBubbleRestsClearOfEveryStarRowPlayAndTheGift) {
    Open();
    sb::GameObject* detail = hub->gameObject()->Find("StageDetail");
    const sb::Rect bubble = CanvasRect(detail->Find("FukidashiAd"));
    std::vector<std::string> parts = {"ButtonPlayBall", "ButtonPlayBallDisable",
                                      "MissionRevenge/ButtonRanking"};
    for (const char* panel : {"MissionStage", "MissionStageParallel"})
        for (int i = 1; i <= 4; ++i)
            parts.push_back(std::string(panel) + "/Mission" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) {
        parts.push_back("MissionStageRevenge3/Mission" + std::to_string(i));
        parts.push_back("MissionRevenge/MissionRevenge" + std::to_string(i));
    }
    for (const std::string& part : parts) {
        const sb::GameObject* o = detail->Find(part);
        // A renamed or removed part ends the test here, before its rectangle is read through a
        // null pointer.
        ASSERT_TRUE(o) << part;
        EXPECT_FALSE(Overlap(bubble, CanvasRect(o))) << part;
    }
    for (const sb::Button* gift : {hub->ButtonDailyReward, hub->ButtonDailyRewardWait})
        EXPECT_FALSE(Overlap(bubble, CanvasRect(gift->gameObject()))) << gift->gameObject()->name();
}

}  // namespace
}  // namespace game::test

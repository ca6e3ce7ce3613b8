/*
 * Holds the player's state as plain fields with their starting values and no logic of its own. The
 * lists start empty, so code that indexes them has to check the size first, as the manager does
 * for its events. Stage and bat numbers count from 1, so the entry for a number sits at number -
 * 1.
 */
#pragma once

#include <string>
#include <vector>

namespace game {

// In-memory mirror of every saved key. Each field is stored under a key of the same name, as the
// table in state/saved_key.cpp says; only GameManager writes it, always together with its key.
struct GameData {
    int coin = 0;
    int stamina = 10;
    int staminaMax = 10;
    std::vector<int> stageList;
    // Level of each bat by bat - 1; BatData takes 0 as not owned and works out its values as for
    // level 1.
    std::vector<int> batList;
    std::vector<int> batEvolutionList;
    std::vector<int> batEvolutionList2;
    // [stage][difficulty][mission]
    std::vector<std::vector<std::vector<int>>> starList;
    int starAllNum = 0;
    std::vector<int> stageRevenge3List;
    std::vector<std::vector<std::vector<int>>> starRevenge3List;
    int isRevenge3 = 0;
    int lastStageRevenge3 = 1;
    std::vector<int> lastDifficultyRevenge3List;
    std::vector<int> missionList;
    std::vector<int> highScoreList;
    int lastStage = 1;
    // Difficulty by stage - 1: the stage events look up entry lastStage - 1 and report 0 when it
    // is missing.
    std::vector<int> lastDifficultyList;
    int lastBat = 1;
    int lastPos = 0;
    int staminaRestTime = 599;
    std::string lastTime;
    int bgm = 1;
    int se = 1;
    int language = 1;
    int lastPlayMode = 0;
    int playingBallCount = 0;
    std::vector<std::string> playingJudgeList;
    int playingComboNum = 0;
    int playingMaxCombo = 0;
    int playingEnemyHp = 0;
    float playingSp = 0;
    int playingNormalBatHp = 0;
    std::vector<int> playingNormalAfterMissionStarList;
    std::vector<int> playingChallengeBatHpList;
    int playingChallengeStageNum = 0;
    int playingChallengeIsContinue = 0;
    int playingChallengeAllDamageNum = 0;
    std::vector<int> playingChallengeAfterMissionStarList;
    int playingChallengeAllBatDamageNum = 0;
    int playingIsBatSelect = 0;
    int isReview = 0;
    std::string rankRecordId1;
    std::string rankRecordId2;
    std::string rankRecordId3;
    std::string rankRecordId4;
    std::string nickName;
    int isGymNew = 0;
    int sweat = 10;
    int gymLvHp = 0;
    int gymLvAtk = 0;
    int gymLvTime = 0;
    // Starts at 1 where the other three gym levels start at 0, so clearing all four to 0 would not
    // give back a fresh record.
    int gymLvGym = 1;
    int sweatRestTime = 5;
    int sweatBonusRestTime = 1800;
    std::string lastTimeSweatGet;
    std::string lastTimeSweatBonus;
    int isParallel = 0;
    std::vector<int> parallelStageList;
    std::vector<std::vector<std::vector<int>>> parallelStarList;
    int parallelStarAllNum = 0;
    std::vector<int> parallelMissionList;
    std::vector<int> parallelHighScoreList;
    int parallelLastStage = 1;
    std::vector<int> parallelLastDifficultyList;
    int parallelLastBatR = 1;
    int parallelLastBatL = 1;
    int dayGotDailyReward = 0;
    std::string dateGotDailyReward;
    std::string dateNextDailyReward;
};

}  // namespace game

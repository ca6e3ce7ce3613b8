#pragma once

#include <string>

namespace game {

// One row of a ranking board as the window shows it.
struct RankingData {
    std::string nickName;
    int scoreNum = 0;
};

// Ranking rules the controller, the windows and the board's records share.
namespace ranking {

inline constexpr int kMaxScore = 99999999;
inline constexpr int kMaxRank = 99999;
inline constexpr int kMaxNameChars = 16;
inline constexpr int kRows = 20;

inline int CapScore(long long s) {
    return s < 0 ? 0 : s > kMaxScore ? kMaxScore : static_cast<int>(s);
}
// What the board keeps of a name: control characters and broken UTF-8 dropped, then at most
// kMaxNameChars characters. The server cleans the same way, so the window shows what it holds.
std::string CleanName(const std::string& name);

}  // namespace ranking
}  // namespace game

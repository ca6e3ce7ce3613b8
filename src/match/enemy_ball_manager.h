#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class EnemyBallController;

// Owns the thrown ball of one lane: creates it from the stage's template, relays its passing,
// and judges a swing against the window the ball is in.
//
// Settings: "ball1" .. "ball11", "pBall1" .. "pBall11": template names.
class EnemyBallManager : public sb::Component {
  public:
    static constexpr const char* NG = "n";
    static constexpr const char* OK = "o";
    static constexpr const char* BETTER = "g";
    static constexpr const char* BEST = "p";
    static constexpr const char* BEST1 = "best1";
    static constexpr const char* BEST2 = "best2";
    static constexpr const char* BEST3 = "best3";
    static constexpr const char* BEST4 = "best4";
    static constexpr const char* STRIKE = "t";
    static constexpr const char* BREAK = "b";
    static constexpr const char* CLEAR = "c";
    static constexpr const char* SP = "s";
    static constexpr const char* BETTER_OK_P10_R = "better_ok_p10_R";
    static constexpr const char* BETTER_OK_P10_L = "better_ok_p10_L";
    static constexpr const char* NOTHING = "nothing";

    std::vector<std::string> ballTemplateList;
    std::vector<std::string> pBallTemplateList;
    std::string currentBallTemplate;
    sb::Weak<sb::GameObject> ball;  // the live ball
    sb::Weak<EnemyBallController> ballController;
    sb::Event myEvent;
    int batCriLength = 1;
    bool isThrowBall = false;
    bool isFast = false;
    bool isParallel = false;
    sb::Event EventIsEnableHit;

    void Configure(const sb::Settings& s) override;

    void SetBall(int stageNum, int batCL);
    void SetBallParallel(int stageNum, int batCL);
    void ThrowBall(const std::string& animationID);
    void ThrowBallFirst(const std::string& animationID);
    void DeleteBall();
    std::string GetTiming(int batCL);

    // The judgement of a window state for a bat of critical length batCL (1 to 4).
    static std::string Judge(const std::string& timing, int batCL);

  private:
    EnemyBallController* CreateBall(const std::string& animationID);
    std::array<std::string, 11> ball_{}, pBall_{};  // ball1 .. ball11, pBall1 .. pBall11
    sb::Event::Id strikeId_ = 0;
};

}  // namespace game

#pragma once

#include <string>

#include "platform/event/event.h"
#include "platform/scene/component.h"

namespace sb {
class Animator;
class Image;
class RectTransform;
}  // namespace sb

namespace game {

// The judgement banner of a ball: its picture and size by judgement code, and the clip that
// shows it; myEvent tells when the clip has ended.
//
// Settings: {"perfect","great","good","bad","Sp": sprite addresses, "perfectWidth",
//            "greatWidth","goodWidth","badWidth","spWidth","nHeight","spHeight": units}
class JudgeController : public sb::Component {
  public:
    std::string perfect = "match_ui/hud/judge_perfect";
    int perfectWidth = 150;
    std::string great = "match_ui/hud/judge_great";
    int greatWidth = 130;
    std::string good = "match_ui/hud/judge_good";
    int goodWidth = 110;
    std::string bad = "match_ui/hud/judge_strike";
    int badWidth = 130;
    std::string Sp = "match_ui/hud/judge_special";
    int spWidth = 180;
    int nHeight = 44;
    int spHeight = 60;
    sb::Image* image = nullptr;
    sb::RectTransform* rectTransform = nullptr;
    sb::Animator* anime = nullptr;
    sb::Event myEvent;

    void Configure(const sb::Settings& s) override;

    void SetJudge(const std::string& judge);
    void StopAnime();
    void EndAnimation() { myEvent.Invoke(); }

  private:
};

}  // namespace game

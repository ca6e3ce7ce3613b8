#pragma once

#include <string>

#include "platform/scene/component.h"

namespace sb {
class Image;
}

namespace game {

// The judgement icon of a result strip, by judgement code.
//
// Settings: {"P","G1","G2","B","X1","X2","S": sprite addresses}
class TimingIconController : public sb::Component {
  public:
    std::string P = "match_ui/hud/icon_timing_p";
    std::string G1 = "match_ui/hud/icon_timing_g";
    std::string G2 = "match_ui/hud/icon_timing_o";
    std::string B = "match_ui/hud/icon_timing_t";
    std::string X1 = "match_ui/hud/icon_timing_b";
    std::string X2 = "match_ui/hud/icon_timing_c";
    std::string S = "match_ui/hud/icon_timing_s";
    sb::Image* image = nullptr;

    void Configure(const sb::Settings& s) override;

    // Any other code leaves the icon as it was.
    void SetTiming(const std::string& hitTiming);

  private:
};

}  // namespace game

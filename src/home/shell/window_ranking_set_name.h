#pragma once

#include <string>

#include "home/shell/home_window.h"

namespace sb {
class InputField;
class Text;
}  // namespace sb

namespace game {

// The nickname prompt of the ranking. An empty name proposes "Batter" and a number from 10 to
// 98; Set confirms what the field shows: its text, or the proposal while it is empty.
class WindowRankingSetName : public HomeWindow {
  public:
    static constexpr const char* kDefaultName = "Batter";

    sb::Button* ButtonClose = nullptr;
    sb::Button* ButtonSet = nullptr;
    sb::InputField* InputField = nullptr;
    std::string nickName;
    sb::Event EventSetName;

    const std::string& NickName() const { return nickName; }

    void Configure(const sb::Settings&) override;
    void Show(const std::string& nName);
    void OnEndEdit();
    void OnSetName();
    void Close();

  private:
    sb::Text* placeholder_ = nullptr;
};

}  // namespace game

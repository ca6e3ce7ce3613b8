#pragma once

#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace sb {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace sb

namespace game {

class OpAnimationController;

// The subtitled opening: chapters of typed English subtitles advanced by taps or the next
// button, then a last animation; also the skip button and the small loading picture of both
// openings.
//
// Settings: {"chapters":[{"text":"<key of the English table>","state":"<animator state>"},...],
//            "lastState":"<animator state>"}; a chapter without a state lets the running one
// go on.
class OpAnimationKXSubtitle : public sb::Component {
  public:
    static constexpr int kTapGapFrames = 10;

    void Configure(const sb::Settings& s) override;
    void Awake() override;
    void Update() override;

    void SetOpAnimation(OpAnimationController* opAnimeCon) { opAnimationController = opAnimeCon; }
    void ShowOpAnimation();
    void ShowSkipButton();
    void NotEnShowLoading();
    void NotEnShowSkipButton();

    sb::CanvasGroup* LoadingS = nullptr;
    sb::Text* OpSubtitleText = nullptr;
    sb::Button* ButtonNext = nullptr;
    sb::Button* ButtonSkip = nullptr;
    std::vector<std::string> textList;      // the subtitles, chapter by chapter
    std::vector<std::string> chapterState;  // the state each chapter starts ("" none)
    std::string lastState;
    sb::Event EventOnEndOpKX;
    int chapterNum = 0;
    std::string currentText;
    std::string displayText;
    int displayTextNum = 0;
    bool isStartChapter = false;
    bool isEndChapter = false;
    sb::RoutineHandle ShowTextRoutine;
    OpAnimationController* opAnimationController = nullptr;
    int numTapWaitCount = 0;
    int numSe = 0;

  private:
    void StartChapter();
    sb::Routine LoopShowText();
    void ShowNextButton();
    void HideNextButton();
    void OnNext();
    void LastAnimation();
    void EndOpKX();
    void OnSkip();
    void ShowLoadingS();
    void HideLoadingS();
    void OfferSkip(void (OpAnimationKXSubtitle::*onPress)());
    void OnSkipPlain();
    void SetSubtitle(const std::string& text);

    std::size_t typedBytes_ = 0;  // subtitles are UTF-8; a character may take several bytes
    bool found_ = false;
};

}  // namespace game

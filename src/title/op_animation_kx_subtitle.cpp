/*
 * Runs the opening's subtitles: each chapter starts an animation state and types its text one
 * character at a time, then waits for a tap or the next button. Configure loads the chapters and
 * Awake finds the child objects, both before ShowOpAnimation starts chapter 1. From there
 * StartChapter, LoopShowText, ShowNextButton and OnNext form a loop that LastAnimation leaves. The
 * controller's myEvent then leads to EndOpKX, which raises EventOnEndOpKX; the skip button gets
 * there sooner. The NotEn methods serve the plain opening, which uses only the loading cover and
 * the skip button.
 */
#include "title/op_animation_kx_subtitle.h"

#include <nlohmann/json.hpp>

#include "audio/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/input/input.h"
#include "platform/render/text_table.h"
#include "platform/scene/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "title/op_animation_controller.h"

namespace game {

namespace {
constexpr int kEnglish = 1;  // the subtitles are English in every language but the plain opening's

void PlaySe(const SoundData& sd, float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySE(sd, volume);
}

// Length of the UTF-8 sequence that starts with `lead` (a stray byte counts as one).
std::size_t Utf8Length(unsigned char lead) {
    // The lead byte alone gives the length: 0xC3 starts 2 bytes, 0xE3 starts 3. Continuation
    // bytes, 0x80 to 0xBF, fall through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

sb::CanvasGroup* GroupOf(sb::Component* c) {
    return c ? c->gameObject()->GetComponent<sb::CanvasGroup>() : nullptr;
}

// Fades a canvas group, replacing any fade already running on it.
sb::TweenRef Fade(sb::CanvasGroup* g, float from, float to, float duration, float delay = 0) {
    // Callers that chain onto the result must check it for null.
    if (!g) return nullptr;
    sb::tween::Kill(g);
    // Set at once, so the group already shows `from` while a delay runs.
    g->SetAlpha(from);
    auto t = sb::tween::Float([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to,
                              duration);
    // The target is what lets a later Kill(g) find this fade.
    t->SetTarget(g);
    if (delay > 0) t->SetDelay(delay);
    return t;
}
}  // namespace

void OpAnimationKXSubtitle::Configure(const sb::Settings& s) {
    // Cleared first, so configuring again replaces the chapters instead of adding to them.
    textList.clear();
    chapterState.clear();
    const auto& raw = s.raw();
    if (!raw.contains("chapters") || !raw["chapters"].is_array() || raw["chapters"].empty()) {
        s.Fail("\"chapters\" must be a list of {\"text\", \"state\"}");
        return;
    }
    for (const auto& c : raw["chapters"]) {
        if (!c.is_object() || !c.contains("text") || !c["text"].is_string()) {
            s.Fail("every chapter needs a \"text\" key");
            return;
        }
        textList.push_back(sb::TextTable::Get(kEnglish, c["text"].get<std::string>()));
        // Pushed together with the text, so one index serves both lists. A chapter without a state
        // gets an empty one and leaves the running animation alone.
        chapterState.push_back(c.value("state", std::string()));
    }
    lastState = s.String("lastState");
    if (lastState.empty()) s.Fail("\"lastState\" is missing");
}

void OpAnimationKXSubtitle::Awake() {
    auto child = [this](const char* n) {
        sb::GameObject* o = gameObject()->FindDeep(n);
        if (!o) sb::log::Error(std::string("OpAnimationKXSubtitle: no child '") + n + "'");
        return o;
    };
    if (sb::GameObject* o = child("KX_LoadingS")) LoadingS = o->GetComponent<sb::CanvasGroup>();
    if (sb::GameObject* o = child("KX_OpSubtitleText"))
        OpSubtitleText = o->GetComponent<sb::Text>();
    if (sb::GameObject* o = child("KX_ButtonNext")) ButtonNext = o->GetComponent<sb::Button>();
    if (sb::GameObject* o = child("KX_ButtonSkip")) ButtonSkip = o->GetComponent<sb::Button>();
    found_ = LoadingS && OpSubtitleText && ButtonNext && ButtonSkip;
    if (!found_) sb::log::Error("OpAnimationKXSubtitle: a child lacks its image, text or button");

    if (ButtonSkip) ButtonSkip->gameObject()->SetActive(false);
    if (ButtonNext) ButtonNext->gameObject()->SetActive(false);
    if (LoadingS) LoadingS->gameObject()->SetActive(false);
    SetSubtitle("");
}

void OpAnimationKXSubtitle::SetSubtitle(const std::string& text) {
    if (OpSubtitleText) OpSubtitleText->SetText(text);
}

void OpAnimationKXSubtitle::ShowOpAnimation() {
    ShowLoadingS();
    // Starts at the full gap, so the very first tap counts without a wait.
    numTapWaitCount = kTapGapFrames;
    chapterNum = 1;
    StartChapter();
}

void OpAnimationKXSubtitle::StartChapter() {
    isStartChapter = true;
    isEndChapter = false;
    HideNextButton();
    // chapterNum counts from 1, the lists from 0.
    std::size_t i = static_cast<std::size_t>(chapterNum - 1);
    currentText = i < textList.size() ? textList[i] : std::string();
    displayTextNum = 0;
    typedBytes_ = 0;
    displayText.clear();
    SetSubtitle(displayText);
    sb::trace::Emit("subtitle", {{"chapter", chapterNum}});
    if (i < chapterState.size() && !chapterState[i].empty() && opAnimationController)
        opAnimationController->PlayAnimation(chapterState[i]);
    numSe = 0;
    // Two typing routines at once would both append to displayText.
    ShowTextRoutine.Stop();
    ShowTextRoutine = StartRoutine(LoopShowText());
}

sb::Routine OpAnimationKXSubtitle::LoopShowText() {
    // A tap in this first second stops the routine and shows the whole text at once.
    if (chapterNum == 1) co_await sb::WaitForSeconds{1.0f};
    while (true) {
        // Tested with >= because a sequence cut off at the end of the text can push typedBytes_
        // past its size. An empty text goes straight to the next button.
        if (typedBytes_ >= currentText.size()) {
            ShowNextButton();
            co_return;
        }
        // Whole sequences only: adding single bytes would hand the text component broken UTF-8
        // between steps.
        std::size_t n = Utf8Length(static_cast<unsigned char>(currentText[typedBytes_]));
        displayText.append(currentText, typedBytes_, n);
        typedBytes_ += n;
        ++displayTextNum;
        SetSubtitle(displayText);
        // Sounds on every second character, the first included, as numSe restarts at 0 with each
        // chapter.
        if (numSe % 2 == 0) PlaySe(SoundData::SE_UI_RESULT_P, 0.5f);
        ++numSe;
        co_await sb::WaitForSeconds{0.05f};
    }
}

void OpAnimationKXSubtitle::ShowNextButton() {
    // Reached both when typing ends and when a tap cuts it short, so the full text is set here.
    // The flag comes before the button check: taps can still move on without a button.
    isEndChapter = true;
    displayText = currentText;
    typedBytes_ = currentText.size();
    SetSubtitle(currentText);
    if (!ButtonNext) return;
    ButtonNext->gameObject()->SetActive(true);
    Fade(GroupOf(ButtonNext), 0, 1, 0.2f);
    // A handler left from before would make one click call OnNext twice and pass over a chapter.
    ButtonNext->onClick.Clear();
    ButtonNext->onClick.Add(this, [this] { OnNext(); });
}

void OpAnimationKXSubtitle::HideNextButton() {
    if (!ButtonNext) return;
    ButtonNext->onClick.Clear();
    ButtonNext->gameObject()->SetActive(false);
}

void OpAnimationKXSubtitle::Update() {
    // An accepted tap sets the counter to 0 and the same Update raises it to 1, so the next one
    // counts kTapGapFrames updates later.
    if (isStartChapter && sb::Input::GetMouseButton() && numTapWaitCount > kTapGapFrames - 1) {
        if (isEndChapter) {
            OnNext();
        } else {
            // Left running, the routine would wake, find the text complete and call ShowNextButton
            // again, restarting the fade.
            ShowTextRoutine.Stop();
            PlaySe(SoundData::SE_UI_MAP_TAB, 0);
            ShowNextButton();
        }
        numTapWaitCount = 0;
    }
    ++numTapWaitCount;
}

void OpAnimationKXSubtitle::OnNext() {
    // StartChapter sets this again, LastAnimation does not, so taps are ignored during the last
    // animation.
    isStartChapter = false;
    HideNextButton();
    PlaySe(SoundData::SE_UI_MAP_TAB, 0);
    ++chapterNum;
    // With three texts, leaving chapter 3 makes chapterNum 4 and starts the last animation.
    if (chapterNum > static_cast<int>(textList.size()))
        LastAnimation();
    else
        StartChapter();
}

void OpAnimationKXSubtitle::LastAnimation() {
    sb::trace::Emit("subtitle", {{"chapter", chapterNum}, {"last", true}});
    if (opAnimationController) {
        // Subscribed before the state is played, so its end signal cannot come too early to be
        // heard. Clearing first keeps EndOpKX from being added twice.
        opAnimationController->myEvent.Clear();
        opAnimationController->myEvent.Add(this, [this] { EndOpKX(); });
        opAnimationController->PlayAnimation(lastState);
    }
    SetSubtitle("");
    if (ButtonSkip) {
        ButtonSkip->onClick.Clear();
        ButtonSkip->gameObject()->SetActive(false);
    }
    PlaySe(SoundData::SE_GAME_BATTER_BATTING, 0.5f);
}

void OpAnimationKXSubtitle::EndOpKX() {
    isStartChapter = false;
    // Everything that could end the opening again or go on typing is detached before the event is
    // raised.
    if (opAnimationController) opAnimationController->myEvent.Clear();
    if (ButtonSkip) ButtonSkip->onClick.Clear();
    if (ButtonNext) ButtonNext->onClick.Clear();
    ShowTextRoutine.Stop();
    sb::trace::Emit("subtitle", {{"end", true}});
    EventOnEndOpKX.Invoke();
}

void OpAnimationKXSubtitle::ShowLoadingS() {
    if (!LoadingS) return;
    // A fade-out still running would go on lowering the alpha and then hide the object.
    sb::tween::Kill(LoadingS);
    LoadingS->SetAlpha(1);
    LoadingS->gameObject()->SetActive(true);
}

void OpAnimationKXSubtitle::HideLoadingS() {
    sb::CanvasGroup* g = LoadingS;
    if (!g) return;
    // Starts from the current alpha, so a cover that is partly faded does not jump back to full.
    // The object is switched off only when the fade is done.
    if (auto t = Fade(g, g->alpha(), 0, 0.3f))
        t->OnComplete([g] { g->gameObject()->SetActive(false); });
}

// Shared by both openings, which differ only in the method a press calls.
void OpAnimationKXSubtitle::OfferSkip(void (OpAnimationKXSubtitle::*onPress)()) {
    HideLoadingS();
    if (!ButtonSkip) return;
    sb::trace::Emit("skip_button", {{"shown", true}});
    ButtonSkip->gameObject()->SetActive(true);
    // The 0.4 s delay outlasts the cover's 0.3 s fade, so the button begins to appear once the
    // cover is gone.
    Fade(GroupOf(ButtonSkip), 0, 1, 0.3f, 0.4f);
    ButtonSkip->onClick.Clear();
    ButtonSkip->onClick.Add(this, [this, onPress] { (this->*onPress)(); });
}

void OpAnimationKXSubtitle::ShowSkipButton() {
    OfferSkip(&OpAnimationKXSubtitle::OnSkip);
}

void OpAnimationKXSubtitle::NotEnShowLoading() {
    ShowLoadingS();
}

void OpAnimationKXSubtitle::NotEnShowSkipButton() {
    OfferSkip(&OpAnimationKXSubtitle::OnSkipPlain);
}

void OpAnimationKXSubtitle::OnSkip() {
    sb::trace::Emit("skip_button", {{"pressed", true}});
    PlaySe(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    // Stopped before EndOpKX, so listeners to the end event find the animation already halted.
    if (opAnimationController) opAnimationController->StopAnimation();
    EndOpKX();
}

void OpAnimationKXSubtitle::OnSkipPlain() {
    sb::trace::Emit("skip_button", {{"pressed", true}});
    PlaySe(SoundData::SE_UI_COMMON_BUTTON_NORMAL, 0);
    // Cleared before the event, so a second press cannot raise it again. There is no typing or
    // chapter state to undo here, so EndOpKX is not needed.
    if (ButtonSkip) ButtonSkip->onClick.Clear();
    EventOnEndOpKX.Invoke();
}

}  // namespace game

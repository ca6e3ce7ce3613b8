// The window manager's ranking window and name prompt.
#include "home/shell/window_ranking.h"
#include "home/shell/window_ranking_set_name.h"
#include "home/shell/window_ui_controller.h"
#include "platform/scene/game_object.h"

namespace game {

// With isStillBlack no backdrop is handed to Open, so the black already on screen stays instead of
// restarting from alpha 0.
void WindowUiController::OpenWindowRankingSetName(const std::string& nickName, bool isStillBlack) {
    WindowRankingSetName* w = windowRankingSetName;
    if (!w) return;
    Open(
        w, isStillBlack ? nullptr : BlackAlpha, [this] { CloseWindowRankingSetName(); },
        [this, w, nickName] {
            // Cleared before adding, so that opening the prompt again leaves one handler and a
            // press reports the name once.
            w->EventSetName.Clear();
            w->EventSetName.Add(this, [this] { OnSetNameWindowRankingSetName(); });
            w->Show(nickName);
        });
}

void WindowUiController::OnSetNameWindowRankingSetName() {
    WindowRankingSetName* w = windowRankingSetName;
    if (!w) return;
    // Stored before the event goes out, so that listeners of EventOnSetName can read the new name
    // from currentNickName.
    currentNickName = w->nickName;
    EventOnSetName.Invoke();
    w->EventSetName.Clear();
    // The prompt goes alone: what comes next shows over the same backdrop.
    Close(w, nullptr, [this] { OnCloseWindowRankingSetNameStillBlack(); });
}

// Ends the closing without raising EventOnClose, unlike EndClose: the backdrop is still up, and
// the opener has already heard through EventOnSetName.
void WindowUiController::OnCloseWindowRankingSetNameStillBlack() {
    Hide(windowRankingSetName);
}

void WindowUiController::CloseWindowRankingSetName() {
    WindowRankingSetName* w = windowRankingSetName;
    if (!w) return;
    w->EventSetName.Clear();
    Close(w, BlackAlpha, [this] { OnCloseWindowRankingSetName(); });
}

void WindowUiController::OnCloseWindowRankingSetName() {
    EndClose(windowRankingSetName);
}

void WindowUiController::OpenWindowRanking(int difficulty, const std::string& nickName, int rankNum,
                                           int scoreNum,
                                           const std::vector<RankingData>& rankingDataList,
                                           bool isStillBlack) {
    WindowRanking* w = windowRanking;
    if (!w) return;
    Open(
        w, isStillBlack ? nullptr : BlackAlpha, [this] { CloseWindowRanking(); },
        [=, this] {
            // The enclosing lambda captures by value, so the name and the ranking list are its own
            // copies, independent of the caller's references.
            w->EventRename.Clear();
            w->EventRename.Add(this, [this] { OnRenameWindowRanking(); });
            w->SetRanking(difficulty, nickName, rankNum, scoreNum, rankingDataList);
        });
}

// A rename closes the ranking alone and keeps the backdrop; EventOnRename goes out before the
// closing starts, not when it ends.
void WindowUiController::OnRenameWindowRanking() {
    WindowRanking* w = windowRanking;
    if (!w) return;
    EventOnRename.Invoke();
    w->EventRename.Clear();
    Close(w, nullptr, [this] { OnCloseWindowRankingStillBlack(); });
}

void WindowUiController::OnCloseWindowRankingStillBlack() {
    Hide(windowRanking);
    if (windowRanking) windowRanking->OnHide();
}

void WindowUiController::CloseWindowRanking() {
    WindowRanking* w = windowRanking;
    if (!w) return;
    w->EventRename.Clear();
    Close(w, BlackAlpha, [this] { OnCloseWindowRanking(); });
}

void WindowUiController::OnCloseWindowRanking() {
    // EndClose raises EventOnClose, so OnHide runs first and has finished by the time listeners
    // hear of the closing.
    if (windowRanking) windowRanking->OnHide();
    EndClose(windowRanking);
}

}  // namespace game

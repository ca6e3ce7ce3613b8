// The home controller's cloud ranking: the first post, the update, the two board queries, the
// ranking window, renaming and the error road.
#include <algorithm>

#include "home/shell/home_controller.h"
#include "home/shell/window_ui_controller.h"
#include "platform/cloud/cloud.h"
#include "platform/core/trace.h"
#include "state/game_manager.h"

namespace game {

namespace {

// Saving, counting and listing go by the same score key, so a change here must reach all three at
// once, and records already on the boards would still carry the old key.
constexpr const char* kScore = "Score";
constexpr const char* kName = "Name";

// An index outside the list gives def: with lastStage 0 the caller asks for index -1 and gets the
// default instead of reading before the list.
int At(const std::vector<int>& l, int i, int def) {
    return i >= 0 && i < static_cast<int>(l.size()) ? l[i] : def;
}

// A found record as a row: a "Score" that is not a whole number counts as 0 and a "Name" that
// is not text as empty, so the row keeps its place in the board's order.
RankingData Row(const sb::CloudObject& o) {
    return {ranking::CleanName(o.GetText(kName)), ranking::CapScore(o.GetInt(kScore))};
}

// The saved record is no longer on the board (removed there, or another server): only a
// definite answer counts, a failed request keeps the id.
bool RecordGone(const sb::CloudStatus& st) {
    // The text is matched exactly; any other error falls through to the caller's ok() check and
    // ends in the error window.
    return st.error == "not found";
}

}  // namespace

// The fields come by value, so the three common entries can be put in front without changing the
// caller's list.
void HomeController::Trace(const std::string& action, std::vector<sb::TraceField> fields) {
    // Numbered per action, so a script can answer the first window and not the second.
    fields.insert(fields.begin(),
                  {{"action", action}, {"n", ++rankingTraced_[action]}, {"board", rankClassName}});
    sb::trace::Emit("ranking", fields);
}

// Stages count from 1, so lastStage 3 reads index 2 of the list. The clamp to 1..4 is what keeps
// ids[d - 1] in OnRanking inside its array: a stored 0 becomes 1 and a stored 7 becomes 4.
int HomeController::RankDifficulty() const {
    GameManager* gm = Manager();
    if (!gm) return 1;
    const GameData& g = *gm->gameData;
    return std::clamp(At(g.lastDifficultyList, g.lastStage - 1, 1), 1, 4);
}

// Difficulty 3 reads highScoreList[2], and a missing entry counts as 0. The difficulty is worked
// out anew on each call while rankClassName stays as OnRanking set it, so the last stage and its
// difficulty must not change while the ranking is open.
int HomeController::RankScore() const {
    GameManager* gm = Manager();
    if (!gm) return 0;
    return ranking::CapScore(At(gm->gameData->highScoreList, RankDifficulty() - 1, 0));
}

// Writes the slot that OnRanking reads for the same difficulty. An empty id means that nothing is
// posted there yet. The default branch is difficulty 4, since RankDifficulty gives 1 to 4.
void HomeController::SaveRankRecordId(const std::string& id) {
    GameManager* gm = Manager();
    if (!gm) return;
    switch (RankDifficulty()) {
        case 1:
            gm->SetGameDataRankRecordId1(id);
            break;
        case 2:
            gm->SetGameDataRankRecordId2(id);
            break;
        case 3:
            gm->SetGameDataRankRecordId3(id);
            break;
        default:
            gm->SetGameDataRankRecordId4(id);
            break;
    }
}

// Chooses one of three roads: with neither id nor nickname it asks for a name, with a nickname
// alone it posts a new record, and with an id it fetches that record and updates it. The interface
// disabled here is enabled again by the handler that closes the last window.
void HomeController::OnRanking() {
    GameManager* gm = Manager();
    if (!started_ || !gm) return;
    uiSetIsDisable(true);
    const GameData& g = *gm->gameData;
    const int d = RankDifficulty();
    // Each difficulty has its own board: difficulty 2 gives "HighScore2".
    rankClassName = "HighScore" + std::to_string(d);
    // The order must follow the difficulties, as d - 1 is the index.
    const std::string* ids[] = {&g.rankRecordId1, &g.rankRecordId2, &g.rankRecordId3,
                                &g.rankRecordId4};
    currentRankRecordId = *ids[d - 1];
    Trace("open");
    WindowUiController* w = uiWindowController;
    // A nickname without an id is normal on a difficulty not posted to before; the name window is
    // then skipped.
    if (currentRankRecordId.empty() && g.nickName.empty()) {
        w->EventOnClose.Clear();
        w->EventOnSetName.Clear();
        Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowRankingSetName);
        Rebind(w->EventOnSetName, this, &HomeController::OnSetName);
        w->OpenWindowRankingSetName("", false);
        return;
    }
    isRankingStillBlack = true;
    w->ShowLoading(false);
    if (currentRankRecordId.empty()) {
        SendScore("");
        return;
    }
    // The reply can come after this controller is gone, so the callbacks hold a weak handle and
    // test it before touching anything.
    sb::Weak<HomeController> self(this);
    sb::Cloud::Fetch(rankClassName, currentRankRecordId,
                     [self](const sb::CloudStatus& st, const sb::CloudObject& found) {
                         HomeController* h = self.get();
                         GameManager* gm = Manager();
                         if (!h || !gm) return;
                         // Tested before ok(), so that a missing record is posted anew instead of
                         // ending in the error window.
                         if (RecordGone(st)) return h->PostAgain("");
                         if (!st.ok()) return h->OpenWindowError();
                         // Only the class and the id come from the found record. The score sent is
                         // the local one, with no comparison to the score in the cloud.
                         sb::CloudObject rec(found.ClassName(), found.ObjectId());
                         rec.SetInt(kScore, h->RankScore());
                         rec.SetText(kName, ranking::CleanName(gm->gameData->nickName));
                         sb::Cloud::Save(rec,
                                         [self](const sb::CloudStatus& st, const sb::CloudObject&) {
                                             HomeController* h = self.get();
                                             if (!h) return;
                                             if (!st.ok()) return h->OpenWindowError();
                                             // Asked for only after the save has succeeded, so the
                                             // rank and the rows are not requested ahead of the
                                             // new score.
                                             h->GetRankingData();
                                         });
                     });
}

// Posts a record without an id, so the reply has to supply one. An empty nName stands for the
// saved nickname, which is how OnRanking calls it.
void HomeController::SendScore(const std::string& nName) {
    GameManager* gm = Manager();
    if (!gm) return;
    const std::string name = ranking::CleanName(nName.empty() ? gm->gameData->nickName : nName);
    sb::CloudObject rec(rankClassName);
    rec.SetInt(kScore, RankScore());
    rec.SetText(kName, name);
    sb::Weak<HomeController> self(this);
    sb::Cloud::Save(rec, [self, name](const sb::CloudStatus& st, const sb::CloudObject& saved) {
        HomeController* h = self.get();
        GameManager* gm = Manager();
        if (!h || !gm) return;
        // A failed post keeps nothing, so the next opening takes the same road.
        if (!st.ok() || saved.ObjectId().empty()) return h->OpenWindowError();
        // Id and nickname are stored only now, the id both for this opening and in the slot of the
        // difficulty.
        h->currentRankRecordId = saved.ObjectId();
        h->SaveRankRecordId(saved.ObjectId());
        gm->SetGameDataNickName(name);
        h->isRankingStillBlack = true;
        h->GetRankingData();
    });
}

// The dead id is erased before the new post. Should that post fail, the next opening finds no id
// and posts again rather than fetching the lost record.
void HomeController::PostAgain(const std::string& nName) {
    Trace("record_gone");
    currentRankRecordId.clear();
    SaveRankRecordId("");
    SendScore(nName);
}

// Sends two independent requests, one for the player's rank and one for the top rows. The counter
// is reset before either goes out, because OnGetRankingData counts the replies from zero. If one
// request fails, the count stays below 2 and the ranking window does not open.
void HomeController::GetRankingData() {
    rankingDataNum = 0;
    sb::Weak<HomeController> self(this);
    sb::Cloud::Count(rankClassName, kScore, RankScore(),
                     [self](const sb::CloudStatus& st, int count) {
                         HomeController* h = self.get();
                         if (!h) return;
                         if (!st.ok()) return h->OpenWindowError();
                         // The rank is one more than the count: 0 gives rank 1, 4 gives rank 5.
                         h->currentRank = count + 1;
                         h->OnGetRankingData();
                     });
    sb::Cloud::Find(rankClassName, kScore, ranking::kRows,
                    [self](const sb::CloudStatus& st, const std::vector<sb::CloudObject>& found) {
                        HomeController* h = self.get();
                        if (!h) return;
                        if (!st.ok()) return h->OpenWindowError();
                        // Rows of an earlier opening must go first, or the new ones would be added
                        // behind them.
                        h->top20Data.clear();
                        for (const sb::CloudObject& o : found) h->top20Data.push_back(Row(o));
                        h->OnGetRankingData();
                    });
}

void HomeController::OnGetRankingData() {
    GameManager* gm = Manager();
    if (!gm) return;
    // The replies may come in either order: the first raises the counter to 1 and returns, the
    // second raises it to 2 and opens the window.
    if (++rankingDataNum < 2) return;
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnRename.Clear();
    Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowRanking);
    Rebind(w->EventOnRename, this, &HomeController::OnRename);
    // Cleaned names hold no control characters, so one a line reads back unambiguously.
    std::string names;
    for (const RankingData& r : top20Data) names += r.nickName + "\n";
    Trace("shown",
          {{"rank", currentRank}, {"rows", static_cast<int>(top20Data.size())}, {"names", names}});
    w->OpenWindowRanking(RankDifficulty(), gm->gameData->nickName, currentRank, RankScore(),
                         top20Data, isRankingStillBlack);
    w->HideLoading();
}

// Both handlers are cleared before the request, so a second press cannot post a second record
// while the first is under way. SendScore cleans the typed name.
void HomeController::OnSetName() {
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnSetName.Clear();
    w->ShowLoading(false);
    SendScore(w->currentNickName);
}

// Uses the same name window as the first post, filled with the current nickname, but confirming
// leads to OnReSetName, which changes the existing record.
void HomeController::OnRename() {
    GameManager* gm = Manager();
    if (!gm) return;
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnSetName.Clear();
    Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowRankingSetName);
    Rebind(w->EventOnSetName, this, &HomeController::OnReSetName);
    w->OpenWindowRankingSetName(gm->gameData->nickName, true);
}

void HomeController::OnReSetName() {
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnSetName.Clear();
    w->ShowLoading(false);
    // Cleaned here because this road writes the name into the record itself; PostAgain may clean
    // it once more.
    const std::string name = ranking::CleanName(w->currentNickName);
    sb::Weak<HomeController> self(this);
    sb::Cloud::Fetch(rankClassName, currentRankRecordId,
                     [self, name](const sb::CloudStatus& st, const sb::CloudObject& found) {
                         HomeController* h = self.get();
                         if (!h) return;
                         // The new name goes along, since the saved nickname is still the old one
                         // at this point.
                         if (RecordGone(st)) return h->PostAgain(name);
                         if (!st.ok()) return h->OpenWindowError();
                         // Only the name is set on this record; renaming sends no score.
                         sb::CloudObject rec(found.ClassName(), found.ObjectId());
                         rec.SetText(kName, name);
                         sb::Cloud::Save(
                             rec, [self, name](const sb::CloudStatus& st, const sb::CloudObject&) {
                                 HomeController* h = self.get();
                                 GameManager* gm = Manager();
                                 if (!h || !gm) return;
                                 if (!st.ok()) return h->OpenWindowError();
                                 // Stored after the cloud has accepted it, so a failed rename
                                 // leaves the old nickname in place.
                                 gm->SetGameDataNickName(name);
                                 h->isRankingStillBlack = true;
                                 h->GetRankingData();
                             });
                     });
}

// The failed requests above all end here. Loading is hidden so that the error window can be used,
// and the interface stays disabled until OnCloseWindowError.
void HomeController::OpenWindowError() {
    WindowUiController* w = uiWindowController;
    Trace("error");
    w->HideLoading();
    Rebind(w->EventOnClose, this, &HomeController::OnCloseWindowError);
    w->OpenWindowError();
}

void HomeController::OnCloseWindowError() {
    uiWindowController->EventOnClose.Clear();
    uiSetIsDisable(false);
}

// Serves the first naming and the renaming alike. Closing sends and stores nothing, so an unnamed
// player is asked again next time.
void HomeController::OnCloseWindowRankingSetName() {
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnSetName.Clear();
    uiSetIsDisable(false);
}

// Ends the disabling that OnRanking began.
void HomeController::OnCloseWindowRanking() {
    WindowUiController* w = uiWindowController;
    w->EventOnClose.Clear();
    w->EventOnRename.Clear();
    uiSetIsDisable(false);
}

}  // namespace game

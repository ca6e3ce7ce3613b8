/*
 * Checks the online ranking of the challenge stage, from the name prompt through posting and
 * renaming to the error window, against an in-memory cloud store. A test fills the store with
 * OwnRecord or Board and the preferences with Saved, opens the home scene, presses the ranking
 * button and waits with Settle, because cloud answers arrive some frames after the request. It
 * then compares the windows with three copies of the result: the record in the store, the live
 * data in g() and the saved preferences. The two free Shown functions turn the drawn digits back
 * into values.
 */
#include <string>
#include <vector>

#include "home/screens/mission_revenge_controller.h"
#include "home/shell/high_score_num.h"
#include "home/shell/home_controller.h"
#include "home/shell/home_shell_fixture.h"
#include "home/shell/ranking_scroll.h"
#include "home/shell/ranking_scroll_unit.h"
#include "home/shell/window_error.h"
#include "home/shell/window_ranking.h"
#include "home/shell/window_ranking_set_name.h"
#include "home/shell/window_ui_controller.h"
#include "home/shell/your_rank.h"
#include "platform/cloud/cloud.h"
#include "platform/core/trace.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "widgets/number_controller.h"

namespace game::test {
namespace {

// The score a HighScoreNum shows, read back from its shown digits; -1 when a separator does
// not match the digits.
int Shown(const HighScoreNum& h) {
    // Ordered from the units up, since the loop multiplies place by ten for each entry, hidden
    // ones included.
    NumberController* const places[] = {h.HighScoreNum1,  h.HighScoreNum10,  h.HighScoreNum100,
                                        h.HighScoreNum1t, h.HighScoreNum10t, h.HighScoreNum100t,
                                        h.HighScoreNum1m, h.HighScoreNum10m, h.HighScoreNum100m};
    // For 1,234 four digits are active, so digits ends at 4: the thousands comma must show and the
    // millions comma must not. Nine places reach at most 999,999,999, which fits an int.
    int v = 0, place = 1, digits = 0;
    for (NumberController* n : places) {
        if (n->gameObject()->activeSelf()) {
            v += n->shown() * place;
            ++digits;
        }
        place *= 10;
    }
    if (h.HighScoreNumComma1t->activeSelf() != (digits > 3)) return -1;
    if (h.HighScoreNumComma1m->activeSelf() != (digits > 6)) return -1;
    return v;
}

// The rank drawn left-aligned: the shown digits from the left, '-' for a hidden place.
std::string Shown(const YourRank& y) {
    std::string s;
    // The fields are places from the left, not powers of ten: rank 123 puts its 1 in num10000Con
    // and hides the last two, which reads "123--". The cast keeps both branches a char, so a
    // character is appended and not a number.
    for (NumberController* n : {y.num10000Con, y.num1000Con, y.num100Con, y.num10Con, y.num1Con})
        s += n->gameObject()->activeSelf() ? static_cast<char>('0' + n->shown()) : '-';
    return s;
}

// The home scene with the challenge stage selected, over the local cloud store.
class RankingTest : public HomeShellTest {
  protected:
    void SetUp() override {
        HomeShellTest::SetUp();
        sb::Cloud::OpenInMemory();
        // Latency belongs to the store and not to a test, so it is put back to the default that
        // Records counts on.
        sb::Cloud::SetLatencyFrames(sb::Cloud::kDefaultLatencyFrames);
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a failed assertion too, so a test that stopped halfway
        // cannot leave its offline or failing switches on for the next one.
        sb::Cloud::SetOffline(false);
        for (auto op :
             {sb::CloudOp::Fetch, sb::CloudOp::Save, sb::CloudOp::Count, sb::CloudOp::Find})
            sb::Cloud::SetFailing(op, false);
        sb::Cloud::Close();
        HomeShellTest::TearDown();
    }

    // The saved state: challenge difficulty `d` chosen, the four best scores, a saved name and
    // record ids.
    void Saved(int d, const std::string& highScores, const std::string& nickName = "",
               const std::vector<std::string>& ids = {}) {
        // The eleventh entry belongs to the challenge stage, which lastStage selects below; its
        // difficulty is likewise the eleventh entry of lastDifficultyList.
        sb::Prefs::SetString("stageList", "4,4,4,4,4,4,4,4,4,4,1,9");
        sb::Prefs::SetInt("lastStage", 11);
        sb::Prefs::SetInt("numShowTutorialMap", 2);
        sb::Prefs::SetInt("isReview", 1);
        sb::Prefs::SetString("lastDifficultyList", "1,1,1,1,1,1,1,1,1,1," + std::to_string(d));
        sb::Prefs::SetString("highScoreList", highScores);
        // An empty name or id is not written at all, so its key stays absent as on a first use.
        // Nothing is erased either: a test that calls this repeatedly clears the preferences
        // itself.
        if (!nickName.empty()) sb::Prefs::SetString("nickName", nickName);
        for (size_t i = 0; i < ids.size(); ++i)
            if (!ids[i].empty())
                sb::Prefs::SetString("rankRecordId" + std::to_string(i + 1), ids[i]);
    }
    void OpenHome() {
        HomeShellTest::OpenHome();
        // Fetched again at each opening, because the windows belong to the scene just opened.
        ranking = windows->windowRanking;
        prompt = windows->windowRankingSetName;
        ASSERT_NE(ranking, nullptr);
        ASSERT_NE(prompt, nullptr);
        Frames(2);
    }
    // The player's own record on difficulty 1's board, id "mine", as an earlier opening left it.
    static void OwnRecord() {
        sb::CloudObject mine("HighScore1", "mine");
        // The same 10 that several tests save as the best score on difficulty 1.
        mine.SetInt("Score", 10);
        mine.SetText("Name", "Old");
        ASSERT_TRUE(sb::Cloud::Put(mine));
    }
    // Other players' records on a board, by id "other<i>".
    static void Board(const std::string& cls, const std::vector<int>& scores) {
        for (size_t i = 0; i < scores.size(); ++i) {
            sb::CloudObject o(cls, "other" + std::to_string(i + 1));
            o.SetInt("Score", scores[i]);
            o.SetText("Name", "P" + std::to_string(i + 1));
            ASSERT_TRUE(sb::Cloud::Put(o));
        }
    }
    static std::vector<sb::CloudObject> Records(const std::string& cls) {
        std::vector<sb::CloudObject> out;
        // The callback writes into a local by reference, so the answer has to arrive before this
        // function returns. The frames run below, one more than the latency, see to that, and they
        // move the open scene on as well.
        sb::Cloud::Find(
            cls, "Score", 100,
            [&](const sb::CloudStatus&, const std::vector<sb::CloudObject>& f) { out = f; });
        Frames(sb::Cloud::kDefaultLatencyFrames + 1);
        return out;
    }
    // The ranking button of the challenge stage's detail, as the player presses it.
    void PressRanking() {
        sb::Button* b = detail->missionRevengeController->ButtonRanking;
        ASSERT_NE(b, nullptr);
        // Invoking onClick would work on a hidden button too, so its visibility is checked first.
        ASSERT_TRUE(b->gameObject()->activeInHierarchy());
        b->onClick.Invoke();
    }
    // Long enough for every cloud answer and window animation of one road.
    static void Settle() { Seconds(1.5f); }
    using HomeShellTest::Shown;
    bool Locked() const { return hub->isDisable; }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (RankingScrollUnit* u : ranking->rankingScroll->UnitList)
            out.push_back(u->NickName->text());
        return out;
    }
    // The free Shown needs its namespace here: the member of the same name inherited from the
    // fixture hides it inside the class.
    std::vector<int> Scores() const {
        std::vector<int> out;
        for (RankingScrollUnit* u : ranking->rankingScroll->UnitList)
            out.push_back(test::Shown(*u->highScoreNum));
        return out;
    }
    void PressSet(const std::string& typed) {
        // With nothing typed the field is left as it is, so Set confirms whatever the prompt
        // proposes or still holds.
        if (!typed.empty()) {
            prompt->InputField->Focus();
            prompt->InputField->Insert(typed);
            prompt->InputField->EndEdit();
        }
        prompt->ButtonSet->onClick.Invoke();
    }

    // Null until OpenHome has run.
    WindowRanking* ranking = nullptr;
    WindowRankingSetName* prompt = nullptr;
};

// The rank is one more than the number of strictly greater scores. With 900, 800, 500, 500 on the
// board and an own 500, two are greater, so the rank is 3 although the list has five rows.
TEST_F(RankingTest, TheRankCountsOnlyStrictlyGreaterScoresAndTheListFillsTwentyRows) {
    struct Case {
        const char* name;
        std::vector<int> others;
        int mine;
        int rank;
        std::vector<int> top;  // the first rows; the rest show "" and 0
    };
    const Case cases[] = {
        {"two above, two equal", {900, 800, 500, 500}, 500, 3, {900, 800, 500, 500, 500}},
        {"five records", {50, 40, 30, 20}, 10, 5, {50, 40, 30, 20, 10}},
        {"alone", {}, 0, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty board and empty preferences, or records and ids of the row
        // before would change the count.
        sb::Cloud::OpenInMemory();
        sb::Prefs::DeleteAll();
        // The score stands in third place because difficulty 3 is chosen. A name but no record id
        // is saved, so the opening posts a new record without asking for a name.
        Saved(3, "0,0," + std::to_string(c.mine) + ",0", "Me", {});
        Board("HighScore3", c.others);
        OpenHome();
        PressRanking();
        Settle();
        ASSERT_TRUE(Shown(ranking));
        EXPECT_FALSE(Shown(prompt));
        EXPECT_EQ(home->currentRank, c.rank);
        EXPECT_EQ(test::Shown(*ranking->yourRank),
                  std::to_string(c.rank) + std::string(5 - std::to_string(c.rank).size(), '-'));
        EXPECT_EQ(ranking->yourRank->NameValue->text(), "Me");
        EXPECT_EQ(test::Shown(*ranking->yourRank->highScoreNum), c.mine);
        // The list always has twenty rows; those beyond the records read 0 and carry no name. In
        // the row "alone" the first 0 is the player's own score and does have a name, hence the
        // loop below starting at top.size().
        std::vector<int> scores(20, 0);
        std::copy(c.top.begin(), c.top.end(), scores.begin());
        EXPECT_EQ(Scores(), scores);
        const auto names = Names();
        for (size_t i = c.top.size(); i < 20; ++i) EXPECT_EQ(names[i], "") << "row " << i + 1;
        EXPECT_TRUE(Shown(ranking->Difficulty3));
        EXPECT_FALSE(Shown(ranking->Difficulty1) || Shown(ranking->Difficulty2) ||
                     Shown(ranking->Difficulty4));
        // Closing goes back to the map with the input unlocked.
        ranking->ButtonClose->onClick.Invoke();
        Settle();
        EXPECT_FALSE(Shown(ranking));
        EXPECT_FALSE(Shown(windows->BlackAlpha));
        EXPECT_FALSE(Locked());
    }
}

// Feeds the number displays directly, without the cloud, to reach values a board would hardly
// hold.
TEST_F(RankingTest, TheRankIsDrawnFromTheLeftAndTheScoreWithSeparators) {
    Saved(1, "0,0,0,0", "Me");
    OpenHome();
    YourRank& y = *ranking->yourRank;
    struct RankCase {
        int rank;
        const char* shown;
    };
    // Zero still draws one digit, and anything above 99999 stays at 99999, the largest rank five
    // places can draw.
    for (const RankCase& c :
         {RankCase{123, "123--"}, RankCase{1, "1----"}, RankCase{0, "0----"},
          RankCase{99999, "99999"}, RankCase{100000, "99999"}, RankCase{2000000000, "99999"}}) {
        y.SetYourRank("Me", c.rank, 0);
        EXPECT_EQ(test::Shown(y), c.shown) << c.rank;
    }
    struct ScoreCase {
        int score, shown;
    };
    // The score stops at 99,999,999, one digit short of the nine places: 123,456,789 is drawn as
    // that limit and not cut to its last digits.
    for (const ScoreCase& c :
         {ScoreCase{1234567, 1234567}, ScoreCase{999, 999}, ScoreCase{1000, 1000}, ScoreCase{0, 0},
          ScoreCase{99999999, 99999999}, ScoreCase{123456789, 99999999}}) {
        y.SetYourRank("Me", 1, c.score);
        EXPECT_EQ(test::Shown(*y.highScoreNum), c.shown) << c.score;
    }
    // 1,234,567: seven digits and both separators; 999: three digits, none.
    y.highScoreNum->SetScore(1234567);
    EXPECT_TRUE(y.highScoreNum->HighScoreNumComma1m->activeSelf());
    EXPECT_FALSE(y.highScoreNum->HighScoreNum10m->gameObject()->activeSelf());
    // Going down from seven digits to three on the same display also proves that digits and commas
    // of the longer number are hidden again.
    y.highScoreNum->SetScore(999);
    EXPECT_FALSE(y.highScoreNum->HighScoreNumComma1t->activeSelf());
    EXPECT_FALSE(y.highScoreNum->HighScoreNum1t->gameObject()->activeSelf());
}

// Without a saved name the ranking button leads to the prompt, and nothing is posted until Set is
// pressed. Closing the prompt leaves no record, name or id, so the next press asks again.
TEST_F(RankingTest, TheFirstUsePostsOnceANameIsSetAndKeepsTheRecordAndTheName) {
    struct Case {
        const char* name;
        std::string typed;  // empty: Set pressed without typing
        bool close;         // the prompt closed instead
    };
    // The last text is split after \x01 because the C that follows is a hex digit and would be
    // read as part of the escape. Tab and \x01 are dropped, and the remaining
    // "ABC-very-long-name-past-sixteen" is cut to sixteen characters, "ABC-very-long-na".
    const Case cases[] = {{"typed", "Slugger", false},
                          {"default", "", false},
                          {"closed", "", true},
                          {"cleaned",
                           "A\tB\x01"
                           "C-very-long-name-past-sixteen",
                           false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sb::Cloud::OpenInMemory();
        sb::Prefs::DeleteAll();
        Saved(2, "0,4321,0,0");
        OpenHome();
        PressRanking();
        Settle();
        ASSERT_TRUE(Shown(prompt));
        EXPECT_TRUE(Locked());
        if (c.close) {
            prompt->ButtonClose->onClick.Invoke();
            Settle();
            EXPECT_FALSE(Shown(prompt));
            EXPECT_FALSE(Shown(windows->BlackAlpha));
            EXPECT_FALSE(Locked());
            EXPECT_TRUE(Records("HighScore2").empty());
            EXPECT_EQ(g().nickName, "");
            EXPECT_EQ(g().rankRecordId2, "");
            // The key itself must be missing; an empty name saved under it would pass the checks
            // above.
            EXPECT_FALSE(sb::Prefs::HasKey("nickName"));
            // The next opening asks again.
            PressRanking();
            Settle();
            EXPECT_TRUE(Shown(prompt));
            continue;
        }
        PressSet(c.typed);
        Settle();
        ASSERT_TRUE(Shown(ranking));
        EXPECT_FALSE(Shown(prompt));
        const auto recs = Records("HighScore2");
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(recs[0].GetInt("Score"), 4321);
        const std::string name = recs[0].GetText("Name");
        if (c.typed == "Slugger") {
            EXPECT_EQ(name, "Slugger");
        } else if (c.typed.empty()) {
            // The proposed name is "Batter" followed by a two-digit number from 10 to 98, eight
            // characters in all.
            ASSERT_EQ(name.size(), 8u) << name;
            EXPECT_EQ(name.substr(0, 6), "Batter");
            const int n = std::stoi(name.substr(6));
            EXPECT_GE(n, 10);
            EXPECT_LE(n, 98);
        } else {
            EXPECT_EQ(name, "ABC-very-long-na");
        }
        EXPECT_EQ(g().nickName, name);
        EXPECT_EQ(sb::Prefs::GetString("nickName"), name);
        // The id given by the store is kept live and saved, because later openings find the
        // player's record through it.
        EXPECT_EQ(g().rankRecordId2, recs[0].ObjectId());
        EXPECT_EQ(sb::Prefs::GetString("rankRecordId2"), recs[0].ObjectId());
        EXPECT_EQ(ranking->yourRank->NameValue->text(), name);
        EXPECT_EQ(Names()[0], name);
        EXPECT_EQ(home->currentRank, 1);
    }
}

// With a name saved the prompt is skipped. A board without an own id gets a new record, even with
// a score of 0, while a board with one has that record updated in place.
TEST_F(RankingTest, ALaterOpeningPostsWithTheSavedNameOrUpdatesTheOwnRecord) {
    struct Case {
        const char* name;
        int d;
        std::string scores;
        bool ownRecord;  // a record on this board already
        int posted;
    };
    const Case cases[] = {
        {"another difficulty", 4, "100,0,0,777", false, 777},
        {"a difficulty never played", 1, "0,0,0,0", false, 0},
        {"an update", 1, "5000,0,0,0", true, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sb::Cloud::OpenInMemory();
        sb::Prefs::DeleteAll();
        // Empty ids are skipped by Saved, so only the first is written, and only for the update.
        std::vector<std::string> ids(4);
        if (c.ownRecord) {
            OwnRecord();
            ids[0] = "mine";
        }
        Saved(c.d, c.scores, "Slugger", ids);
        OpenHome();
        PressRanking();
        // One frame is less than the latency, so the request is still under way and the loading
        // animation must be visible.
        Frames(1);
        EXPECT_FALSE(Shown(prompt));
        EXPECT_TRUE(Shown(windows->loadingAnimation));
        Settle();
        ASSERT_TRUE(Shown(ranking));
        EXPECT_FALSE(Shown(windows->loadingAnimation));
        const auto recs = Records("HighScore" + std::to_string(c.d));
        // An update that posted instead would leave two records on this board.
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(recs[0].GetInt("Score"), c.posted);
        EXPECT_EQ(recs[0].GetText("Name"), "Slugger");
        // One field per difficulty, so the saved id is picked by d - 1.
        const std::string* saved[] = {&g().rankRecordId1, &g().rankRecordId2, &g().rankRecordId3,
                                      &g().rankRecordId4};
        EXPECT_EQ(*saved[c.d - 1], recs[0].ObjectId());
        if (c.ownRecord) {
            EXPECT_EQ(recs[0].ObjectId(), "mine");
        }
    }
}

// A saved id whose record is no longer on the board (removed there, or another server) would
// otherwise end every later opening in the error window.
TEST_F(RankingTest, ARecordGoneFromTheBoardIsPostedAgainUnderANewId) {
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename ? "on a rename" : "on opening");
        sb::Cloud::OpenInMemory();
        sb::Prefs::DeleteAll();
        OwnRecord();
        Saved(1, "2500,0,0,0", "Old", {"mine"});
        OpenHome();
        if (rename) {
            PressRanking();
            Settle();
            ASSERT_TRUE(Shown(ranking));
            ranking->yourRank->ButtonRename->onClick.Invoke();
            Settle();
            ASSERT_TRUE(Shown(prompt));
        }
        // Replaces the store while the scene is open. The id "mine" is still held by the game but
        // no longer matches a record, so the update has to fall back to a new post with the saved
        // best score of 2500.
        sb::Cloud::OpenInMemory();  // the board without the record
        if (rename) {
            PressSet("New");
        } else {
            PressRanking();
        }
        Settle();
        ASSERT_TRUE(Shown(ranking));
        EXPECT_FALSE(Shown(windows->WindowErrorNotice));
        const auto recs = Records("HighScore1");
        ASSERT_EQ(recs.size(), 1u);
        // A different id shows that the record was created anew, and the checks below that the new
        // id replaced the old one in both places.
        EXPECT_NE(recs[0].ObjectId(), "mine");
        EXPECT_EQ(recs[0].GetInt("Score"), 2500);
        EXPECT_EQ(recs[0].GetText("Name"), rename ? "New" : "Old");
        EXPECT_EQ(g().rankRecordId1, recs[0].ObjectId());
        EXPECT_EQ(sb::Prefs::GetString("rankRecordId1"), recs[0].ObjectId());
        EXPECT_EQ(g().nickName, rename ? "New" : "Old");
        EXPECT_EQ(home->currentRank, 1);
    }
}

// Renaming closes the ranking, opens the prompt over the backdrop and, after Set, opens the
// ranking again. The name changes only on Set; closing the prompt gives up the rename and unlocks
// the home.
TEST_F(RankingTest, ARenameChangesTheCurrentBoardsRecordAndOpensTheWindowAgain) {
    OwnRecord();
    Saved(1, "10,0,0,0", "Old", {"mine"});
    OpenHome();
    PressRanking();
    Settle();
    ASSERT_TRUE(Shown(ranking));
    ranking->yourRank->ButtonRename->onClick.Invoke();
    Settle();
    EXPECT_FALSE(Shown(ranking));
    ASSERT_TRUE(Shown(prompt));
    EXPECT_TRUE(Shown(windows->BlackAlpha));
    EXPECT_EQ(prompt->nickName, "Old");  // the saved name proposed
    // Typed, then closed: nothing changes, and the text waits in the field.
    prompt->InputField->Focus();
    prompt->InputField->Insert("New");
    prompt->InputField->EndEdit();
    prompt->ButtonClose->onClick.Invoke();
    Settle();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Records("HighScore1")[0].GetText("Name"), "Old");
    // Opened again, Set confirms the name the field shows.
    PressRanking();
    Settle();
    ranking->yourRank->ButtonRename->onClick.Invoke();
    Settle();
    ASSERT_TRUE(Shown(prompt));
    // The field keeps the text that was typed and abandoned, although the saved name is still
    // "Old". The empty PressSet below therefore renames to "New".
    EXPECT_EQ(prompt->InputField->text(), "New");
    PressSet("");
    Settle();
    ASSERT_TRUE(Shown(ranking));
    EXPECT_EQ(ranking->yourRank->NameValue->text(), "New");
    EXPECT_EQ(Records("HighScore1")[0].GetText("Name"), "New");
    EXPECT_EQ(g().nickName, "New");
}

TEST_F(RankingTest, EveryFailedAnswerEndsInTheErrorWindowAndKeepsWhatWasSaved) {
    struct Case {
        const char* name;
        std::vector<sb::CloudOp> failing;
        bool firstUse;
        bool rename;  // the failure comes with the rename's fetch
        // The count and the list are separate queries and each reports its own failure, so when
        // both fail the error window is opened twice, though one OK closes it.
        int errorWindows;
    };
    const Case cases[] = {
        {"no network, first post", {sb::CloudOp::Save}, true, false, 1},
        {"no network, update", {sb::CloudOp::Fetch}, false, false, 1},
        {"the count fails", {sb::CloudOp::Count}, false, false, 1},
        {"the list fails", {sb::CloudOp::Find}, false, false, 1},
        {"both queries fail", {sb::CloudOp::Count, sb::CloudOp::Find}, false, false, 2},
        {"the rename's fetch fails", {sb::CloudOp::Fetch}, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sb::Cloud::OpenInMemory();
        sb::Prefs::DeleteAll();
        // On a first use this record is just another row, since no id is saved for it. Its
        // unchanged name is what the last check of the loop reads in every case.
        OwnRecord();
        if (c.firstUse)
            Saved(1, "10,0,0,0");
        else
            Saved(1, "10,0,0,0", "Old", {"mine"});
        OpenHome();
        int opened = 0;
        // Counts openings through the trace, as a window opened twice looks the same on screen as
        // one opened once. Only an event with both the error window and the action "open" adds to
        // the count.
        sb::trace::SetObserver([&](std::string_view event, std::span<const sb::TraceField> f) {
            if (event != "home_window") return;
            bool error = false, open = false;
            for (const sb::TraceField& x : f) {
                if (x.key == "window") error = x.value == sb::TraceValue{"WindowError"};
                if (x.key == "action") open = x.value == sb::TraceValue{"open"};
            }
            opened += error && open;
        });
        // Brings the scene up to the step before the failing request. A rename first needs a
        // successful opening, so the failures are switched on only afterwards.
        if (c.rename) {
            PressRanking();
            Settle();
            ASSERT_TRUE(Shown(ranking));
            ranking->yourRank->ButtonRename->onClick.Invoke();
            Settle();
        } else if (c.firstUse) {
            PressRanking();
            Settle();
        }
        for (sb::CloudOp op : c.failing) sb::Cloud::SetFailing(op, true);
        if (!c.firstUse && !c.rename) PressRanking();
        if (c.firstUse || c.rename) PressSet(c.rename ? "New" : "Slugger");
        Settle();
        sb::trace::SetObserver(nullptr);
        EXPECT_EQ(opened, c.errorWindows);
        EXPECT_TRUE(Shown(windows->WindowErrorNotice));
        EXPECT_FALSE(Shown(ranking));
        EXPECT_FALSE(Shown(windows->loadingAnimation));
        // The home stays locked under the error window until OK is pressed.
        EXPECT_TRUE(Locked());
        windows->WindowErrorNotice->ButtonOk->onClick.Invoke();
        Settle();
        EXPECT_FALSE(Shown(windows->WindowErrorNotice));
        EXPECT_FALSE(Shown(windows->BlackAlpha));
        EXPECT_FALSE(Locked());
        // Nothing changed locally by the failure.
        EXPECT_EQ(g().nickName, c.firstUse ? "" : "Old");
        // The live id and name are the old ones, or still empty on a first use, so the player can
        // simply try again.
        EXPECT_EQ(g().rankRecordId1, c.firstUse ? "" : "mine");
        EXPECT_EQ(sb::Prefs::GetString("nickName"), c.firstUse ? "" : "Old");
        // Lifted before Records is called, which uses Find itself and would otherwise fail as
        // well.
        for (sb::CloudOp op : c.failing) sb::Cloud::SetFailing(op, false);
        EXPECT_EQ(Records("HighScore1")[0].GetText("Name"), "Old");
    }
}

}  // namespace
}  // namespace game::test

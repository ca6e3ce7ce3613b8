/*
 * Checks, frame by frame, what the result boards of a match show while they count up, on which
 * frame their myEvent comes and which sounds they play. The counting tests go through Record,
 * which starts a count, runs frames of 1/60 s and stores the digits after each one; the result is
 * compared with a list written by hand or built by FixedCount. Where the end of a strip or of the
 * run board is timed, a listener notes sb::Time::frameCount() and the test compares it with the
 * fade times. Sounds add up within a test, so the looped cases subtract a count taken before they
 * start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/sound_data.h"
#include "match_ui/coin_board_controller.h"
#include "match_ui/score_revenge_controller.h"
#include "match_ui/timing_board_controller.h"
#include "match_ui/timing_board_plus.h"
#include "match_ui/timing_board_revenge_controller.h"
#include "match_ui/timing_number_center10.h"
#include "match_ui/timing_number_controller.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "result_test_fixture.h"

namespace game::test {
namespace {

// The coin and score boards and both counters play this clip once per counting step, so its count
// also tells how many steps were taken.
const std::string& CountClip() {
    return SoundData::SE_UI_RESULT_COIN_COUNT.sName;
}

// What the board shows in the starting call (entry 0) and after each of `frames` frames, and
// the entry at which its myEvent came (-1: never).
struct Recording {
    std::vector<std::string> shown;
    int eventAt = -1;
};

// Entry 0 is read right after start returns, before a frame has run, and entry n after frame n, so
// the result holds frames + 1 entries.
template <class Board>
Recording Record(Board* board, const std::vector<std::string>& places, int frames,
                 const std::function<void()>& start) {
    Recording r;
    int step = 0;
    // The listener reads step by reference. It is still 0 while start runs, so an event raised
    // inside the call gives 0, and one raised during frame n gives n. Only the first event is
    // kept, so a later one cannot hide an early finish.
    board->myEvent.Add([&] {
        if (r.eventAt < 0) r.eventAt = step;
    });
    start();
    r.shown.push_back(ResultTest::Shown(board->gameObject(), places));
    for (step = 1; step <= frames; ++step) {
        sb::Engine::Frame(1.0 / 60.0);
        r.shown.push_back(ResultTest::Shown(board->gameObject(), places));
    }
    // The listener refers to r and step, which end with this call. Left in place, it would write
    // to dead variables the next time the same board raised its event, as when the score board is
    // recorded twice.
    board->myEvent.Clear();
    return r;
}

// Expected frames of a fixed-length count: `from`, the running values below the target, then
// the running value held, and the target on the last step.
std::vector<std::string> FixedCount(int from, int target, int steps) {
    std::vector<std::string> out{std::to_string(from)};
    int running = from, last = from;
    for (int s = 1; s <= steps; ++s) {
        // The increment is a whole-number share of the target, not of the distance left, so a
        // count that starts above zero gets there early. From 10 to 30 in 15 steps it adds 2: step
        // 9 shows 28, step 10 would reach 30, and so 28 is held through step 14.
        running += target / steps;
        // The last step writes the target itself, which makes up for what the division dropped:
        // 100 / 15 is 6, so step 14 stands at 84 and step 15 jumps to 100.
        if (s == steps) {
            out.push_back(std::to_string(target));
            break;
        }
        // Strictly below: a running value equal to the target is held back too, so a count from
        // below shows its target on the last step and not before.
        if (running < target) last = running;
        out.push_back(std::to_string(last));
    }
    return out;
}

using ResultBoardsTest = ResultTest;

// Values under 15 appear during the call, with the event at entry 0 and no sound, even when a
// start value is given. From 15 up the count takes 15 frames and plays 15 sounds. 15 is also the
// smallest value whose increment, 15 / 15 = 1, is not zero.
TEST_F(ResultBoardsTest, CoinBoardCountsFifteenFramesOrShowsSmallValuesAtOnce) {
    struct Case {
        int cNum, bCoin;
        std::vector<std::string> frames;  // entry 0: in the call
        int eventAt;
        int sounds;
    };
    std::vector<std::string> from0to15{"0"};
    for (int i = 1; i <= 15; ++i) from0to15.push_back(std::to_string(i));
    const std::vector<std::string> tripled{"10", "12", "14", "16", "18", "20", "22", "24",
                                           "26", "28", "28", "28", "28", "28", "28", "30"};
    const std::vector<Case> cases = {
        {14, 0, {"14"}, 0, 0},     {12, 4, {"12"}, 0, 0},
        {0, 0, {"0"}, 0, 0},       {15, 0, from0to15, 15, 15},
        {30, 10, tripled, 15, 15}, {100, 0, FixedCount(0, 100, 15), 15, 15},
    };
    // Pins the helper itself: if FixedCount rounded its increment or reached 100 early, the board
    // would be compared with a wrong list.
    ASSERT_EQ(FixedCount(0, 100, 15)[14], "84");
    for (const Case& c : cases) {
        sb::GameObject* o = Instantiate("match_ui/result_coin_board");
        auto* board = o->GetComponent<CoinBoardController>();
        const int soundsBefore = CountSounds(CountClip());
        // Two frames more than the expected list needs are run and then cut from the recording; a
        // count that goes on too long can still be noticed by its extra sounds.
        Recording r = Record(board, kCoinPlaces, static_cast<int>(c.frames.size()) + 2,
                             [&] { board->ShowCoin(c.cNum, c.bCoin); });
        r.shown.resize(c.frames.size());
        EXPECT_EQ(r.shown, c.frames) << c.cNum << " from " << c.bCoin;
        EXPECT_EQ(r.eventAt, c.eventAt) << c.cNum;
        EXPECT_EQ(CountSounds(CountClip()) - soundsBefore, c.sounds) << c.cNum;
        sb::World::Destroy(o);
        Frames(1);
    }
}

// A long challenge run pays tens of millions, tripled on the result: the board shows every
// digit with its separators, up to the largest whole number a count can hold.
TEST_F(ResultBoardsTest, CoinBoardShowsTheWholeNumberWithItsSeparators) {
    struct Case {
        int value;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {9999999, "9,999,999"},
        {15720704, "15,720,704"},
        {47162112, "47,162,112"},
        {2147483647, "2,147,483,647"},
    };
    sb::GameObject* o = Instantiate("match_ui/result_coin_board");
    auto* board = o->GetComponent<CoinBoardController>();
    for (const Case& c : cases) {
        // SetCoin must take effect within the call, as no frame runs before the digits are read.
        board->SetCoin(c.value);
        EXPECT_EQ(Shown(o, kCoinPlaces), c.shown) << c.value;
    }
    // The tripled run ends its count on the whole number too.
    Recording r = Record(board, kCoinPlaces, 16, [&] { board->ShowCoin(47162112, 15720704); });
    // 15720704 times 3 is 47162112. The last entry is number 16, one frame past the end at entry
    // 15, so this also checks that the final number stays.
    EXPECT_EQ(r.shown.back(), "47,162,112");
    EXPECT_EQ(r.eventAt, 15);
}

// 44 is shown in the call, while 45 counts up from 0 by one per frame, so the two cases fix the
// limit from both sides.
TEST_F(ResultBoardsTest, ScoreBoardCountsFortyFiveFramesAndEndsWithTheDecideSound) {
    sb::GameObject* o = Instantiate("match_ui/result_score_board");
    auto* board = o->GetComponent<ScoreRevengeController>();

    Recording small = Record(board, kScorePlaces, 3, [&] { board->ShowScore(44); });
    EXPECT_EQ(small.shown[0], "44");
    EXPECT_EQ(small.eventAt, 0);
    // This also gives the sound counts further down their zero start, as they are taken without a
    // baseline.
    EXPECT_TRUE(Sounds().empty());

    Recording r = Record(board, kScorePlaces, 47, [&] { board->ShowScore(45); });
    std::vector<std::string> expected{"0"};
    for (int i = 1; i <= 44; ++i) expected.push_back(std::to_string(i));
    expected.push_back("45");
    r.shown.resize(expected.size());
    EXPECT_EQ(r.shown, expected);
    EXPECT_EQ(r.eventAt, 45);
    EXPECT_EQ(CountSounds(CountClip()), 45);
    EXPECT_EQ(CountSounds(SoundData::SE_UI_RESULT_COIN_DECIDE.sName), 1);
}

TEST_F(ResultBoardsTest, ScoreBoardSeparatesThousandsAndMillions) {
    struct Case {
        int value;
        const char* shown;
    };
    sb::GameObject* o = Instantiate("match_ui/result_score_board");
    auto* board = o->GetComponent<ScoreRevengeController>();
    for (Case c : {Case{0, "0"},
                   {7, "7"},
                   {999, "999"},
                   {1000, "1,000"},
                   {1000000, "1,000,000"},
                   {12345678, "12,345,678"},
                   {99999999, "99,999,999"},
                   {123456789, "123,456,789"}}) {
        // One board serves the whole list, so a place or separator left over from the value before
        // would show up in the next comparison.
        board->SetScore(c.value);
        EXPECT_EQ(Shown(o, kScorePlaces), c.shown) << c.value;
    }
    // A shorter value after a longer one hides the places and separators it no longer needs.
    board->SetScore(42);
    EXPECT_EQ(Shown(o, kScorePlaces), "42");
}

TEST_F(ResultBoardsTest, TimingCounterFadesInThenCountsTenFramesCappedAt999) {
    struct Case {
        int value;
        std::vector<std::string> afterFade;  // entry 0: the frame the fade ends
        int sounds;
    };
    std::vector<std::string> capped{"0"};
    // 999 / 10 is 99, so nine steps reach 891 and the tenth jumps to 999. The cap comes before the
    // increment is worked out: 1500 / 10 would have given steps of 150.
    for (int i = 1; i <= 9; ++i) capped.push_back(std::to_string(99 * i));
    capped.push_back("999");
    for (const Case& c : {Case{1500, capped, 10}, Case{7, {"7"}, 0}, Case{0, {"0"}, 0},
                          Case{10, FixedCount(0, 10, 10), 10}}) {
        sb::GameObject* o = Instantiate("match_ui/result_timing_number");
        auto* counter = o->GetComponent<TimingNumberController>();
        auto* group = o->GetComponent<sb::CanvasGroup>();
        const int soundsBefore = CountSounds(CountClip());
        const int fadeFrames = 9;  // 0.15 s
        Recording r =
            Record(counter, kCounterPlaces, fadeFrames + 12, [&] { counter->ShowCoin(c.value); });
        EXPECT_EQ(r.shown[0], "") << "digits stay hidden until the fade ends";
        // Entry 9 is the first sample with the fade finished. It shows 0 when a count follows, or
        // the final value when that is below 10.
        std::vector<std::string> tail(r.shown.begin() + fadeFrames, r.shown.end());
        tail.resize(c.afterFade.size());
        EXPECT_EQ(tail, c.afterFade) << c.value;
        // A one-entry list puts the event at the end of the fade, entry 9. A ten-step count has 11
        // entries and puts it at 9 + 11 - 1 = 19, still within the 21 frames recorded.
        EXPECT_EQ(r.eventAt, fadeFrames + static_cast<int>(c.afterFade.size()) - 1) << c.value;
        EXPECT_FLOAT_EQ(group->alpha(), 1);
        EXPECT_EQ(CountSounds(CountClip()) - soundsBefore, c.sounds) << c.value;
        // num holds the capped value, so reading it back after ShowCoin(1500) gives 999.
        EXPECT_EQ(counter->num, std::min(c.value, 999));
        sb::World::Destroy(o);
        Frames(1);
    }
}

// Unlike the counter above, this one counts small values too: 5 goes up by one per frame and ends
// after 5 steps, not 10. 150 is capped at 99, whose increment is 99 / 10 = 9, so the ninth step
// shows 81 and the tenth 99. Zero needs no step and makes no sound.
TEST_F(ResultBoardsTest, CentredCounterStopsWhenItReachesItsValueAndCentresItsDigits) {
    struct Case {
        int value;
        std::vector<std::string> afterFade;
        int sounds;
    };
    std::vector<std::string> capped{"0"};
    for (int i = 1; i <= 9; ++i) capped.push_back(std::to_string(9 * i));
    capped.push_back("99");
    for (const Case& c :
         {Case{0, {"0"}, 0}, Case{5, {"0", "1", "2", "3", "4", "5"}, 5}, Case{150, capped, 10}}) {
        sb::GameObject* o = Instantiate("match_ui/result_timing_number_center10");
        auto* counter = o->GetComponent<TimingNumberCenter10>();
        const int soundsBefore = CountSounds(CountClip());
        const int fadeFrames = 9;
        Recording r =
            Record(counter, {"Num10", "Num1"}, fadeFrames + 12, [&] { counter->ShowNum(c.value); });
        std::vector<std::string> tail(r.shown.begin() + fadeFrames, r.shown.end());
        tail.resize(c.afterFade.size());
        EXPECT_EQ(tail, c.afterFade) << c.value;
        EXPECT_EQ(r.eventAt, fadeFrames + static_cast<int>(c.afterFade.size()) - 1) << c.value;
        EXPECT_EQ(CountSounds(CountClip()) - soundsBefore, c.sounds) << c.value;
        sb::World::Destroy(o);
        Frames(1);
    }

    sb::GameObject* o = Instantiate("match_ui/result_timing_number_center10");
    auto* counter = o->GetComponent<TimingNumberCenter10>();
    counter->SetNum(7);
    // A lone digit sits at x 0, while two digits sit 4 units to either side of it, so Num1 has to
    // move when the number of digits changes.
    EXPECT_FLOAT_EQ(o->Find("Num1")->transform().localPosition.x, 0);
    counter->SetNum(42);
    EXPECT_FLOAT_EQ(o->Find("Num10")->transform().localPosition.x, -4);
    EXPECT_FLOAT_EQ(o->Find("Num1")->transform().localPosition.x, 4);
    EXPECT_EQ(Shown(o, {"Num10", "Num1"}), "42");
}

// What a strip shows: the sprite suffix of each active icon, in order.
std::vector<std::string> Icons(const TimingBoardController* strip) {
    std::vector<std::string> out;
    for (sb::GameObject* icon : strip->timingIconList) {
        if (!icon->activeSelf()) continue;
        const std::string& s = icon->GetComponent<sb::Image>()->sprite();
        // The last underscore counts, so a sprite name may hold others before it. Without one,
        // npos + 1 wraps to 0 and the whole name is kept.
        out.push_back(s.substr(s.rfind('_') + 1));
    }
    return out;
}

// A win fills the strip up to its length, 20 icons or 25 on the plus board; a lost match shows one
// icon per code. The padding beeps as well, and only the last icon is silent: 12 codes in a won
// match give 20 icons and 19 beeps.
TEST_F(ResultBoardsTest, StripFadesOneIconPerCodeAndPadsAWinWithoutTouchingTheCallersList) {
    struct Case {
        const char* what;
        const char* templ;
        std::vector<std::string> codes;
        bool win;
        int icons;
        int beeps;
    };
    const std::vector<std::string> twelve{"p", "g", "o", "s", "p", "t",
                                          "g", "p", "o", "g", "p", "s"};
    const std::vector<std::string> seven{"g", "t", "o", "t", "p", "t", "b"};
    const std::vector<std::string> twenty(20, "g");
    const std::vector<std::string> twentyThree(23, "o");
    const std::vector<Case> cases = {
        {"won, 12 balls", "match_ui/result_timing_board", twelve, true, 20, 19},
        {"lost, 7 balls", "match_ui/result_timing_board", seven, false, 7, 6},
        {"won, exactly 20", "match_ui/result_timing_board", twenty, true, 20, 19},
        {"won, 23 of 25", "match_ui/result_timing_board_plus", twentyThree, true, 25, 24},
    };
    for (const Case& c : cases) {
        sb::GameObject* o = Instantiate(c.templ);
        auto* strip = o->GetComponent<TimingBoardController>();
        // A copy of the case's codes, so that padding written into the argument would show against
        // the original.
        const std::vector<std::string> callers = c.codes;
        const size_t soundsBefore = Sounds().size();
        int eventFrame = -1;
        strip->myEvent.Add([&] { eventFrame = static_cast<int>(sb::Time::frameCount()); });
        const int start = static_cast<int>(sb::Time::frameCount());
        strip->SetTiming(callers, c.win);
        EXPECT_EQ(callers, c.codes) << c.what;
        // 100 frames outlast the longest strip: 25 icons end at 0.05 * 24 + 0.2 = 1.4 s, frame 84,
        // and 20 icons at 1.15 s, frame 69.
        Frames(100);
        std::vector<std::string> icons = Icons(strip);
        EXPECT_EQ(static_cast<int>(icons.size()), c.icons) << c.what;
        EXPECT_EQ(static_cast<int>(Sounds().size() - soundsBefore), c.beeps) << c.what;
        // The last icon starts at 0.05 s per icon before it and fades for 0.2 s.
        const float endSeconds = 0.05f * (c.icons - 1) + 0.2f;
        EXPECT_NEAR(eventFrame - start, endSeconds * 60, 1.5) << c.what;
        if (c.win) {
            for (size_t i = c.codes.size(); i < icons.size(); ++i)
                EXPECT_EQ(icons[i], "x2") << c.what << " icon " << i;
        }
        sb::World::Destroy(o);
        Frames(1);
    }
}

TEST_F(ResultBoardsTest, StripBeepsByCodeAndKeepsTheSpriteOfAnUnknownCode) {
    sb::GameObject* o = Instantiate("match_ui/result_timing_board");
    auto* strip = o->GetComponent<TimingBoardController>();
    // The unknown code and "c" both end on x2, so the icons cannot tell them apart, but the beeps
    // can. The numbers cross over: "b" has sprite x1 with sound X2, and "c" has sprite x2 with
    // sound X1.
    strip->SetTiming({"s", "p", "g", "o", "t", "b", "?", "c", "p"}, false);
    Frames(60);
    EXPECT_EQ(Icons(strip),
              (std::vector<std::string>{"s", "p", "g1", "g2", "b", "x1", "x2", "x2", "p"}));
    // The broken bat gets the dirty beep and a left-over ball the clean one; the unknown code
    // and the last icon are silent.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{
                            SoundData::SE_UI_RESULT_SP.sName, SoundData::SE_UI_RESULT_P.sName,
                            SoundData::SE_UI_RESULT_G1.sName, SoundData::SE_UI_RESULT_G2.sName,
                            SoundData::SE_UI_RESULT_B.sName, SoundData::SE_UI_RESULT_X2.sName,
                            SoundData::SE_UI_RESULT_X1.sName}));
}

TEST_F(ResultBoardsTest, EmptyStripStillReportsItsEnd) {
    sb::GameObject* o = Instantiate("match_ui/result_timing_board");
    auto* strip = o->GetComponent<TimingBoardController>();
    int raised = 0;
    strip->myEvent.Add([&] { ++raised; });
    // No frame runs after this call, so the event must be raised inside it; there is no last icon
    // whose fade could raise it later.
    strip->SetTiming({}, false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Icons(strip).empty());
}

TEST_F(ResultBoardsTest, RunBoardShowsItsSixCountersOneAfterAnother) {
    sb::GameObject* o = Instantiate("match_ui/result_timing_board_revenge");
    auto* board = o->GetComponent<TimingBoardRevengeController>();
    const std::vector<std::string> names{"AllBall", "Special", "Perfect", "Great", "Good", "Bad"};
    for (const auto& n : names) EXPECT_FALSE(o->Find(n)->activeSelf()) << n;
    int eventFrame = -1;
    board->myEvent.Add([&] { eventFrame = static_cast<int>(sb::Time::frameCount()); });
    const int start = static_cast<int>(sb::Time::frameCount());
    board->SetTiming(0, 0, 0, 0, 0, 0);
    std::vector<int> shownAt(names.size(), -1);
    for (int f = 0; f < 80; ++f) {
        // The look comes before the frame is run, so f is the number of frames since SetTiming,
        // and only the first sighting is stored. From the second counter on, one that never shows
        // 0 keeps -1 and fails the comparison with its predecessor below.
        for (size_t i = 0; i < names.size(); ++i)
            if (shownAt[i] < 0 && Shown(o->Find(names[i]), kCounterPlaces) == "0") shownAt[i] = f;
        Frames(1);
    }
    for (size_t i = 1; i < names.size(); ++i) EXPECT_GT(shownAt[i], shownAt[i - 1]) << names[i];
    // One fade is 9 frames, so six make 54. The margin of 6 leaves room for one frame of hand-over
    // per counter.
    EXPECT_NEAR(eventFrame - start, 54, 6);  // six fades of 0.15 s
    EXPECT_TRUE(Sounds().empty());

    // Larger values each count after the one before.
    auto* second = Instantiate("match_ui/result_timing_board_revenge");
    auto* b2 = second->GetComponent<TimingBoardRevengeController>();
    // The values go in the order of names: Great is the fourth, 30, and Bad the sixth, 1500, which
    // is capped. Six fades of 9 frames and five counts of 10, as 4 is shown at once, come to about
    // 104 frames, well inside the 200 run here.
    b2->SetTiming(86, 4, 21, 30, 18, 1500);
    Frames(200);
    EXPECT_EQ(Shown(second->Find("AllBall"), kCounterPlaces), "86");
    EXPECT_EQ(Shown(second->Find("Great"), kCounterPlaces), "30");
    EXPECT_EQ(Shown(second->Find("Bad"), kCounterPlaces), "999");
}

}  // namespace
}  // namespace game::test

#include <string>

#include "home/shell/home_shell_run.h"

namespace game::test {
namespace {

constexpr const char* kSetting = "UiWindow/WindowSetting/";

// The language a list of per-language images showed last, -1 when it never did.
int TextsLanguage(const std::vector<nlohmann::json>& texts, const std::string& list) {
    int language = -1;
    for (const auto& j : texts)
        if (j["object"] == list) language = j["language"].get<int>();
    return language;
}

TEST_F(HomeShellRun, AChosenLanguageShowsAtOnceAndInTheNextMatchAndAtTheNextLaunch) {
    Save({{"stageList", "1,1,1,1,0,9,9,9,9,9,9,9"}}, {{"lastStage", 5}, {"numShowTutorialMap", 2}});
    ASSERT_EQ(Home(After(60, std::string("click ") + kFooter + "ButtonSetting") +
                       "on home_window window=WindowSetting action=open +40 click " + kSetting +
                       "ButtonKr\n"
                       "on home_window window=WindowSetting action=open +60 click " +
                       kSetting + "ButtonClose\n" +
                       "on home_window window=WindowSetting action=closed +10 click "
                       "Canvas/MapUi/StageDetail/ButtonPlayBall\n",
                   600),
              0);
    const auto languages = Writes("language");
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0], 3);
    // The home scene arrived in the device's English and turned Korean with the press.
    const auto texts = Events("texts");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(FrameOf("texts", "object", "HomeTxtManager"),
              FrameOf("scene", "name", "MapScene") + 1);
    EXPECT_EQ(texts[1]["language"], 1);
    int pressed = -1;
    for (const auto& j : trace)
        if (j["event"] == "pref" && j["key"] == "language") pressed = j["frame"].get<int>();
    EXPECT_EQ(FrameOf("texts", "object", "HomeTxtManager", 1), pressed);
    EXPECT_EQ(TextsLanguage(texts, "HomeTxtManager"), 3);
    // The match that follows.
    ASSERT_GT(FrameOf("scene", "name", "GameScene"), pressed);
    EXPECT_EQ(TextsLanguage(texts, "GameTxtManager"), 3);

    // The next launch: the title before the saved record is read, then the home.
    ASSERT_EQ(Home("", 150), 0);
    EXPECT_EQ(TextsLanguage(Events("texts"), "WindowCanvas"), 3);
    EXPECT_EQ(TextsLanguage(Events("texts"), "HomeTxtManager"), 3);
}

TEST_F(HomeShellRun, TheSettingsReviewOpensTheStorePageAndTheRatePromptNeverFollows) {
    Save({{"stageList", "1,1,0,9,9,9,9,9,9,9,9,9"}}, {{"lastStage", 2}, {"numShowTutorialMap", 2}});
    ASSERT_EQ(Home(After(60, std::string("click ") + kFooter + "ButtonSetting") +
                       "on home_window window=WindowSetting action=open +40 click " + kSetting +
                       "ButtonReview\n",
                   300),
              0);
    const auto links = Events("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_FALSE(links[0]["url"].get<std::string>().empty());
    const auto reviews = Writes("isReview");
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_EQ(reviews[0], 1);
    EXPECT_EQ(FrameOf("home_window", "action", "closed"), -1);  // the window stayed open

    // Stage 3's first clear with two bats owned would ask for a review now.
    Save({{"stageList", "1,1,1,9,9,9,9,9,9,9,9,9"}, {"stageRevenge3List", "9,9,9"}},
         {{"lastStage", 3}});
    ASSERT_EQ(Home("", 400), 0);
    ASSERT_GT(FrameOf("anim", "object", "openAnimation"), 0);
    EXPECT_EQ(FrameOf("home_window", "window", "WindowRateGame"), -1);
}

}  // namespace
}  // namespace game::test

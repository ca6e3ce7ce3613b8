/*
 * Checks what the system layer tells the game: the language from a locale code or the environment,
 * random numbers, opened links, the version and the quit request. Much of this state is
 * process-wide, in SystemInfo, Random, Engine or the environment, so it is set before use or put
 * back afterwards. Only the link test reads the trace file that the base fixture opens.
 */
#include <stdlib.h>

#include <set>

#include "platform/system/system_info.h"
#include "services_fixture.h"

using namespace sb;

class SystemTest : public ServicesTest {
  protected:
    void TearDown() override {
        SystemInfo::SetLocaleOverride("");
        SystemInfo::SetHeadless(true);
        ServicesTest::TearDown();
    }
};

TEST_F(SystemTest, LocalesMapToTheGamesLanguages) {
    struct Case {
        const char* code;
        SystemLanguage lang;
        int number;
    };
    // Case, the separator and the encoding suffix make no difference, and a script tag beats the
    // region: zh-Hans-HK is Simplified although zh_HK is Traditional. Other and Unknown share
    // number 1 with English.
    const Case cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese, 0},
        {"ja", SystemLanguage::Japanese, 0},
        {"ko_KR", SystemLanguage::Korean, 3},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, 2},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified, 2},
        {"zh", SystemLanguage::Chinese, 2},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, 4},
        {"zh-Hant", SystemLanguage::ChineseTraditional, 4},
        {"zh_HK", SystemLanguage::ChineseTraditional, 4},
        {"ZH-MO", SystemLanguage::ChineseTraditional, 4},
        {"en_US.UTF-8", SystemLanguage::English, 1},
        {"fr_FR@euro", SystemLanguage::Other, 1},
        {"jav", SystemLanguage::Other, 1},  // Javanese is not Japanese
        {"C.UTF-8", SystemLanguage::Unknown, 1},
        {"POSIX", SystemLanguage::Unknown, 1},
        {"", SystemLanguage::Unknown, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemInfo::LanguageFromLocale(c.code), c.lang) << c.code;
        EXPECT_EQ(SystemInfo::LanguageNumber(SystemInfo::LanguageFromLocale(c.code)), c.number)
            << c.code;
    }
}

TEST_F(SystemTest, TheLanguageComesFromTheEnvironmentUnlessOverridden) {
    std::string saved[3];
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i)
        if (const char* v = getenv(vars[i])) saved[i] = v;
    // Both would win over LANG, so a value set on the machine would hide the Korean locale.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Korean);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);  // LC_ALL wins over LANG
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::ChineseTraditional);
    SystemInfo::SetLocaleOverride("ja_JP");
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Japanese);
    SystemInfo::SetLocaleOverride("");
    EXPECT_EQ(SystemInfo::LocaleCode(), "zh_TW.UTF-8");
    for (int i = 0; i < 3; ++i) {
        if (saved[i].empty())
            unsetenv(vars[i]);
        else
            setenv(vars[i], saved[i].c_str(), 1);
    }
}

TEST_F(SystemTest, RandomIsSeededUniformAndInRange) {
    Random::Seed(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Range(10, 99));
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(10, 99), a[static_cast<size_t>(i)]);

    // Every value of a small range shows up, none outside it.
    std::map<int, int> seen;
    // The upper bound is left out, so 185 to 190 are six values and 6000 draws give about 1000
    // each; 800 leaves room for chance.
    for (int i = 0; i < 6000; ++i) ++seen[Random::Range(185, 191)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 185);
    EXPECT_EQ(seen.rbegin()->first, 190);
    for (auto& [v, n] : seen) EXPECT_GT(n, 800) << v;

    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so a plain
        // subtraction would overflow.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_TRUE(f >= 0.5f && f <= 1.5f);
    }
}

TEST_F(SystemTest, LinksAreTracedAndHeadlessRunsOpenNothing) {
    EXPECT_TRUE(SystemInfo::IsHeadless());
    SystemInfo::OpenLink("https://example.invalid/skybat");
    auto t = Trace("link");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]["url"], "https://example.invalid/skybat");
}

TEST_F(SystemTest, VersionAndQuit) {
    EXPECT_EQ(SystemInfo::AppVersion(), SKYBAT_VERSION);
    EXPECT_FALSE(Engine::QuitRequested());
    // Leaves a request in Engine and returns, so the process running the tests goes on.
    SystemInfo::Quit();
    EXPECT_TRUE(Engine::QuitRequested());
}

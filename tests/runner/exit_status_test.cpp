/*
 * Runs the built program as a child process and judges it from outside, by its exit status, the
 * text it prints and the files it leaves. Each test gets a scratch folder for scripts, saved data,
 * content and output, which is removed afterwards. Commands go through the shell, so quoting and
 * redirection in them count. The statuses expected are 0 for a run that ends well, 2 for options,
 * scripts or content that cannot be used, and 3 for output that could not be written. Messages are
 * matched by parts of their text, so a change of wording in the program has to be made here too.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program (headless, or in a window on SDL's offscreen driver) in a scratch folder;
// returns its exit status and what it said.
class ExitStatusTest : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("skybat_exit_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // `said` receives stderr only, as stdout is thrown away. `args` comes last on the command
    // line, after the default --frames 5 and --data-dir, so a case can give these options again
    // with bad values.
    int Run(const std::string& args, const std::string& script, std::string& said,
            bool headless = true) {
        std::string in = (dir / "script.in").string();
        // The temporary stream closes at the end of the statement, so the script is on disk before
        // the program starts. It is written even when empty, but then not passed on.
        std::ofstream(in) << script;
        std::string err = (dir / "stderr").string();
        std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                          SKYBAT_BIN + (headless ? " --headless" : "") + " --frames 5 --data-dir " +
                          (dir / "data").string() + (script.empty() ? "" : " --input " + in) + " " +
                          args + " 2>" + err + " >/dev/null";
        int rc = std::system(cmd.c_str());
        std::ifstream f(err);
        std::stringstream ss;
        ss << f.rdbuf();
        said = ss.str();
        // A death by signal becomes 128 plus its number, as shells report it: a segmentation
        // fault, signal 11, gives 139 and cannot be mistaken for 0, 2 or 3.
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    }
};

TEST_F(ExitStatusTest, BadOptionsAndScriptLinesEndTheRunWithTheirStatusAndMessage) {
    struct Case {
        const char* args;
        const char* script;
        int status;
        const char* message;
    };
    // Several values sit at the edge of what can be parsed: 9223372036854775807 is the largest
    // signed 64-bit number, so adding to it would overflow. /dev/full can be opened but fails on
    // writing, and /dev/zero never ends, so only a size limit stops the reading. With five frames,
    // pictures at 9 and 0 are never taken. Two clock steps on one frame may add up to a move
    // backwards: 3600 - 7200 = -3600.
    const Case cases[] = {
        {"--size 40000x40000", "", 2, "--size needs WIDTHxHEIGHT, each from 1 to 8192"},
        {"--size 0x960", "", 2, "--size needs WIDTHxHEIGHT"},
        {"--frames 9223372036854775807", "", 2, "--frames needs a whole number from 0 to"},
        {"--frames -1", "", 2, "--frames needs a whole number"},
        {"--screenshot -5:a.png", "", 2, "--screenshot needs FRAME:FILE"},
        {"--screenshot 9223372036854775807:a.png", "", 2, "--screenshot needs FRAME:FILE"},
        {"--clock 0000-01-01T00:00:00", "", 2, "--clock needs local ISO 8601 time"},
        {"--clock 10000-01-01T00:00:00", "", 2, "--clock needs local ISO 8601 time"},
        {"--assets /no/such/folder", "", 2, "the content folder /no/such/folder is not a folder"},
        {"--scene NoSuchScene", "", 2, "the first scene 'NoSuchScene' could not be loaded"},
        {"", "3 clock +nan\n", 2, "clock needs +SECONDS"},
        {"", "3 clock +inf\n", 2, "clock needs +SECONDS"},
        {"", "3 clock +1e300\n", 2, "clock needs +SECONDS, at most 10000000000"},
        {"", "3 clock -1e300\n", 2, "clock needs +SECONDS"},
        {"", "3 tap nan 10\n", 2, "tap needs X Y"},
        {"", "3 tap 1e30 10\n", 2, "tap needs X Y"},
        {"", "9223372036854775807 tap 10 10\n", 2, "is beyond the last frame a run can reach"},
        {"", "1099511627777 tap 10 10\n", 2, "is beyond the last frame a run can reach"},
        {"", "on scene +9223372036854775807 tap 10 10\n", 2, "bad delay"},
        {"", "3 clock +3600\n3 clock -7200\n", 0, ""},
        {"--trace /no/such/folder/t.jsonl", "", 3, "cannot write the trace file"},
        {"--trace /dev/full", "", 3, "the trace file /dev/full could not be written in full"},
        {"--screenshot 2:/no/such/folder/a.png", "", 3,
         "a requested screenshot could not be written"},
        // A full disk takes the picture's last bytes: no half-written PNG stays behind.
        {"--screenshot 2:/dev/full", "", 3, "a requested screenshot could not be written"},
        {"--screenshot 9:late.png", "", 3, "are of frames the run never drew"},
        {"--screenshot 0:first.png", "", 3, "are of frames the run never drew"},
        {"--input /dev/zero", "", 2, "is longer than 64 MiB"},
        {"--input /", "", 2, "input script '/' is a folder"},
        {"--data-dir ''", "", 2, "--data-dir needs a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " | " + c.script);
        std::string said;
        EXPECT_EQ(Run(c.args, c.script, said), c.status) << said;
        // An empty message is found at position 0, so the case that expects no message checks the
        // status alone.
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
}

// A window opens its stores and rasterises its pictures beside the renderer and opens the sound
// device late: its first frames trace as a headless run's do, and it tells where its start went.
TEST_F(ExitStatusTest, AWindowPlaysItsFirstFramesAsAHeadlessRunAndTellsItsStartUp) {
    // The same clock time and seed go to both runs, so that window or headless is the difference
    // being compared.
    auto trace = [&](const char* name) {
        return "--clock 2026-12-26T09:00:00 --seed 1 --trace " + (dir / name).string();
    };
    auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    };
    std::string window, headless;
    ASSERT_EQ(Run(trace("window.jsonl"), "", window, false), 0) << window;
    fs::remove_all(dir / "data");  // both are first launches
    ASSERT_EQ(Run(trace("headless.jsonl"), "", headless), 0) << headless;
    // Two empty traces would also be equal, so this first makes sure that something was recorded.
    EXPECT_NE(read("headless.jsonl").find("\"scene\""), std::string::npos);
    EXPECT_EQ(read("window.jsonl"), read("headless.jsonl"));
    EXPECT_NE(window.find("start-up: "), std::string::npos) << window;
    EXPECT_NE(window.find("shown after "), std::string::npos) << window;
    EXPECT_EQ(headless.find("start-up: "), std::string::npos) << headless;
}

// What a new user meets on the first tries: the usage on request, a clear refusal without a
// display, and a start that says nothing but what is worth saying.
TEST_F(ExitStatusTest, HelpNoDisplayAndAPlainStartSayWhatTheyShould) {
    // These commands do not go through Run: each needs its own environment, and both output
    // streams are read.
    struct Case {
        const char* what;
        std::string env, args;
        int status;
        std::vector<const char*> says, never;
    };
    const std::string data = " --frames 5 --data-dir " + (dir / "data").string();
    // `env -u` takes the display variables away, so SDL finds no display even when the test runs
    // on a desktop. The plain start sets no audio driver, unlike Run, so the program goes through
    // its ordinary search for a sound device.
    const Case cases[] = {
        {"--help", "", "--help", 0, {"usage: skybat", "--headless"}, {"unknown option"}},
        {"no display",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ",
         data,
         2,
         {"no display", "--headless"},
         {"start-up: "}},
        // A window on a machine without a version record (and here without a sound card).
        {"a plain start",
         "SDL_VIDEODRIVER=offscreen ",
         data,
         0,
         {"start-up: "},
         {"[error]", "ALSA lib", "request failed", "version check: not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = (dir / "out").string();
        // The order of the redirections matters: stdout goes to the file first, and stderr then
        // follows it there.
        const std::string cmd = c.env + SKYBAT_BIN + " " + c.args + " >" + out + " 2>&1";
        const int rc = std::system(cmd.c_str());
        std::ifstream f(out);
        std::stringstream ss;
        ss << f.rdbuf();
        const std::string said = ss.str();
        EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, c.status) << said;
        for (const char* s : c.says)
            EXPECT_NE(said.find(s), std::string::npos) << s << "\n" << said;
        for (const char* s : c.never)
            EXPECT_EQ(said.find(s), std::string::npos) << s << "\n" << said;
        // Passes when the sound device is not mentioned at all and fails only on a second mention.
        const auto first = said.find("sound device");
        EXPECT_TRUE(first == std::string::npos ||
                    said.find("sound device", first + 1) == std::string::npos)
            << "said once\n"
            << said;
    }
}

// The saved data's folder: the option, else $SKYBAT_DATA, else the user's own.
TEST_F(ExitStatusTest, TheDataFolderComesFromTheOptionElseFromSkybatData) {
    struct Case {
        const char* what;
        bool option;
        const char* usedFolder;
        const char* unusedFolder;
    };
    const Case cases[] = {{"the variable alone", false, "env_data", "opt_data"},
                          {"the option wins", true, "opt_data", "env_data"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders go before each run, so what exists afterwards was made by this run.
        fs::remove_all(dir / "env_data");
        fs::remove_all(dir / "opt_data");
        // SKYBAT_DATA is set in both cases; the second adds --data-dir and must leave the
        // variable's folder uncreated.
        const std::string cmd =
            "SKYBAT_DATA=" + (dir / "env_data").string() + " SDL_AUDIODRIVER=dummy " + SKYBAT_BIN +
            " --headless --frames 5" +
            (c.option ? " --data-dir " + (dir / "opt_data").string() : std::string()) +
            " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_FALSE(fs::is_empty(dir / c.usedFolder));
        EXPECT_FALSE(fs::exists(dir / c.unusedFolder));
    }
}

TEST_F(ExitStatusTest, TemplatesThatContainThemselvesOrNestTooDeepAreRefusedWithAMessage) {
    std::string deep = R"({"name":"Deep"})";
    // Each round adds an object and an array, so 100 rounds give 201 nested levels: under the 256
    // that the text may have, but over the 64 allowed for children. The case thus meets the second
    // limit and not the first.
    for (int i = 0; i < 100; ++i) deep = R"({"name":"N","children":[)" + deep + "]}";
    // Far past the stack of any recursive walk.
    std::string deepValue = std::string(200000, '[') + std::string(200000, ']');
    std::string deepChildren = R"({"name":"Deep"})";
    {
        // The opening and closing halves grow separately, since wrapping the whole text 40,000
        // times would copy it in each round.
        std::string open, close;
        for (int i = 0; i < 40000; ++i) {
            open += R"({"name":"N","children":[)";
            close += "]}";
        }
        deepChildren = R"({"name":"Broken","objects":[)" + open + deepChildren + close + "]}";
    }
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* message;
    };
    const Case cases[] = {
        {"a template that names itself",
         {{"scenes/templates/loop.json", R"({"name":"Loop","children":[{"template":"loop"}]})"}},
         "template 'loop' contains itself"},
        {"two templates that name each other",
         {{"scenes/templates/ping.json", R"({"name":"Ping","children":[{"template":"pong"}]})"},
          {"scenes/templates/pong.json", R"({"name":"Pong","children":[{"template":"ping"}]})"}},
         "template 'ping' contains itself"},
        {"children nested a hundred deep",
         {{"scenes/templates/loop.json", deep}},
         "nest deeper than 64"},
        {"a base holding a value nested 200,000 deep",
         {{"scenes/templates/loop.json", R"({"name":"Loop","base":"deep"})"},
          {"scenes/templates/deep.json", R"({"name":"D","v":)" + deepValue + "}"}},
         "deep.json: nests deeper than 256 levels"},
        {"a scene of children nested 40,000 deep",
         {{"scenes/Broken.json", deepChildren}},
         "Broken.json: nests deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Templates of the case before must not be found by this one.
        fs::remove_all(dir / "content");
        fs::create_directories(dir / "content/scenes/templates");
        // The default scene has one object that uses the template loop, or ping when the case's
        // `what` contains "each other", so that wording is part of the test. The case's files are
        // written afterwards, which lets the last case put its own Broken.json in place of this
        // one.
        std::ofstream(dir / "content/scenes/Broken.json")
            << R"({"name":"Broken","objects":[{"name":"A","template":")"
            << (std::string(c.what).find("each other") != std::string::npos ? "ping" : "loop")
            << R"("}]})";
        for (const auto& [file, text] : c.files) std::ofstream(dir / "content" / file) << text;
        std::string said;
        EXPECT_EQ(Run("--assets " + (dir / "content").string() + " --scene Broken", "", said), 2);
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
}

// A damaged copy of a sprite the title draws at once: the run goes on without it and says which
// file it refused. The image library leaks on some of these, which the sanitizer build's leak
// check turns into a failed run.
TEST_F(ExitStatusTest, ACutOrSizelessSpriteIsRefusedByNameAndTheRunGoesOn) {
    std::ifstream in(SKYBAT_ASSET_DIR "/sprites/title/op_sky.svg", std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    // A file that could not be opened gives empty text, and the cases below would then have
    // nothing to damage.
    ASSERT_FALSE(text.empty());
    struct Case {
        const char* what;
        std::string damaged;
        const char* message;
    };
    // The first cut stops just before the first closing angle bracket, so the file has to begin
    // with its svg tag. " width=" is 7 characters and the quote makes 8, so the minus goes in
    // right after the quote: width="40" becomes width="-40".
    const Case cases[] = {
        {"cut inside its svg tag", text.substr(0, text.find('>')), "ends inside the tag <svg>"},
        {"cut half way", text.substr(0, text.size() / 2), "ends inside"},
        {"a negative width", std::string(text).replace(text.find(" width=") + 8, 0, "-"),
         "its width is not a positive number"},
    };
    // The content folder holds nothing but this sprite, and the message is expected to name its
    // full path.
    const fs::path file = dir / "content/sprites/title/op_sky.svg";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << c.damaged;
        std::string said;
        // The screenshot makes the frame drawn, so the sprite is rasterised.
        EXPECT_EQ(Run("--assets " + (dir / "content").string() +
                          " --screenshot 3:" + (dir / "shot.png").string(),
                      "", said),
                  0)
            << said;
        EXPECT_NE(said.find("sprite unreadable (" + file.string() + ": " + c.message),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("title/op_sky"), std::string::npos) << said;
    }
}

}  // namespace

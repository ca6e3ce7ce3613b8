#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sb {

// Command-line options of the program.
struct RunOptions {
    bool headless = false;
    std::string dataDir;
    std::int64_t frames = -1;  // headless default: until the script ends and then 60 more
    std::uint64_t seed = 0;
    bool seedSet = false;
    std::string clock;  // ISO 8601 local time
    std::string input;
    std::vector<std::pair<std::int64_t, std::string>> screenshots;
    std::string trace;
    std::string ads;  // finished | skipped | failed | unavailable
    std::string scene = "TitleScene";
    std::string assets;  // a content folder searched before the built-in ones
    std::string cloud;   // the ranking server's address; before SKYBAT_CLOUD_URL and the build's
    int width = 540, height = 960;
    bool help = false;  // --help: print the usage and stop
};

// The options in brief, as --help and a bad option print them.
extern const char* const kUsage;

// Parses argv; false with a message on a bad option.
bool ParseOptions(int argc, char** argv, RunOptions& o, std::string& error);

// The services, content and component types of a run without its frame loop, for tests that
// load scenes and step frames themselves; false (logged) when one could not start. Close them
// with CloseServices, which also destroys every object. In a window sound stays silent until
// Run has shown its first frame.
bool OpenServices(const RunOptions& o, const std::function<void()>& registerExtra = {});
void CloseServices();

// Runs the program to its end; the exit status (0: the run and its script went through).
// `registerExtra` registers more component types (test fixtures).
int Run(const RunOptions& o, const std::function<void()>& registerExtra = {});

}  // namespace sb

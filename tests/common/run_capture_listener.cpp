#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
// Names the folder of each test's captured runs (SKYBAT_RUN_CAPTURE, see runner.cpp), so that
// two captures of the suite compare test by test.
class RunCaptureName : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        for (char& c : name)
            if (c == '/') c = '_';
        ::setenv("SKYBAT_RUN_CAPTURE_NAME", name.c_str(), 1);
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunCaptureName);
    return true;
}();
}  // namespace

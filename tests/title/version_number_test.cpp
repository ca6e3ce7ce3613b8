#include "title/version_number.h"

#include <gtest/gtest.h>

using game::VersionNumber;

TEST(VersionNumber, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* installed;
        const char* required;
        bool update;
    } cases[] = {
        {"1.9", "1.10", true},  // a decimal reading would call 1.9 the newer
        {"1.10", "1.9", false},
        {"1.3", "1.3", false},
        {"1.2", "1.3", true},
        {"1.0.0", "1.0", false},  // missing parts are 0
        {"1.0", "1.0.1", true},
        {"2", "10", true},       // not a text comparison
        {"1.05", "1.5", false},  // leading zeros do not matter
        {" 1.4 ", "1.4\n", false},
        {"1.0.0", "", false},  // a malformed record never asks for an update
        {"1.0.0", "abc", false},
        {"1.0.0", "1..2", false},
        {"1.0.0", "1.2a", false},
        {"1.0.0", "-3", false},
        {"1.0.0", ".5", false},
        {"1.0.0", "5.", false},
        {"1.0.0", "99999999999999999999", false},
        {"garbage", "9.9", false},  // nor does an installed text that does not parse
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionNumber::NeedsUpdate(c.installed, c.required), c.update)
            << c.installed << " vs " << c.required;
}

TEST(VersionNumber, ParsesDotSeparatedWholeNumbers) {
    auto v = VersionNumber::Parse("1.10.2");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->parts(), (std::vector<long long>{1, 10, 2}));
    EXPECT_FALSE(VersionNumber::Parse("1,2"));
}

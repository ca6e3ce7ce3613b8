/*
 * Checks how component types get their names: the class name without namespaces, first come, first
 * served. A refused registration does not stop the program; it adds a message to a list that the
 * tests read. The fixture empties that list before and after each test. Registering the same type
 * again outside a single module list counts as no conflict.
 */
#include "platform/scene/registry.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/component.h"

using namespace sb;

namespace first {
// Shares its short name with second::Twin, so the two collide in the registry although C++ keeps
// them apart.
class Twin : public Component {};
}  // namespace first
namespace second {
class Twin : public Component {};
}  // namespace second

namespace {
class Single : public Component {};

class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log::SetQuiet(true);
        registry::ClearRefusals();
    }
    void TearDown() override {
        registry::ClearRefusals();
        log::SetQuiet(false);
    }
};
}  // namespace

TEST_F(RegistryTest, ATypeIsNamedAfterItsClassWithoutNamespaces) {
    registry::Register<first::Twin>();
    EXPECT_TRUE(registry::Known("Twin"));
    EXPECT_EQ(registry::NameOf(typeid(first::Twin)), "Twin");
    EXPECT_NE(dynamic_cast<first::Twin*>(registry::Create("Twin").get()), nullptr);
    // The next run in the same process registers its lists again.
    registry::Register<first::Twin>();
    EXPECT_TRUE(registry::Refusals().empty());
}

TEST_F(RegistryTest, ASecondRegistrationOfANameIsRefusedAndTheFirstStays) {
    struct Case {
        const char* how;
        void (*reg)();
        const char* says;
    } cases[] = {
        {"another type under the same name",
         [] {
             registry::Register<first::Twin>();
             registry::Register<second::Twin>();
         },
         "component type 'Twin' is registered by first::Twin; second::Twin cannot take its name"},
        {"one type twice in a module's list",
         [] { registry::List("match_ui").Add<Single>().Add<Single>(); },
         "component type 'Single' is registered twice in match_ui"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case must leave exactly one message, so those of the case before have to go first.
        registry::ClearRefusals();
        c.reg();
        ASSERT_EQ(registry::Refusals().size(), 1u);
        EXPECT_EQ(registry::Refusals()[0], c.says);
    }
    EXPECT_NE(dynamic_cast<first::Twin*>(registry::Create("Twin").get()), nullptr);
}

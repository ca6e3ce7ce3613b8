#pragma once

#include <string>

#include "devmenu/cm_unit_input.h"
#include "devmenu/devmenu_components.h"
#include "home/screens/home_screens_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace game::test {

// The developer menu's template over a loaded record, driven as a developer would: tabs and
// buttons pressed, numbers typed into the entries.
class DevMenuTest : public HomeScreensTest {
  protected:
    void SetUp() override {
        HomeScreensTest::SetUp();
        RegisterDevMenuComponents();
    }
    void OpenMenu(const Seed& seed = {}) {
        Open("devmenu/dev_menu", "DevMenu", seed);
        Frames(1);
    }
    static std::string M(const std::string& path) { return "DevMenu/" + path; }
    // A press on a button the developer can see.
    void Press(const std::string& path) {
        sb::GameObject* o = Obj(M(path));
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        auto* b = o->GetComponent<sb::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
        Frames(1);
    }
    void Tab(const char* name) { Press(std::string("Button") + name); }
    // Types `text` into an entry and ends the editing.
    void Enter(const std::string& unit, const std::string& text) {
        auto* u = Comp<CMUnitInput>(M(unit));
        ASSERT_NE(u, nullptr);
        ASSERT_NE(u->field(), nullptr);
        u->field()->Focus();
        ASSERT_TRUE(u->field()->isFocused()) << unit << " cannot be edited";
        u->field()->Insert(text);
        u->field()->EndEdit();
        Frames(1);
    }
    bool ShownHere(const std::string& path) {
        sb::GameObject* o = Obj(M(path));
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    int Listeners(const std::string& path) {
        auto* b = Comp<sb::Button>(M(path));
        return b ? b->onClick.Count() : -1;
    }
    // A choice row: the marker of the current choice shows, every other choice's button shows
    // with one listener; returns the current choice's index, -1 when the row breaks the rule.
    int Current(const std::string& row, std::initializer_list<std::string> names) {
        int current = -1, i = 0;
        for (const std::string& n : names) {
            const std::string b = row + "/" + n;
            const bool marker = ShownHere(b + "On"), button = ShownHere(b);
            if (marker == button) return -1;
            if (marker) {
                if (current >= 0 || Listeners(b) != 0) return -1;
                current = i;
            } else if (Listeners(b) != 1) {
                return -1;
            }
            ++i;
        }
        return current;
    }
};

}  // namespace game::test

// The window's events as a player makes them, pushed into SDL's queue and read by the frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/system.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/screen.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_fixture.h"

namespace {

// Pushes hand-made SDL events and then runs frames through the UI fixture, so each test checks
// what the frame's own event reading makes of the queue. The helpers only queue; nothing reaches
// the input state until Frames is called.
class EventPumpTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // SDL's queue belongs to the whole process, so an event left over from an earlier test
        // would otherwise be read by this test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Touch positions are fractions of the window, not pixels, as SDL reports fingers.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void Key(SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    static void Typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed-size buffer: longer text would be cut to fit, still
        // null-terminated.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
    }
};

TEST_F(EventPumpTest, TheFirstFingerIsThePointerInWindowPixels) {
    // On the 540 x 960 test screen this is 0.5 * 540 = 270 across and 0.25 * 960 = 240 down. Id 7,
    // rather than 0, shows that the pointer follows whichever finger landed first.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Frames(1);
    EXPECT_TRUE(sb::Input::GetMouseButtonDown());
    EXPECT_EQ(sb::Input::mousePosition(), (sb::Vec2{270, 240}));
    // A second finger neither moves nor lifts the pointer.
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    Frames(1);
    // The down flag lasts one frame while the held state stays on, even though finger 8 went down
    // and up within this frame.
    EXPECT_FALSE(sb::Input::GetMouseButtonDown());
    EXPECT_TRUE(sb::Input::GetMouseButton());
    EXPECT_EQ(sb::Input::mousePosition(), (sb::Vec2{135, 480}));
    Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    Frames(1);
    EXPECT_TRUE(sb::Input::GetMouseButtonUp());
    // Once lifted, the next finger down is the pointer.
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    Frames(1);
    EXPECT_TRUE(sb::Input::GetMouseButtonDown());
    EXPECT_EQ(sb::Input::mousePosition(), (sb::Vec2{54, 96}));
}

TEST_F(EventPumpTest, MouseEventsMadeFromTouchesAreNotASecondPointer) {
    // The touch-made press comes first, so its absence is checked before the real mouse, id 0, has
    // pressed anything.
    for (Uint32 which : {static_cast<Uint32>(SDL_TOUCH_MOUSEID), 0u}) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 50;
        SDL_PushEvent(&e);
        Frames(1);
        // Headless there is no window: its points are its pixels.
        EXPECT_EQ(sb::Input::GetMouseButtonDown(), which == 0) << which;
    }
    EXPECT_EQ(sb::Input::mousePosition(), (sb::Vec2{100, 50}));
}

TEST_F(EventPumpTest, KeysGoToTheTextBeingEditedElseToTheBackKey) {
    Scene(R"([{"name":"F","components":[{"type":"InputField"}]}])");
    auto* f = Obj("F")->GetComponent<sb::InputField>();
    struct Case {
        const char* what;
        bool editing;
        std::vector<SDL_Keycode> keys;
        bool repeat;
        bool back, stillEditing;
    } cases[] = {
        {"escape", false, {SDLK_ESCAPE}, false, true, false},
        {"android back", false, {SDLK_AC_BACK}, false, true, false},
        {"held escape", false, {SDLK_ESCAPE}, true, false, false},
        {"escape while editing", true, {SDLK_ESCAPE}, false, false, false},
        {"return while editing", true, {SDLK_RETURN}, false, false, false},
        {"backspace while editing", true, {SDLK_BACKSPACE}, false, false, true},
    };
    for (const Case& c : cases) {
        f->SetText("ab");
        if (c.editing) f->Focus();
        // A key either serves the field or becomes the back key, not both: escape during editing
        // ends the edit and leaves GetBackKeyDown false.
        for (SDL_Keycode k : c.keys) Key(k, c.repeat);
        Frames(1);
        EXPECT_EQ(sb::Input::GetBackKeyDown(), c.back) << c.what;
        EXPECT_EQ(f->isFocused(), c.stillEditing) << c.what;
        // The backspace case leaves the field focused, so editing is ended here to let every case
        // start unfocused.
        f->EndEdit();
    }
    f->SetText("ab");
    f->Focus();
    // Text and key are read in queue order within one frame: "ab" becomes "abcd", then backspace
    // leaves "abc".
    Typed("cd");
    Key(SDLK_BACKSPACE);
    Frames(1);
    EXPECT_EQ(f->text(), "abc");
}

// The runner's script types into the field being edited and ends its editing as Return does.
TEST_F(EventPumpTest, ScriptedTypingGoesToTheTextBeingEdited) {
    Scene(R"([{"name":"F","components":[{"type":"InputField"}]}])");
    auto* f = Obj("F")->GetComponent<sb::InputField>();
    std::vector<std::string> ended;
    f->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    sb::InputScript s;
    std::string error;
    // Each script line starts with the frame it runs on. Both lines of frame 1 run in one Apply,
    // so "-12" and "3" add up to "-123".
    ASSERT_TRUE(s.Parse("1 type -12\n1 type 3\n2 enter\n3 try type 4\n4 type 5\n", &error))
        << error;
    f->Focus();
    EXPECT_TRUE(s.Apply(1, &error)) << error;
    EXPECT_EQ(f->text(), "-123");
    EXPECT_TRUE(s.Apply(2, &error)) << error;
    EXPECT_FALSE(f->isFocused());
    // The callback must fire exactly once, with the finished text.
    EXPECT_EQ(ended, std::vector<std::string>{"-123"});
    // Nothing is being edited: "try" skips, a plain verb is a script error.
    EXPECT_TRUE(s.Apply(3, &error)) << error;
    EXPECT_FALSE(s.Apply(4, &error));
    EXPECT_NE(error.find("no text field"), std::string::npos) << error;
    EXPECT_EQ(f->text(), "-123");
}

TEST_F(EventPumpTest, QuitIsRequestedAndAResizeFollowsTheDrawableSize) {
    // Starts from a wrong size, so the check below passes only if the event updates it. The
    // event's own size fields stay zero, so 540 x 960 cannot have come from them.
    sb::Screen::SetSize(100, 100);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_EQ(sb::Screen::width(), 540);
    EXPECT_EQ(sb::Screen::height(), 960);
    EXPECT_FALSE(sb::systems::QuitRequested());
    // Clears the window fields before the same event is reused for another type.
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_TRUE(sb::systems::QuitRequested());
}

}  // namespace

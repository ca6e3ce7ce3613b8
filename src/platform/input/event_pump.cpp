/*
 * Drains the SDL event queue once a frame and turns it into pointer, back-key, text and quit
 * input. It is a frame system: Start registers the single pump, PollInput then does the work, and
 * Stop unregisters it. Mouse and touch end up in the same InputFeed calls, while keys go first to
 * the text field being edited, if there is one.
 */
#include "platform/input/internal/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/input/input.h"
#include "platform/input/internal/input_feed.h"
#include "platform/input/text_editing.h"

namespace sb {
namespace {
EventPump& Pump() {
    static EventPump p;
    return p;
}
}  // namespace

void EventPump::Start(Window window) {
    // The window callbacks are set before the pump joins the frame. Calling Start again replaces
    // them without registering twice.
    Pump().window_ = std::move(window);
    systems::Add(&Pump());
}

void EventPump::Stop() {
    systems::Remove(&Pump());
    Pump().window_ = {};
    // -1 means no finger is tracked; without this a finger held during Stop would block touches
    // after the next Start.
    Pump().primaryFinger_ = -1;
}

void EventPump::SetTextFocus(std::function<TextEditing*()> focused) {
    Pump().focused_ = std::move(focused);
}

TextEditing* EventPump::TextFocus() {
    return Pump().focused_ ? Pump().focused_() : nullptr;
}

// Mouse positions are in window points; input is in pixels. Without a window (headless) the
// two are the same.
Vec2 EventPump::MousePixels(std::uint32_t windowId, int x, int y) const {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w || !window_.toPixels) return {static_cast<float>(x), static_cast<float>(y)};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    // The position goes in as a fraction of the window: x=200 in a window 400 points wide is 0.5,
    // whatever the pixel density. The max keeps a window of zero size from dividing by zero.
    return window_.toPixels(
        {x / static_cast<float>(std::max(1, ww)), y / static_cast<float>(std::max(1, wh))});
}

void EventPump::PollInput() {
    auto finger = [this](const SDL_TouchFingerEvent& f) {
        // SDL gives finger positions as fractions of the window already, so they need no division.
        return window_.toPixels ? window_.toPixels({f.x, f.y}) : Vec2{f.x, f.y};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                systems::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_.resized)
                    window_.resized();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id; they are skipped here
                // because the finger events below handle them.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    InputFeed::Press(MousePixels(e.button.windowID, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    InputFeed::Release(MousePixels(e.button.windowID, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    InputFeed::Move(MousePixels(e.motion.windowID, e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                // The first finger down becomes the pointer and later ones are ignored until it
                // lifts. A second finger still down then does not take over; the next new touch
                // does.
                if (primaryFinger_ < 0) {
                    primaryFinger_ = e.tfinger.fingerId;
                    InputFeed::Press(finger(e.tfinger));
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == primaryFinger_) InputFeed::Move(finger(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == primaryFinger_) {
                    primaryFinger_ = -1;
                    InputFeed::Release(finger(e.tfinger));
                }
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode k = e.key.keysym.sym;
                // Asked anew for each key, since an earlier event in the same queue may have ended
                // the edit.
                TextEditing* f = focused_ ? focused_() : nullptr;
                if (f && k == SDLK_BACKSPACE) {
                    f->Backspace();
                } else if (f && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) {
                    f->EndEdit();
                } else if ((k == SDLK_ESCAPE || k == SDLK_AC_BACK) && !e.key.repeat) {
                    if (f)
                        f->EndEdit();
                    else
                        InputFeed::Back();
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (TextEditing* f = focused_ ? focused_() : nullptr) f->Insert(e.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace sb

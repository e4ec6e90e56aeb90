/*
 * Translates SDL's events into touches, wheel turns, key presses and text for UserInput and the
 * focused StageText, and into changes of the application's state. WindowHost polls the events and
 * passes them here one by one, before it advances the frames of that turn. Mouse positions are
 * converted from window units to stage units on the way. Keys and text need a keyboard target,
 * except Escape, and events of other kinds are ignored.
 */
#include "platform/host/window/WindowEvents.h"

#include <SDL.h>

#include "platform/display/render/Renderer.h"
#include "platform/host/UserInput.h"
#include "platform/host/window/Window.h"
#include "platform/native/StageText.h"

namespace platform {
namespace {

struct KeyBinding {
    SDL_Keycode key;
    bool needsControl;
    EditKey action;
};

// Each key code stands here once, so a key press leads to one action at most. Entries without
// Control match whether or not it is held.
constexpr KeyBinding KEY_BINDINGS[] = {
    {SDLK_LEFT, false, EditKey::LEFT},
    {SDLK_RIGHT, false, EditKey::RIGHT},
    {SDLK_HOME, false, EditKey::HOME},
    {SDLK_END, false, EditKey::END},
    {SDLK_BACKSPACE, false, EditKey::BACKSPACE},
    {SDLK_DELETE, false, EditKey::DELETE},
    {SDLK_RETURN, false, EditKey::ENTER},
    {SDLK_KP_ENTER, false, EditKey::ENTER},
    {SDLK_a, true, EditKey::SELECT_ALL},
    {SDLK_c, true, EditKey::COPY},
    {SDLK_x, true, EditKey::CUT},
    {SDLK_v, true, EditKey::PASTE},
};

Point stagePointOf(const Window& window, int x, int y) {
    // The half aims at the middle of the window's unit rather than its corner. At two window units
    // to a stage unit and no offset, x = 100 becomes 100.5 / 2 = 50.25.
    return window.stageMatrix().inverted().apply({x + 0.5, y + 0.5});
}

void onMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const bool pressed = event.state == SDL_PRESSED;
    // Acts on the press alone, so one click of the side button goes back once.
    if (event.button == SDL_BUTTON_X1 && pressed) UserInput::back();
    if (event.button != SDL_BUTTON_LEFT) return;
    UserInput::touch(pressed ? TouchPhase::BEGAN : TouchPhase::ENDED, stagePointOf(window, event.x, event.y));
}

void onWheel(const SDL_MouseWheelEvent& event, const Window& window) {
    // SDL counts turning away from the user as positive. The sign is flipped, so a notch towards
    // the user, -1, arrives as 1.
    UserInput::wheel(stagePointOf(window, event.mouseX, event.mouseY), -event.preciseY);
}

void onKeyDown(const SDL_KeyboardEvent& event) {
    StageText* field = UserInput::keyboardTarget();
    // During a composition the keys belong to the input method: Escape or Enter there must not
    // also leave the screen or edit the field.
    if (field && !field->editor().composition().isEmpty()) return;
    // Holding Escape down goes back once, not with every repeat. This works without a field too.
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) return UserInput::back();
    for (const auto& [key, needsControl, action] : KEY_BINDINGS) {
        if (!field || key != event.keysym.sym || (needsControl && !(event.keysym.mod & KMOD_CTRL))) continue;
        field->press(action, event.keysym.mod & KMOD_SHIFT);
    }
}

void onTyped(const std::string& text) {
    if (StageText* field = UserInput::keyboardTarget()) field->type(text);
}

/// An input method that does not know its caret says -1, which puts it at the end.
void onComposed(const std::string& text, int caret) {
    if (StageText* field = UserInput::keyboardTarget()) field->compose(text, static_cast<std::size_t>(caret));
}

void onLongComposition(const SDL_TextEditingExtEvent& event) {
    // SDL leaves freeing this text to the receiver, unlike the short event's, which lies inside
    // the event. The pointer frees it even if composing throws.
    const std::unique_ptr<char, decltype(&SDL_free)> text(event.text, SDL_free);
    onComposed(text ? text.get() : "", event.start);
}

void onWindowChange(const SDL_WindowEvent& event, Renderer& renderer) {
    switch (event.event) {
        // Only minimizing deactivates. Losing the focus has no case, so a window that is merely
        // behind another goes on running.
        case SDL_WINDOWEVENT_MINIMIZED: return NativeApplication::current().deactivate();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return NativeApplication::current().activate();
        case SDL_WINDOWEVENT_EXPOSED:
        // The surface may have lost its picture or changed its size, so what was drawn before no
        // longer counts.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer.invalidate();
    }
}

void onQuit() {
    NativeApplication& application = NativeApplication::current();
    // Deactivating comes first, so that the app can still send its last requests, for which
    // WindowHost::run() waits up to half a second after the exit. It has a guard of its own, apart
    // from exit().
    Runtime::current().guarded([&] { application.deactivate(); });
    application.exit();
}

}  // namespace

void deliverWindowEvent(const SDL_Event& event, const Window& window, Renderer& renderer) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button, window);
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held.
            return UserInput::touch(TouchPhase::MOVED, stagePointOf(window, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return onWheel(event.wheel, window);
        case SDL_KEYDOWN: return onKeyDown(event.key);
        // Text and compositions arrive while text input is on, which Window::setCaret() switches
        // with the caret.
        case SDL_TEXTINPUT: return onTyped(event.text.text);
        case SDL_TEXTEDITING: return onComposed(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT: return onLongComposition(event.editExt);
        case SDL_WINDOWEVENT: return onWindowChange(event.window, renderer);
        case SDL_QUIT: return onQuit();
    }
}

}  // namespace platform

/*
 * Sorts SDL's events by type and passes them on as pointer, key and text calls on the stage, or as
 * back key and activity calls on the runtime. Pointer positions go through the window first, which
 * turns them into stage coordinates. Whether a pointer is a finger decides which moves count and
 * what follows a release. Presses and releases are paired through the stage's own record of
 * whether the pointer is down.
 */
#include "platform/desktop/input.h"

#include "engine/display/stage.h"

namespace platform {
namespace {

namespace key = engine::key;

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {{SDLK_BACKSPACE, key::BACKSPACE},
                                                      {SDLK_TAB, key::TAB},
                                                      {SDLK_RETURN, key::ENTER},
                                                      {SDLK_ESCAPE, key::ESCAPE},
                                                      {SDLK_SPACE, key::SPACE},
                                                      {SDLK_END, key::END},
                                                      {SDLK_HOME, key::HOME},
                                                      {SDLK_LEFT, key::LEFT},
                                                      {SDLK_UP, key::UP},
                                                      {SDLK_RIGHT, key::RIGHT},
                                                      {SDLK_DOWN, key::DOWN},
                                                      {SDLK_DELETE, key::DELETE},
                                                      {SDLK_KP_ENTER, key::NUMPAD_ENTER},
                                                      {SDLK_AC_BACK, key::BACK},
                                                      {SDLK_MENU, key::MENU}};

// Tries the named keys first, then letters and digits, then the place of the key. A key that fits
// none of these has no code, and its strokes are dropped.
std::optional<int> keyCodeOf(const SDL_Keysym& symbol) {
    for (const auto& [sdl, code] : NAMED_KEYS) {
        if (symbol.sym == sdl) return code;
    }
    // SDL names letters by their small forms, the game by capitals: SDLK_c is two past SDLK_a,
    // which gives 'A' + 2, or 'C'.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return 'A' + (symbol.sym - SDLK_a);
    if (symbol.sym >= SDLK_0 && symbol.sym <= SDLK_9) return symbol.sym;
    // On a keyboard of another alphabet a letter is known by its place.
    const bool isForeignLetter =
        symbol.sym > SDLK_DELETE && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    // A Russian keyboard has another letter where Q is on a Latin one; its scancode lies 16 past
    // that of A, so the result is 'Q'.
    if (isForeignLetter) return 'A' + (symbol.scancode - SDL_SCANCODE_A);
    return std::nullopt;
}

}  // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: onMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_TEXTINPUT: runtime_.stage().textInput(event.text.text); break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        default: break;
    }
}

void Input::onMotion(const SDL_MouseMotionEvent& event) {
    engine::Stage& stage = runtime_.stage();
    // A finger's moves count only between press and release, since it cannot hover; a real mouse
    // is followed at all times.
    if (!isFinger(event.which) || stage.pointerIsDown()) stage.pointerMove(window_.toStage(event.x, event.y));
}

void Input::onButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    engine::Stage& stage = runtime_.stage();
    const engine::Point at = window_.toStage(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        // Scenery reaches under the bars, where nothing is to be pressed.
        if (engine::Rect{0, 0, stage.stageWidth(), stage.stageHeight()}.contains(at)) stage.pointerDown(at);
    } else if (stage.pointerIsDown()) {
        // A release counts even outside the stage, so that a drag ending there is finished. After
        // a press that was refused under the bars there is nothing to release.
        stage.pointerUp(at);
        // A lifted finger is no longer anywhere, whereas a mouse stays where it was released.
        if (isFinger(event.which)) stage.pointerLeave();
    }
}

void Input::onKey(const SDL_KeyboardEvent& event) {
    const std::optional<int> code = keyCodeOf(event.keysym);
    if (!code) return;
    const bool pressed = event.state == SDL_PRESSED;
    // These keys act once, on the first press. Their repeats and releases are swallowed as well,
    // so the stage sees no part of the stroke.
    if (code == key::BACK || (asPhone_ && code == key::ESCAPE)) {
        if (pressed && !event.repeat) runtime_.pressBackKey();
        return;
    }
    const engine::KeyboardEvent stroke(*code, event.keysym.mod & KMOD_CTRL, event.keysym.mod & KMOD_SHIFT);
    // Repeats of a held key are not filtered here: each reaches the stage as another key down.
    if (pressed) {
        runtime_.stage().keyDown(stroke);
    } else {
        runtime_.stage().keyUp(stroke);
    }
}

void Input::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
        case SDL_WINDOWEVENT_LEAVE: runtime_.stage().pointerLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool active = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (std::exchange(active_, active) != active) runtime_.setActive(active);
            break;
        }
        default: break;
    }
}

}  // namespace platform

/*
 * Feeds hand-made SDL events to an Input and compares what the stage hears with an expected line
 * of text. The fixture's listeners add a word, and for the pointer its stage x, to one shared
 * string. A stroke empties that string as it returns it, while the focus test reads it directly.
 * Both Inputs of the pointer test drive the same Runtime, so where one stroke leaves the pointer
 * matters to the next.
 */
#include <gmock/gmock.h>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/host/app_events.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/input.h"

namespace platform {
namespace {

using namespace engine;

/// A window that nobody sees, twice the stage's size and with a bar of 50 pixels at each side.
class Desktop : public testing::Test {
protected:
    Desktop() {
        Shape* field = run.stage().addChild(make<Shape>());
        field->fill(Path::rectangle({0, 0, 650, 500}), Colour::rgb(0));
        const std::pair<EventType<MouseEvent>, const char*> watched[] = {
            {MOUSE_DOWN, "down"}, {MOUSE_MOVE, "move"}, {CLICK, "click"}, {MOUSE_OUT, "out"}};
        for (const auto& [type, word] : watched) {
            // `word` refers into an array that ends with the constructor, so the listener keeps
            // its own copy of the pointer to the literal.
            run.stage().listen(type, &run.stage(), [this, said = word](const MouseEvent& event) {
                heard += std::string(said) + " " + std::to_string(int(event.stagePoint.x)) + "; ";
            });
        }
    }

    /// What the stage hears when a pointer comes to `x` in the window, presses, moves on by 20 and lets go.
    std::string stroke(Input& input, Uint32 device, int x) {
        const auto move = [&](int to) {
            input.handle({.motion = {.type = SDL_MOUSEMOTION, .which = device, .x = to, .y = 100}});
        };
        const auto button = [&](Uint32 type, Uint8 state, int at) {
            input.handle(
                {.button = {
                     .type = type, .which = device, .button = SDL_BUTTON_LEFT, .state = state, .x = at, .y = 100}});
        };
        move(x - 10);
        button(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x);
        move(x + 20);
        button(SDL_MOUSEBUTTONUP, SDL_RELEASED, x + 20);
        return std::exchange(heard, {});
    }

    // Members are built in the order they are declared: the dummy driver has to be chosen before
    // Video starts SDL, and the host and the runtime need the window and painter above them.
    int unseen = SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
    Video video;
    CairoPainter painter;
    Window window{painter, WEB_STAGE, {1400, 1000}};
    MemoryStorage storage;
    DesktopHost host{storage, WEB_STAGE, window};
    Runtime run{{.host = &host, .painter = &painter}, 650, 500, 1};
    std::string heard;
};

TEST_F(Desktop, AFingerNeverHoversAndNothingIsPressedUnderTheBars) {
    Input web(run, window, false), phone(run, window, true);
    // Window x becomes (x - 50) / 2 on the stage, so 250 is heard as 100. The first move, to 95,
    // is missing because a finger has no position until it presses, and "out" follows its release.
    EXPECT_EQ(stroke(web, SDL_TOUCH_MOUSEID, 250), "move 100; down 100; move 110; click 110; out 110; ");
    EXPECT_EQ(stroke(phone, 0, 450), "move 200; down 200; move 210; click 210; out 210; ");
    // The stroke runs from 10 to 40, all of it within the 50 pixels of the left bar.
    EXPECT_EQ(stroke(web, SDL_TOUCH_MOUSEID, 20), "");
    EXPECT_EQ(stroke(web, 0, 250), "move 95; move 100; down 100; move 110; click 110; ");
}

TEST_F(Desktop, OnlyAChangeOfFocusIsNews) {
    Input input(run, window, true);
    run.stage().listen(ACTIVATE, &run.stage(), [this] { heard += "on "; });
    run.stage().listen(DEACTIVATE, &run.stage(), [this] { heard += "off "; });
    // The first gain is no news, as the game counts as active from the start, and the second loss
    // repeats the one before.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST,
                               SDL_WINDOWEVENT_FOCUS_GAINED})
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    EXPECT_EQ(heard, "off on ");
}

}  // namespace
}  // namespace platform

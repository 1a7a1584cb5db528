/*
 * Carries out a script step by step, sending pointer and key events to the stage and moving the
 * game's clock on between them. `run` handles the control steps itself and hands the rest to
 * `act`, which finds its targets through `await` and `approach`. Time moves through `pass` and
 * `passFrame`, and both end in `tick`, which lets the judge observe, calls the owner back and may
 * throw `Stopped`. That exception unwinds however deep the steps are nested and is caught in
 * `play`, `wait` and `waitFrame`, so it does not reach the caller.
 */
#include "stage/script/player.h"

#include <sstream>

#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "stage/script/finder.h"

namespace stage {
namespace {

using engine::now;
using engine::Point;
using Kind = Step::Kind;

// The farthest a sloppy hand misses by, in design pixels.
constexpr double SLOPPY_PIXELS = 3;
// The longest delay of a sloppy hand before a step.
constexpr double SLOPPY_MS = 150;
// How long a step waits for its target to turn up before the script fails.
constexpr double PATIENCE_MS = 10000;
/// The game looks once in a frame at what the pointer is over, so a mouse has to be there before it is pressed.
constexpr int HOVER_FRAMES = 2;
constexpr int PRESS_FRAMES = 2;

/// Unwinds a script when `stopWhen` says so.
struct Stopped {};

engine::Stage& root() {
    return engine::runtime().stage();
}

/// The point of the stage for a point in design pixels, or the nearest one that a pointer can reach.
Point onStage(Point design) {
    const Point point = designSpace().localToGlobal(design);
    return {std::clamp(point.x, 0.0, root().stageWidth() - 1), std::clamp(point.y, 0.0, root().stageHeight() - 1)};
}

void lift(Point at) {
    root().pointerUp(at);
    if (isPhone()) root().pointerLeave();
}

/// A finger that is off the glass is nowhere.
void moveTo(Point at) {
    if (!isPhone() || root().pointerIsDown()) root().pointerMove(at);
}

std::string gaveUp(double seconds) {
    std::ostringstream text;
    text << "gave up after " << seconds << " s";
    return text.str();
}

}  // namespace

Player::Player(std::optional<std::uint64_t> sloppySeed) {
    // Inverted, so that the hand and the game do not draw the same numbers from one seed.
    if (sloppySeed) sloppiness_.emplace(~*sloppySeed);
}

void Player::play(const Script& script) {
    scriptName_ = script.name;
    try {
        run(script.steps);
    } catch (const Stopped&) {
        // The stop may come in the middle of a click or drag. Letting go here keeps the pointer
        // from staying pressed after the script.
        if (root().pointerIsDown()) lift(root().pointer());
    }
}

// A stop ends the wait and nothing more; whoever calls can ask `stopWhen` again.
void Player::wait(double seconds) {
    try {
        pass(seconds * 1000);
    } catch (const Stopped&) {
    }
}

void Player::waitFrame() {
    try {
        passFrame();
    } catch (const Stopped&) {
    }
}

void Player::run(const std::vector<Step>& steps) {
    for (const Step& step : steps) run(step);
}

void Player::run(const Step& step) {
    switch (step.kind) {
        case Kind::Until:
        case Kind::While: return loop(step);
        case Kind::If: return run(judge_.holds(step.condition) ? step.body : step.otherwise);
        case Kind::Print: return print(step);
        case Kind::Repeat:
            for (int i = 0; i < step.count; ++i) run(step.body);
            return;
        case Kind::Expect:
            if (!judge_.holds(step.condition)) fail(step, "it is not so" + Judge::explain(step.condition));
            return;
        default:
            // Control steps return before this point, so the delay falls on the steps inside them
            // and not on the loops and conditions themselves.
            if (sloppiness_) pass(sloppiness_->between(0, SLOPPY_MS));
            // Waiting is no input: it returns before `noteInput`, so that the heroes can become
            // idle meanwhile.
            if (step.kind == Kind::Wait) return pass(step.seconds * 1000);
            act(step);
            // Noted after the act, which may itself take many frames, so that calm is counted from
            // its end. The frame that follows lets the game react before the next step is judged.
            judge_.noteInput();
            return passFrame();
    }
}

void Player::act(const Step& step) {
    const engine::KeyboardEvent key(step.keyCode);
    // A lambda, because finding the target can take time and even fail; only the steps that call
    // it should wait. Without a target the pointer's present place serves.
    const auto aim = [&] { return step.target ? onStage(await(step, *step.target) + slip()) : root().pointer(); };
    switch (step.kind) {
        case Kind::Click: return click(step, 1);
        case Kind::DoubleClick: return click(step, 2);
        case Kind::Move: return moveTo(aim());
        case Kind::Press: return root().pointerDown(step.target ? approach(step) : root().pointer());
        case Kind::Release: return lift(aim());
        case Kind::Drag:
        case Kind::Swipe: return stroke(step);
        case Kind::Type: return root().textInput(step.text);
        case Kind::KeyUp: return root().keyUp(key);
        case Kind::KeyDown: root().keyDown(key); return;
        case Kind::Key:
            if (step.keyCode == engine::key::BACK) return engine::runtime().pressBackKey();
            root().keyDown(key);
            // The game gets a frame with the key held; down and up within one frame could pass
            // unnoticed.
            passFrame();
            return root().keyUp(key);
        default: return;
    }
}

// The place is settled once, so a double click hits the same point twice. It takes two frames
// held, two released and two held again; the first press needs no gap before it.
void Player::click(const Step& step, int times) {
    const Point at = approach(step);
    for (int i = 0; i < times; ++i) {
        for (int frame = 0; i > 0 && frame < PRESS_FRAMES; ++frame) passFrame();
        root().pointerDown(at);
        for (int frame = 0; frame < PRESS_FRAMES; ++frame) passFrame();
        lift(at);
    }
}

void Player::stroke(const Step& step) {
    const Point from = approach(step);
    const Point end =
        step.kind == Kind::Swipe ? designSpace().globalToLocal(from) + step.stroke : await(step, step.destination);
    const Point to = onStage(end + slip());
    root().pointerDown(from);
    const double startMs = now();
    for (double done = 0; done < 1;) {
        passFrame();
        // The lower limit of 1 ms avoids a division by zero for a stroke of no length in time.
        // With 100 ms to go and 25 ms gone, the pointer is a quarter of the way; the cap at 1
        // makes the last move land exactly on `to`.
        done = std::min(1.0, (now() - startMs) / std::max(step.seconds * 1000, 1.0));
        root().pointerMove(from + (to - from) * done);
    }
    // A drag comes to rest before it lets go; a swipe lets go in flight.
    for (int frame = 0; step.kind == Kind::Drag && frame < PRESS_FRAMES; ++frame) passFrame();
    lift(to);
}

void Player::loop(const Step& step) {
    const double deadlineMs = now() + step.seconds * 1000;
    // `while` goes on as long as the condition holds, `until` as long as it does not. The
    // condition is asked before the deadline, so one met at the last moment still counts.
    while (judge_.holds(step.condition) == (step.kind == Kind::While)) {
        if (now() >= deadlineMs) fail(step, gaveUp(step.seconds) + Judge::explain(step.condition));
        const double beforeMs = now();
        run(step.body);
        // A body that takes no time, such as an empty one or a lone `print`, would otherwise leave
        // the clock standing and the loop without end.
        if (now() == beforeMs) passFrame();
    }
}

void Player::print(const Step& step) const {
    const bool named = step.target && step.target->path;
    // Without a named object, which includes a target given by coordinates, the heroes are listed.
    const Objects objects = named ? find(*step.target->path) : heroes();
    *log << "line " << step.line << ", " << std::round((now() - engine::Clock::START_MS) / 100) / 10 << " s:\n";
    for (engine::DisplayObject* object : objects) {
        const Point handle = handleOf(*object);
        *log << "  " << describe(*object) << "; a click goes to " << std::lround(handle.x) << ' '
             << std::lround(handle.y) << '\n';
    }
}

void Player::fail(const Step& step, const std::string& reason) const {
    throw StepFailure(scriptName_ + ":" + std::to_string(step.line) + ": " + step.source + ": " + reason);
}

Point Player::await(const Step& step, const Target& target) {
    const double deadlineMs = now() + PATIENCE_MS;
    for (;; passFrame()) {
        // The first look comes before any frame passes, so a target that is ready costs no time. A
        // fading level holds the step back, since the press would be lost.
        if (const auto place = judge_.locate(target); place && !levelIsFading()) return *place;
        if (now() < deadlineMs) continue;
        fail(step,
             target.path && !find(*target.path).empty() ? "the target is out of sight" : "there is no such target");
    }
}

Point Player::approach(const Step& step) {
    // Drawn once for the whole approach, so that the hand keeps its error while it follows a
    // moving target instead of jittering around it.
    const Point miss = slip();
    Point at = onStage(await(step, *step.target) + miss);
    for (int frame = 0; !isPhone() && frame < HOVER_FRAMES; ++frame) {
        root().pointerMove(at);
        passFrame();
        // If the target vanishes meanwhile, the last known place is kept.
        if (const auto place = judge_.locate(*step.target)) at = onStage(*place + miss);
    }
    return at;
}

Point Player::slip() {
    if (!sloppiness_) return {};
    const double angle = sloppiness_->between(0, 2 * engine::PI);
    // The square root spreads the misses evenly over the disc: a fraction of 0.25 gives 1.5
    // pixels, and a quarter of the area lies within that radius. Without it they would crowd at
    // the centre.
    return Point{std::cos(angle), std::sin(angle)} * (SLOPPY_PIXELS * std::sqrt(sloppiness_->fraction()));
}

void Player::pass(double ms) {
    const double endMs = now() + ms;
    const auto frameMs = [] {
        // Worked out anew for each frame, as the rate may change on the way. A paused stage runs
        // below 1, where the default rate keeps the steps short.
        return 1000 / (root().frameRate() >= 1 ? root().frameRate() : engine::Stage::DEFAULT_FRAME_RATE);
    };
    while (now() + frameMs() <= endMs) passFrame();
    // What is left is shorter than a frame: 100 ms at 25 frames a second makes two frames of 40 ms
    // and a rest of 20 ms.
    if (now() >= endMs) return;
    engine::runtime().advance(endMs - now());
    tick();
}

void Player::passFrame() {
    engine::runtime().advanceFrame();
    tick();
}

void Player::tick() {
    // The judge goes first so that both callbacks see the outcome of the frame just passed. The
    // stop comes last, after `onTick` has had that frame too.
    judge_.observe();
    if (onTick) onTick();
    if (stopWhen && stopWhen()) throw Stopped{};
}

}  // namespace stage

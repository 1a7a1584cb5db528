/*
 * Feeds random input to one run until the game has reached the age asked for or something throws.
 * Each act() makes up a script line, stores it and has the player play it, while the player's
 * onTick leads to inspect(), which throws when the game's state is broken. monkey() catches what
 * reaches it and prints the last steps, the screen and the seed. The choices all come from one
 * generator, so adding, dropping or reordering a draw changes what a given seed does from there
 * on.
 */
#include <deque>

#include "engine/display/stage.h"
#include "game/level/work_zone.h"
#include "stage/script/finder.h"
#include "stage/verbs/setup.h"

namespace stage {
namespace {

using engine::Point;

/// A game that has stood still for so long, under all this clicking, cannot be got going again.
constexpr double STUCK_MS = 300'000;
// Drawing is spaced out because a picture on each tick would slow a long run, while none at all
// would leave the drawing code untried.
constexpr double DRAWING_GAP_MS = 2000;
constexpr std::size_t STEPS_REMEMBERED = 12;

constexpr const char* KEYS[] = {"r",    "p",  "m",     "escape", "space", "enter", "back",
                                "left", "up", "right", "down",   "1",     "9",     "delete"};

// Walks the tree depth first. An invisible object ends the walk for everything below it, whereas a
// button that is out of sight is merely not added, and its children are still looked at.
void collectButtons(engine::DisplayObject& object, Objects& buttons) {
    if (!object.visible) return;
    if (object.buttonMode() && isInSight(object)) buttons.push_back(&object);
    if (!object.asContainer()) return;
    for (engine::DisplayObject* child : object.asContainer()->children()) collectButtons(*child, buttons);
}

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Makes up a script as it goes, a line at a time.
class Monkey {
public:
    // The run itself gets the plain seed through Setup. Flipping the bits gives this generator
    // another starting number, so the two do not begin alike. The callback holds `this`, so the
    // object must stay where it is while the player ticks.
    Monkey(Run& run, std::uint64_t seed) : run_(run), random_(~seed) {
        run.player().onTick = [this] { inspect(); };
    }

    void act() {
        if (chance(0.01)) {
            remember("# the focus goes and comes back");
            run_.runtime().setActive(false);
            run_.player().wait(random_.between(0, 1));
            run_.runtime().setActive(true);
        }
        const std::string line = invent();
        // Stored before it is played, so that the step which breaks the game is the last one
        // printed.
        remember(line);
        run_.player().play(parseScript(line, "monkey"));
    }

    const std::deque<std::string>& lastSteps() const { return lastSteps_; }

private:
    bool chance(double probability) { return random_.fraction() < probability; }

    template <class List>
    auto anyOf(const List& list) {
        // Scales a fraction to an index and cuts off the rest: with the 14 keys, 0.5 gives 7,
        // which is "left". The list must not be empty, so place() checks its lists before it calls
        // this.
        return list[static_cast<std::size_t>(random_.fraction() * double(std::size(list)))];
    }

    static std::string text(Point point) {
        return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
    }

    /// Mostly where something happens: on a button, or on or round a hero.
    std::string place() {
        engine::Stage& root = run_.runtime().stage();
        Objects buttons;
        // The list stays empty in 7 cases of 10, and then the hero or the whole stage gets its
        // turn. With both buttons and heroes about, a button is picked 30% of the time, a hero 35%
        // and a spot anywhere 35%.
        if (chance(0.3)) collectButtons(root, buttons);
        if (!buttons.empty()) return text(handleOf(*anyOf(buttons)));
        if (!heroes().empty() && chance(0.5)) {
            // Braces fix the order of the two draws, x before y, which a plain function call would
            // leave to the compiler. The offset is drawn even when the hero's own position is then
            // used.
            const Point off{random_.between(-90, 90), random_.between(-110, 20)};
            return text(positionOf(*anyOf(heroes())) + (chance(0.3) ? Point{} : off));
        }
        return text(designSpace().globalToLocal(
            {random_.between(0, root.stageWidth()), random_.between(0, root.stageHeight())}));
    }

    std::string invent() {
        // One draw is held against rising limits, so the share of an action is the gap to the
        // limit before it: 4% keys, 21% waits, and the 40% above 0.60 are clicks. Keys and waits
        // return before place() is called, as they need no spot.
        const double dice = random_.fraction();
        if (dice < 0.04) return std::string("key ") + anyOf(KEYS);
        if (dice < 0.25) return "wait " + std::to_string(random_.between(0, 1.5));
        const std::string at = place();
        if (dice < 0.35) return "move " + at;
        if (dice < 0.40) return "doubleclick " + at;
        if (dice < 0.47) return "drag " + at + " to " + place();
        if (dice < 0.60) return "swipe " + at + " by " + text({random_.between(-150, 150), random_.between(-220, 220)});
        return "click " + at;
    }

    void remember(const std::string& line) {
        lastSteps_.push_back(line);
        if (lastSteps_.size() > STEPS_REMEMBERED) lastSteps_.pop_front();
    }

    /// Throws at whatever is broken.
    void inspect() {
        const double now = engine::now();
        // Remembers the last tick at which the stage had a frame rate of at least 1. A pause is
        // thus allowed, and only 300,000 ms without such a tick count as stuck.
        if (run_.runtime().stage().frameRate() >= 1) runningMs_ = now;
        if (now - runningMs_ > STUCK_MS) throw std::runtime_error("the game stands still for good");
        if (now - drawnMs_ >= DRAWING_GAP_MS) {
            drawnMs_ = now;
            run_.draw();
        }
        // The work zone is looked at on the level screen only. Elements without a body are passed
        // over; for the others a NaN or an infinity in position or velocity is an error.
        if (screenName() != "level") return;
        for (const kibbo::PhysicsMovie* element : kibbo::WorkZone::iAm->physObjs) {
            if (element->aBody && !(isFinite(element->getPos()) && isFinite(element->velocity()))) {
                throw std::runtime_error("the body of " + element->classS + " is nowhere");
            }
        }
    }

    Run& run_;
    engine::Random random_;
    std::deque<std::string> lastSteps_;
    double runningMs_ = engine::now();
    double drawnMs_ = 0;
};

}  // namespace

int monkey(const Options& options) {
    Setup setup(options);
    Run run(setup);
    Monkey monkey(run, options.seed);
    const auto age = [] { return (engine::now() - engine::Clock::START_MS) / 1000; };
    int steps = 0;
    try {
        // The age is tested between steps, so the last step may run past the limit. `seconds` is
        // there to be read because the verb declares the option as required.
        for (; age() < *options.seconds; ++steps) monkey.act();
    } catch (const std::exception& fault) {
        for (const std::string& line : monkey.lastSteps()) std::cout << "  " << line << '\n';
        std::cout << "broken after " << age() << " s (screen " << screenName() << ", entry " << entryNumber()
                  << ", seed " << options.seed << "): " << fault.what() << '\n';
        return 1;
    }
    std::cout << "unbroken after " << steps << " steps and " << run.runtime().frameCount() << " frames\n";
    return 0;
}

}  // namespace stage

/*
 * Works out whether a script's conditions hold and where its targets lie, by reading the live game
 * afresh at each question. A condition goes from `holds` through the two forms of `passes`, the
 * first picking the objects and the second testing one of them; comparisons then read their terms
 * through `numberOf` and `wordOf`. Two answers need a history instead: idleness rests on `busyMs_`
 * and stillness on `sightings_`. `observe` keeps both up to date and so has to run after every
 * frame, while `noteInput` restarts both clocks.
 */
#include "stage/script/judge.h"

#include <algorithm>
#include <set>

#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/runtime.h"
#include "stage/script/finder.h"

namespace stage {
namespace {

using engine::DisplayObject;
using engine::Point;

/// Rest counts once it has lasted this long: a follower starts a moment after its leader stops.
constexpr double CALM_MS = 300;
/// Pixels, or degrees, that an object may tremble by and still be still.
constexpr double TREMBLE = 1;
/// A gap of so many pixels still counts as touching: bodies rest a hair apart.
constexpr double REACH = 3;

// Terms such as plain numbers have no path, so an empty one gives null without a search.
DisplayObject* first(const Path& path) {
    const Objects objects = path.parts.empty() ? Objects{} : find(path);
    return objects.empty() ? nullptr : objects.front();
}

/// `object` is the one whose property the term reads, if it reads one.
std::optional<double> numberOf(const Term& term, DisplayObject* object) {
    if (term.kind == Term::Kind::Number) return term.number;
    if (term.kind == Term::Kind::Entry) return entryNumber();
    if (term.kind == Term::Kind::Time) return (engine::now() - engine::Clock::START_MS) / 1000;
    // Counting comes before the null check below because it needs no object: with no gems about,
    // `gem.count = 0` must read 0 rather than nothing.
    if (term.kind == Term::Kind::Count) return find(term.path).size();
    if (!object) return std::nullopt;
    if (term.kind == Term::Kind::X) return positionOf(*object).x;
    if (term.kind == Term::Kind::Y) return positionOf(*object).y;
    if (term.kind == Term::Kind::Rotation) return object->rotation();
    if (const engine::MovieClip* clip = clipOf(*object)) return clip->currentFrame();
    return std::nullopt;
}

std::optional<std::string> wordOf(const Term& term, DisplayObject* object) {
    if (term.kind == Term::Kind::Word) return term.word;
    if (term.kind == Term::Kind::Screen) return screenName();
    if (!object) return std::nullopt;
    if (term.kind == Term::Kind::State) return stateOf(*object);
    if (term.kind == Term::Kind::Label && clipOf(*object)) return std::string(clipOf(*object)->currentLabel());
    const auto* field = dynamic_cast<const engine::TextField*>(object);
    if (term.kind == Term::Kind::Text && field) return field->text();
    return std::nullopt;
}

/// `subject` is the object of the first term.
std::optional<double> sumOf(const std::vector<Term>& terms, DisplayObject* subject) {
    double sum = 0;
    for (const Term& term : terms) {
        // Terms are told apart by address: the first reads the object under test, which under
        // `any` or `every` changes from call to call, and the later ones look up their own. With a
        // hero at 120 and a door at 100, `hero.x - door.x` gives 20. One unreadable term voids the
        // whole sum.
        const auto number = numberOf(term, &term == &terms.front() ? subject : first(term.path));
        if (!number) return std::nullopt;
        sum += term.sign * *number;
    }
    return sum;
}

template <class T>
bool related(const std::optional<T>& left, Test::Relation relation, const std::optional<T>& right) {
    // A value that could not be read fails all relations, `!=` included, so a missing object is
    // not taken for a different one.
    if (!left || !right) return false;
    switch (relation) {
        case Test::Relation::Equal: return *left == *right;
        case Test::Relation::Unequal: return *left != *right;
        case Test::Relation::Less: return *left < *right;
        case Test::Relation::LessOrEqual: return *left <= *right;
        case Test::Relation::Greater: return *left > *right;
        case Test::Relation::GreaterOrEqual: return *left >= *right;
    }
    return false;
}

// The first term on the left decides whether words or numbers are compared. Both sides must hold
// at least one term, which `readComparison` sees to.
bool compare(const Test& test, DisplayObject* subject) {
    DisplayObject* other = first(test.right.front().path);
    if (test.left.front().isWord()) {
        return related(wordOf(test.left.front(), subject), test.relation, wordOf(test.right.front(), other));
    }
    return related(sumOf(test.left, subject), test.relation, sumOf(test.right, other));
}

/// Like `Judge::locate`, but an object stands for its origin.
std::optional<Point> originOf(const Target& target) {
    // No offset counts as a zero one here; `locate` has already told the two cases apart.
    const Point offset = target.offset.value_or(Point{});
    if (target.path) {
        const DisplayObject* object = first(*target.path);
        return object ? std::optional(positionOf(*object) + offset) : std::nullopt;
    }
    const auto x = numberOf(target.x, first(target.x.path));
    const auto y = numberOf(target.y, first(target.y.path));
    return x && y ? std::optional(Point{*x, *y} + offset) : std::nullopt;
}

}  // namespace

// Starting at the present time means that `idle` cannot hold during the first 300 ms.
Judge::Judge() : busyMs_(engine::now()) {
    observe();
}

void Judge::observe() {
    attempts_.update();
    if (heroesAreBusy()) busyMs_ = engine::now();
    // Sightings of objects that are gone must be dropped first, as the loop below dereferences
    // each one.
    std::erase_if(sightings_, [](const Sighting& seen) { return !seen.object; });
    for (Sighting& seen : sightings_) {
        const Sighting now{seen.object, positionOf(*seen.object), seen.object->rotation(), engine::now()};
        // The comparison is with the last recorded pose, not with the last frame, so slow drift
        // adds up: at 0.4 pixels a frame the third frame reaches 1.2 and restarts the clock. Shift
        // and turn are summed, so 0.6 pixels with 0.6 degrees also counts as movement.
        if ((now.position - seen.position).length() + std::abs(now.rotation - seen.rotation) > TREMBLE) seen = now;
    }
}

// The game may need a frame or more to react, and without this a script could find the heroes
// idle, or an object still, right after its own press.
void Judge::noteInput() {
    busyMs_ = engine::now();
    for (Sighting& seen : sightings_) seen.sinceMs = engine::now();
}

// One alternative is enough, and within it all tests must pass. Negation is applied outside
// `passes`, so `not` also turns a failure for want of an object into success.
bool Judge::holds(const Condition& condition) {
    return std::any_of(condition.alternatives.begin(), condition.alternatives.end(), [&](const auto& tests) {
        return std::all_of(tests.begin(), tests.end(), [&](const Test& test) { return passes(test) != test.negated; });
    });
}

std::optional<Point> Judge::locate(const Target& target) const {
    // With an offset, even one of zero, the place is counted from the object's origin and the
    // object need not be in sight. Without one it is the object's handle, which must be in sight.
    if (!target.path || target.offset) return originOf(target);
    DisplayObject* object = first(*target.path);
    return object && isInSight(*object) ? std::optional(handleOf(*object)) : std::nullopt;
}

std::string Judge::explain(const Condition& condition) {
    constexpr std::size_t MOST_OBJECTS = 5;
    std::string lines;
    std::set<std::string> told;
    for (const auto& tests : condition.alternatives) {
        for (const Test& test : tests) {
            // Tests that share an object, as in `hero visible and hero.x > 5`, describe it once.
            if (test.subject.parts.empty() || !told.insert(test.subject.text).second) continue;
            Objects objects = find(test.subject);
            if (objects.empty()) lines += "\n  there is no " + test.subject.text;
            objects.resize(std::min(objects.size(), MOST_OBJECTS));
            for (DisplayObject* object : objects) lines += "\n  " + describe(*object);
        }
    }
    return lines;
}

bool Judge::passes(const Test& test) {
    if (test.scope == Test::Scope::First) return passes(test, first(test.subject));
    const Objects objects = find(test.subject);
    const auto passing = std::count_if(objects.begin(), objects.end(), [&](auto* one) { return passes(test, one); });
    // `every` fails when nothing is found instead of holding for an empty set. With two of three
    // objects passing, `any` holds and `every` does not.
    return passing > 0 && (test.scope == Test::Scope::Any || passing == std::ssize(objects));
}

bool Judge::passes(const Test& test, DisplayObject* subject) {
    switch (test.kind) {
        case Test::Kind::Won: return outcome() == Outcome::Won;
        case Test::Kind::Lost: return outcome() == Outcome::Lost;
        // Both parts matter: the heroes may be at rest while the paper still fades and presses
        // would be lost.
        case Test::Kind::Idle: return engine::now() - busyMs_ >= CALM_MS && !levelIsFading();
        case Test::Kind::Paused: return engine::runtime().stage().frameRate() < 1;
        case Test::Kind::Web: return !isPhone();
        case Test::Kind::Phone: return isPhone();
        case Test::Kind::Exists: return subject;
        case Test::Kind::Gone: return !subject;
        case Test::Kind::Visible: return subject && isSeen(*subject);
        case Test::Kind::Hidden: return !subject || !isSeen(*subject);
        case Test::Kind::Still: return subject && isStill(*subject);
        case Test::Kind::Near: {
            const auto other = originOf(test.other);
            return subject && other && (positionOf(*subject) - *other).length() <= test.distance;
        }
        case Test::Kind::Touches: {
            // The parser always sets this path for `touches`. The subject itself is skipped below,
            // so `box touches box` asks about a second box.
            const Objects others = find(*test.other.path);
            return subject && std::any_of(others.begin(), others.end(), [&](const DisplayObject* other) {
                       return other != subject &&
                              subject->getBounds(nullptr).inflated(REACH, REACH).intersects(other->getBounds(nullptr));
                   });
        }
        case Test::Kind::Compare: return compare(test, subject);
    }
    return false;
}

// The first question about an object starts its record and gets no for an answer. Asked at 1000 ms
// about something motionless, it says yes from 1300 ms on, provided `observe` ran in between and
// no input was noted.
bool Judge::isStill(DisplayObject& object) {
    for (const Sighting& seen : sightings_) {
        if (seen.object == &object) return engine::now() - seen.sinceMs >= CALM_MS;
    }
    sightings_.push_back({&object, positionOf(object), object.rotation(), engine::now()});
    return false;
}

}  // namespace stage

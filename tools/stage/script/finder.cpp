/*
 * Turns a script's path into objects of the running game, and tells where they lie, whether they
 * can be seen and where to press them. find() works part by part: it gathers candidates, narrows
 * them by the part's pick, and searches inside the result for the next part. Bounds and presses
 * are worked out in the stage's coordinates, while the points given to callers are in those of
 * designSpace(). Nothing is kept between calls, so each answer holds for the moment of asking.
 */
#include "stage/script/finder.h"

#include <algorithm>
#include <sstream>

#include "engine/display/stage.h"
#include "engine/runtime.h"

namespace stage {
namespace {

using engine::DisplayObject;
using engine::Point;
using engine::Rect;

// Looks upwards: one hidden or fully transparent ancestor hides all that is below it.
// showsSomething() looks the other way, down through the children, and isSeen() needs both.
bool isShown(const DisplayObject& object) {
    return object.visible && object.alpha() > 0 && (!object.parent() || isShown(*object.parent()));
}

/// Something of it can be seen: it draws by itself, or a child of it is seen. An element whose picture alone is hidden
/// (a hint waiting for its signal) shows nothing, though it stands visible where it is.
bool showsSomething(const DisplayObject& object) {
    if (!object.visible || object.alpha() <= 0) return false;
    const auto* container = object.asContainer();
    // A container without children is taken to draw by itself; one with children counts only
    // through them.
    if (!container || container->children().empty()) return true;
    return std::any_of(container->children().begin(), container->children().end(),
                       [](const auto& child) { return showsSomething(*child); });
}

Rect screenRect() {
    const engine::Stage& root = engine::runtime().stage();
    return {0, 0, root.stageWidth(), root.stageHeight()};
}

// Goes depth first, and the order found is the one that numbered picks count in. The root itself
// is not compared, and a match is not searched further, so an object of the same name inside it is
// left out.
void collectNamed(DisplayObject& root, const std::string& name, Objects& found) {
    if (!root.asContainer()) return;
    for (DisplayObject* child : root.asContainer()->children()) {
        if (child->name == name || (child->asClip() && child->asClip()->className() == name)) {
            found.push_back(child);
        } else {
            collectNamed(*child, name, found);
        }
    }
}

Objects namedInside(const Objects& roots, const std::string& name) {
    Objects all;
    for (DisplayObject* root : roots) collectNamed(*root, name, all);
    // Hidden objects go before anything is picked: of one hidden and two shown, number 1 is the
    // first shown one.
    Objects shown = all;
    std::erase_if(shown, [](const DisplayObject* object) { return !isShown(*object); });
    return shown.empty() ? all : shown;
}

// The two reserved words win over tags, and tags over names on the stage.
Objects outermost(const PathPart& part) {
    if (part.name == "hero") return heroes();
    if (part.name == "selected") return selectedHero() ? Objects{selectedHero()} : Objects{};
    const Objects elements = elementsTagged(part.name, part.id);
    // A part with an id can only mean an element, so when none matches, the result is empty and
    // the stage is not searched.
    return !elements.empty() || part.id ? elements : namedInside({&engine::runtime().stage()}, part.name);
}

/// The object that lies farthest in a direction.
Objects farthest(const Objects& objects, Point direction) {
    // Measures how far the position lies along the direction. For Left, objects at x 40 and 90
    // reach -40 and -90, so the one at 40 wins; of equals the first does.
    const auto reach = [&](const DisplayObject* object) {
        const Point at = positionOf(*object);
        return at.x * direction.x + at.y * direction.y;
    };
    return {*std::max_element(objects.begin(), objects.end(), [&](auto* a, auto* b) { return reach(a) < reach(b); })};
}

Objects picked(const Objects& objects, const PathPart& part) {
    // The picks of the last and the farthest need at least one object.
    if (objects.empty()) return objects;
    switch (part.pick) {
        case PathPart::Pick::All: break;
        case PathPart::Pick::Nth:
            // Numbers start from 1. One beyond the end gives no object rather than an error.
            return part.number <= int(objects.size()) ? Objects{objects[part.number - 1]} : Objects{};
        case PathPart::Pick::Last: return {objects.back()};
        case PathPart::Pick::Left: return farthest(objects, {-1, 0});
        case PathPart::Pick::Right: return farthest(objects, {1, 0});
        case PathPart::Pick::Top: return farthest(objects, {0, -1});
        case PathPart::Pick::Bottom: return farthest(objects, {0, 1});
    }
    return objects;
}

bool takesPressAt(DisplayObject& object, Point onStage) {
    const DisplayObject* hit = engine::runtime().stage().objectAt(onStage);
    // The object hit is often a child drawn inside the one asked about, so a container also
    // answers for what it contains.
    return hit == &object || (object.asContainer() && object.asContainer()->contains(hit));
}

constexpr double MARGIN = 6;
// The point itself and four neighbours, which makes 5 the highest firmness.
constexpr Point PROBES[] = {{0, 0}, {MARGIN, 0}, {-MARGIN, 0}, {0, MARGIN}, {0, -MARGIN}};

/// At how many of the probes round a point the object takes a press; 0 unless it does at the point itself.
std::size_t firmness(DisplayObject& object, Point onStage) {
    if (!takesPressAt(object, onStage)) return 0;
    return std::count_if(std::begin(PROBES), std::end(PROBES),
                         [&](Point probe) { return takesPressAt(object, onStage + probe); });
}

/// A grid over the area, from its middle outwards.
std::vector<Point> gridOver(const Rect& area) {
    // Eleven rows of eleven points. The outermost lie 5/11 of the size from the middle, so none is
    // on the area's edge.
    constexpr int REACH = 5;
    constexpr double CELLS = 2 * REACH + 1;
    std::vector<Point> steps;
    for (int row = -REACH; row <= REACH; ++row) {
        for (int column = -REACH; column <= REACH; ++column) steps.push_back({column / CELLS, row / CELLS});
    }
    // The distance is measured in shares of the area, before scaling, so a long flat object is
    // searched evenly in both directions. The stable sort keeps equally distant points in a fixed
    // order.
    std::stable_sort(steps.begin(), steps.end(), [](Point a, Point b) { return a.length() < b.length(); });
    for (Point& step : steps) step = area.centre() + Point{step.x * area.width, step.y * area.height};
    return steps;
}

}  // namespace

// The path must have at least one part. Once a part finds nothing, the rest find nothing either.
Objects find(const Path& path) {
    Objects objects = picked(outermost(path.parts.front()), path.parts.front());
    for (std::size_t i = 1; i < path.parts.size(); ++i) {
        objects = picked(namedInside(objects, path.parts[i].name), path.parts[i]);
    }
    return objects;
}

Point positionOf(const DisplayObject& object) {
    // The way over the stage would blur the last digits, and `x = 100` with them.
    if (object.parent() == &designSpace()) return object.position();
    return designSpace().globalToLocal(object.localToGlobal());
}

bool isInSight(const DisplayObject& object) {
    const Rect bounds = object.getBounds(nullptr);
    // The middle is tried as well, so that bounds which do not count as intersecting can still be
    // in sight.
    return isShown(object) && (bounds.intersects(screenRect()) || screenRect().contains(bounds.centre()));
}

bool isSeen(const DisplayObject& object) {
    return isInSight(object) && showsSomething(object);
}

// Only the part on the screen is searched; if there is none, the object's origin is given. Where
// no point takes a press, the middle of that part remains.
Point handleOf(DisplayObject& object) {
    const Rect area = object.getBounds(nullptr).intersection(screenRect());
    if (area.empty()) return positionOf(object);
    Point best = area.centre();
    std::size_t bestFirmness = 0;
    for (Point point : gridOver(area)) {
        // Only a firmer point replaces the best one, so of equals the one nearer the middle stays.
        // With 3 probes taken at the middle and 5 farther out, the farther point wins.
        if (const std::size_t firm = firmness(object, point); firm > bestFirmness) {
            best = point;
            bestFirmness = firm;
        }
        // No later point can be firmer, so the rest of the grid is spared its hit tests.
        if (bestFirmness == std::size(PROBES)) break;
    }
    return designSpace().globalToLocal(best);
}

std::string describe(DisplayObject& object) {
    const Point at = positionOf(object);
    std::ostringstream line;
    line << (tagOf(object).empty() ? object.name : tagOf(object)) << " at " << std::lround(at.x) << ' '
         << std::lround(at.y);
    if (const std::string state = stateOf(object); !state.empty()) line << ", state " << state;
    // A clip of a single frame has nothing to tell, so its label and frame are left out.
    if (const engine::MovieClip* clip = clipOf(object); clip && clip->totalFrames() > 1) {
        if (!clip->currentLabel().empty()) line << ", label " << clip->currentLabel();
        line << ", frame " << clip->currentFrame();
    }
    if (!isSeen(object)) line << ", hidden";
    return line.str();
}

}  // namespace stage

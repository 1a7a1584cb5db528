#include "game/characters/throw_arrow.h"

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/climbing/climbing_base.h"
#include "game/mechanisms/climbing/ladder.h"

namespace kibbo {
namespace {

constexpr double PULL_FOR_FULL_POWER = 100;  // px
constexpr double MAX_SPIN = 10;              // radians a second
constexpr double CATCH_STEP = 4;             // px between the points where a flight may be caught

}  // namespace

ThrowArrow::ThrowArrow(PhysicsWorld& world)
    : world_(world),
      i_mc(addChild(makeClip(Game::isWebLayout ? "mc_throw_arrow" : "mc_throw_arrow_mobile"))),
      in_mc(i_mc->child("in_mc")),
      restScale_(in_mc->scaleX()) {
    mouseEnabled = mouseChildren = false;
    // Drawn towards the pointer, it lies over a target close by: the press that throws must reach the field under it.
    i_mc->decorative = true;
}

void ThrowArrow::setEventListeners(bool on) {
    Base::setEventListeners(on);
    if (on) {
        onMoveMouse();
        shownAt_ = now();
    }
    holdPointer(on);
    addRemEvList(stage(), MOUSE_MOVE, &ThrowArrow::onMoveMouse, on);
}

/// A ladder would swallow the press that throws. A cable never takes the pointer.
void ThrowArrow::holdPointer(bool on) {
    world_.mouseBusy = on;
    for (Ladder* ladder : world_.getClassG<Ladder>()) ladder->setMouseEnbl(!on);
}

void ThrowArrow::onMoveMouse() {
    const Point pull = mouse();
    const bool isFixed = std::abs(myParams.maxPower - 1) <= 0.01;
    power_ = isFixed ? 1 : std::min(pull.length() / PULL_FOR_FULL_POWER, myParams.maxPower);
    angle_ = angleFor(pull);
    in_mc->setScaleX(restScale_ * power_);
    in_mc->setRotation(angle_);
    placeFlight();
}

void ThrowArrow::showFlight(Point launch) {
    launch_ = launch;
    in_mc->visible = false;
    if (flightDots_.empty()) {
        const std::string_view suffix = Game::isWebLayout ? "" : "_mobile";
        for (int i = 0; i < FLIGHT_DOTS; ++i) {
            const std::string name =
                std::string(i + 1 < FLIGHT_DOTS ? "mc_aim_dot" : "mc_aim_head") + std::string(suffix);
            const Ref<MovieClip> dot = addChild(makeClip(name));
            // Drawn where the pointer aims, they must not cover the field: the press that throws goes to it.
            dot->decorative = true;
            flightDots_.push_back(dot);
        }
        bump_mc = addChild(makeClip("mc_aim_bump" + std::string(suffix)));
        bump_mc->decorative = true;
    }
    placeFlight();
}

std::vector<Point> ThrowArrow::freeFlight() const {
    std::vector<Point> dots;
    if (!launch_) return dots;
    const Point aim = getVector();
    const Point velocity{aim.x * launch_->x, aim.y * launch_->y};
    for (int i = 1; i <= FLIGHT_DOTS; ++i) {
        const double t = i * FLIGHT_DOT_SECONDS;
        dots.push_back(Point{velocity.x * t, velocity.y * t + PhysicsWorld::GRAVITY_PX * t * t / 2});
    }
    return dots;
}

std::vector<Point> ThrowArrow::flightDots() const {
    std::vector<Point> dots;
    Point before;
    for (const Point dot : freeFlight()) {
        if (firstMeeting(before, dot)) break;
        dots.push_back(before = dot);
    }
    return dots;
}

std::optional<Point> ThrowArrow::flightBump() const {
    Point before;
    for (const Point dot : freeFlight()) {
        if (const auto meeting = firstMeeting(before, dot)) return meeting->second;
        before = dot;
    }
    return std::nullopt;
}

/// The flying object's bodies are swept along the way as the physics would meet them in flight, and the climbing
/// aids that take hold of a flying hero are asked at short steps along it.
std::optional<std::pair<double, Point>> ThrowArrow::firstMeeting(Point from, Point to) const {
    auto* hero = dynamic_cast<CharacterHero*>(throwObject_mc);
    if (!hero || !hero->aBody || !world_.m_world) return std::nullopt;
    const Point origin = position();
    const bool rising = to.y < from.y;
    std::optional<std::pair<double, Point>> first;

    std::vector<const physics::Body*> bodies{hero->aBody};
    if (hero->rectBody) bodies.push_back(hero->rectBody);
    const auto meets = [&](physics::Shape& mine, physics::Shape& other) {
        return hero->meetsInFlight(mine, other, origin + from, rising);
    };
    if (const auto hit = world_.m_world->sweep(bodies, (origin + from) / PIXELS_PER_METRE,
                                               (origin + to) / PIXELS_PER_METRE, meets, from == Point{}))
        first = {hit->fraction, hit->point * PIXELS_PER_METRE - origin};

    const int steps = std::max(1, int(std::ceil((to - from).length() / CATCH_STEP)));
    for (int i = 1; i <= steps && (!first || double(i) / steps < first->first); ++i) {
        const double share = double(i) / steps;
        const Point at = from + (to - from) * share;
        for (ClimbingBase* aid : world_.getInherited<ClimbingBase>()) {
            if (!aid->catchesFlightAt(origin + at)) continue;
            first = {share, at};
            break;
        }
        if (first && first->first == share) break;
    }
    return first;
}

void ThrowArrow::placeFlight() {
    const std::vector<Point> dots = flightDots();
    for (std::size_t i = 0; i < flightDots_.size(); ++i) {
        flightDots_[i]->visible = i < dots.size();
        if (i >= dots.size()) continue;
        flightDots_[i]->setPosition(dots[i]);
        flightDots_[i]->setScale(0.6 + 0.05 * double(i));
        const Point before = i == 0 ? Point{} : dots[i - 1];
        flightDots_[i]->setRotation(toDegrees(std::atan2(dots[i].y - before.y, dots[i].x - before.x)));
    }
    // Stopped short, the way ends in a bump where it meets what is in it, in place of the head.
    const std::optional<Point> bump = launch_ ? flightBump() : std::nullopt;
    if (bump_mc) bump_mc->visible = bump.has_value();
    if (bump && bump_mc) bump_mc->setPosition(*bump);
}

double ThrowArrow::angleFor(Point pull) const {
    double angle = toDegrees(std::atan2(pull.y, pull.x));
    if (!Game::isWebLayout) {
        // A finger may point at the target or pull away from it, as from a catapult.
        const bool pointsAtTarget = myParams.isVertical ? angle < 0 : angle > -135 && angle < 45;
        if (!pointsAtTarget) angle += 180;
    }
    if (myParams.isOppositeSide) return angle + 180;
    if (Game::isWebLayout && limitAngleUp && angle < *limitAngleUp) return *limitAngleUp;
    if (Game::isWebLayout && limitAngleDown && angle > *limitAngleDown) return *limitAngleDown;
    return angle;
}

Point ThrowArrow::getVector() const {
    return Point{std::cos(toRadians(angle_)), std::sin(toRadians(angle_))} * power_;
}

void ThrowArrow::throwIt(bool placeOnly, PhysicsMovie* object) {
    if (!object) object = throwObject_mc;
    const Point vector = getVector();
    object->setPos(position());
    object->wakeUp();
    holdPointer(false);
    if (!placeOnly) {
        object->throwMe(vector.x, vector.y, m);
        if (myParams.angularRotation) object->aBody->setAngularVelocity(runtime().random.between(-MAX_SPIN, MAX_SPIN));
        if (myParams.onThrowSound) throwSoundPlay();
    }
    Game::iAm->trackAlert("throw " + object->classS);
}

void ThrowArrow::throwSoundPlay() const {
    if (myParams.soundThrow == "0") return;
    Game::iAm->playSound(myParams.soundThrow.empty() ? "throw_sound" : myParams.soundThrow, x());
}

}  // namespace kibbo

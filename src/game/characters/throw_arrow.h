#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/base.h"

namespace kibbo {

class PhysicsMovie;
class PhysicsWorld;

/// What a thrower tells its arrow.
struct ThrowArrowParams {
    std::string soundThrow;       ///< empty: the usual sound; "0": none
    bool isVertical = true;       ///< on a touch screen: the throw goes upwards rather than to the right
    bool angularRotation = true;  ///< the object gets a random spin
    bool isOppositeSide = false;  ///< the arrow points away from the pointer, and a release throws
    bool onThrowSound = true;
    double maxPower = 1;  ///< other than 1: the power follows the pointer's distance, up to this
};

/// The arrow that follows the pointer while a hero aims. The world is busy for as long as it shows.
class ThrowArrow : public Base {
public:
    explicit ThrowArrow(PhysicsWorld& world);

    /// Aims from where the pointer is now.
    void onMoveMouse();
    /// The direction, as long as the power.
    Point getVector() const;
    /// Puts the object (by default `throwObject_mc`) where the arrow is and, unless `placeOnly`, throws it.
    void throwIt(bool placeOnly, PhysicsMovie* object = nullptr);
    void throwSoundPlay() const;
    /// Milliseconds since the arrow appeared.
    double showTime() const { return now() - shownAt_; }

    /// Shows, in place of the straight arrow, the way the object will fly: it leaves at `launch` times the aim, in
    /// pixels a second for each unit of it (x and y apart, as a jump has them), and falls. An arrow that pointed
    /// where such a throw does not go would send the player at walls that the throw then hits.
    void showFlight(Point launch);
    /// Where the dots of the flight stand, from the arrow's origin, `FLIGHT_DOT_SECONDS` apart; none without a flight.
    /// They end where the flight first runs into something that stops the object or catches it, if it does so soon.
    std::vector<Point> flightDots() const;
    /// Where, from the arrow's origin, the flight of the dots runs into what stops or catches it; none if it does not.
    std::optional<Point> flightBump() const;
    static constexpr double FLIGHT_DOT_SECONDS = 0.06;
    static constexpr int FLIGHT_DOTS = 9;

    /// Degrees, 0 to the right and -90 up; they bind the pointer only, not a finger.
    std::optional<double> limitAngleUp;
    std::optional<double> limitAngleDown;
    PhysicsMovie* throwObject_mc = nullptr;
    double m = 1;  ///< the strength of the throw
    ThrowArrowParams myParams;

protected:
    void setEventListeners(bool on) override;

private:
    double angleFor(Point pull) const;
    void holdPointer(bool on);
    void placeFlight();
    /// The flight's way, from the arrow's origin, `FLIGHT_DOT_SECONDS` apart, as if nothing were in it.
    std::vector<Point> freeFlight() const;
    /// How far along the way from `from` to `to` (from the arrow's origin) the flight is stopped or caught, and where.
    std::optional<std::pair<double, Point>> firstMeeting(Point from, Point to) const;

    PhysicsWorld& world_;
    const Ref<MovieClip> i_mc;
    const Ref<DisplayObject> in_mc;
    const double restScale_;
    double power_ = 1;
    double angle_ = 0;
    double shownAt_ = 0;
    std::optional<Point> launch_;
    std::vector<Ref<MovieClip>> flightDots_;  // the last one is the head
    Ref<MovieClip> bump_mc;                   // where the flight bumps into something
};

}  // namespace kibbo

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
    /// They run on to where the object comes down, the last one standing where it lands, or end short of where the
    /// flight runs into something that stops it on the way or catches it. A way cut short after a fixed time ended in
    /// mid-air, short of where the object came down, and was read as the whole throw.
    std::vector<Point> flightDots() const;
    /// Where, from the arrow's origin, the flight of the dots runs into what stops or catches it before it comes down;
    /// none if it does not.
    std::optional<Point> flightBump() const;
    static constexpr double FLIGHT_DOT_SECONDS = 0.06;
    static constexpr int FLIGHT_DOTS = 50;  ///< at most: a flight that comes down sooner shows fewer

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
    struct Meeting {
        double share;  ///< how far along the stretch
        Point at;      ///< from the arrow's origin
        bool landing;  ///< the object comes down on what it meets, rather than being stopped or caught on its way
    };
    /// Where along the way from `from` to `to` (from the arrow's origin) the flight first meets what stops, catches
    /// or carries it.
    std::optional<Meeting> firstMeeting(Point from, Point to) const;

    PhysicsWorld& world_;
    const Ref<MovieClip> i_mc;
    const Ref<DisplayObject> in_mc;
    const double restScale_;
    double power_ = 1;
    double angle_ = 0;
    double shownAt_ = 0;
    std::optional<Point> launch_;
    std::vector<Ref<MovieClip>> flightDots_;
    Ref<MovieClip> head_mc;  // where the flight ends
    Ref<MovieClip> bump_mc;  // where the flight bumps into something
};

}  // namespace kibbo

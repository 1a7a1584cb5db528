#pragma once

#include <optional>
#include <vector>

#include "game/frame/sound_fabric.h"
#include "game/level/physics_movie.h"

namespace kibbo {

class PhysicsMovedBy;

/// A hand wheel. Once a hero has reached it, the player drags it round, and its speed drives the moved devices with
/// its id: up when it turns clockwise. It has no body in play.
class PhysicsWheel : public PhysicsMovie {
public:
    /// The largest turn that counts, in radians a frame.
    static constexpr double maxSpeed = 0.4;

    explicit PhysicsWheel(std::string_view tag);

    void createMyObject() override;
    void mouseDown() override;

    bool isActivated() const { return activated_; }
    /// For good.
    void activate();

    bool helpSide = false;         ///< attribute: the hint is on the right
    bool isMouseRotation = false;  ///< a drag is under way

protected:
    void setEventListeners(bool on) override;

private:
    void onOverOut(MouseEvent& event);
    void onPress();
    void onRelease();
    void onFrame();

    void lookForHeroes();
    void addHint();
    void showDragged(bool on);
    double pointerAngle() const;
    double followPointer();
    void drive(double dy) const;

    std::vector<PhysicsMovedBy*> devices_;
    bool activated_ = false;
    std::optional<double> lastCheckMs_;
    double checkPeriodMs_;

    bool over_ = false;
    bool down_ = false;
    double startAngle_ = 0;  // radians by which the pointer is ahead of the wheel
    double presentAngle_ = 0;
    double previousStep_ = 0;
    std::optional<Point> lastPointer_;

    Ref<MovieClip> hint_;
    std::optional<double> initialRotation_;  // none: the hint stays
    std::vector<Filter> glow_;
    SoundHandle loop_;
};

}  // namespace kibbo

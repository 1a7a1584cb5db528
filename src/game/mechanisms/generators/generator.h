#pragma once

#include <string>

#include "game/level/physics_movie.h"

namespace kibbo {

/// An invisible element that makes another during play, takes one out of play, or both: when a partner switch turns
/// on, when a script asks, or again and again by itself.
class Generator : public PhysicsMovie {
public:
    /// Builds the element of a `GeneratorSpec` at a point, body and all; null for a malformed spec. The scales count
    /// unless the spec names its own.
    static PhysicsMovie* generateMc(PhysicsWorld* world, std::string_view spec, double x, double y, double scaleX = 1,
                                    double scaleY = 1);

    explicit Generator(std::string_view tag);

    /// One generation, at once. Null when it has made nothing.
    PhysicsMovie* generateNow();

    void createMyObject() override;
    /// Each change from off to on generates once, after `delay` and never inside this call.
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void makeEditable() override;

    std::string generates = "0";  ///< a `GeneratorSpec`, or none
    double delay = 0;             ///< seconds from a signal to the generation; with `auto`, the period
    double speedX = 0;            ///< the throw that each new element gets
    double speedY = 0;
    int delId = 0;        ///< the id of an element that each generation takes out of play; 0: none
    int max = 0;          ///< generations in one attempt; 0: no limit
    bool isAuto = false;  ///< the attribute `auto`
    std::string snd = "0";

protected:
    void setEventListeners(bool on) override;

private:
    void removeOther();
    void launch(PhysicsMovie& made);

    bool stateGen = true;  // armed: the last signal that counted was "off"
    int kNow = 0;
    Timer timerAppear{0, [this] { generateNow(); }, Timer::ONCE};
    Timer timerAuto{0, [this] { generateNow(); }};
};

}  // namespace kibbo

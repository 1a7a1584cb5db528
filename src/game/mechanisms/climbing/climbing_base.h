#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// Something that heroes climb. It holds the geometry; the climbing is the hero's.
class ClimbingBase : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    /// The middle, in level coordinates.
    virtual double centerX() const = 0;
    /// The lower edge as it is now, in level coordinates.
    double currentDownY() const { return levelBounds().bottom(); }

    /// Whether a hero who flies with his wheel at this point (level coordinates) takes hold by himself.
    virtual bool catchesFlightAt(Point /*at*/) const { return false; }

    /// Sends the current hero up or down, when the pointer's hint offers that. Only what takes the pointer hears it.
    void mouseDown() override;

    /// Not 0: it catches flying heroes by itself. Above 0 it takes one who is not selected without touching him.
    double autoUp = 0;

protected:
    void setEventListeners(bool on) override;
    virtual void onEF() = 0;

    /// Measured in the element's layer, which turns with an upside-down field.
    Rect levelBounds() const { return getBounds(parent()); }
};

}  // namespace kibbo

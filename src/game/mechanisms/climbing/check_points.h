#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

class Character;

/// The unseen course of the non-player character with its id. Each child of the clip is a way point whose rotation is
/// an order: 0 run right, 180 run left, 90 stop, -90 jump.
class CheckPoints : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void createMyObject() override;

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();
    bool isReached(const DisplayObject& point) const;
    void obey(int degrees);
    void run(int direction);

    Character* runner = nullptr;
    Watch<DisplayObject> curPoint;  // fired last
};

}  // namespace kibbo

#pragma once

#include <vector>

#include "game/frame/base.h"

namespace kibbo {

class CharacterHero;
class PhysicsMovie;
class WorkZone;

/// A group walks to one point and ends in a heap. This walks idle heroes apart into a row, clear of the field's edges
/// and of anything that would carry them off.
class VividiController : public Base {
public:
    explicit VividiController(WorkZone* level) : level_(*level) {}

protected:
    void setEventListeners(bool on) override;

private:
    using Heroes = std::vector<CharacterHero*>;

    /// The x of a row's two ends.
    struct Borders {
        double left = 0;
        double right = 0;
    };

    void onEF();
    static bool isCrowded(const CharacterHero& hero);
    Borders findRoom(Borders wanted, const Heroes& row) const;
    bool spread(Heroes row);

    WorkZone& level_;
    std::vector<PhysicsMovie*> dangers_;
    Borders last_;
};

}  // namespace kibbo

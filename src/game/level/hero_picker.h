#pragma once

#include <vector>

#include "game/frame/base.h"

namespace kibbo {

class CharacterHero;
class WorkZone;

/// Works out, on every frame, which hero the pointer is about and which heroes stand together.
class HeroPicker : public Owner {
public:
    /// Heroes on different grounds still group when they are at most this far apart, and less than `GROUP_DY`.
    static constexpr double GROUP_DX = 150;
    static constexpr double GROUP_DY = 30;

    explicit HeroPicker(WorkZone& level) : level_(level) {}

    void tick();
    void detectGroups(CharacterHero* near);
    CharacterHero* getNearestMouseKibbo() const;

    /// The keys 1 to 3 bring a hero to the front.
    void onKey(const KeyboardEvent& event);

private:
    std::vector<CharacterHero*> candidates() const;
    CharacterHero* chooseAmong(std::vector<CharacterHero*> vividiMouse);
    void selectFirstHero(CharacterHero* pNear);
    Point offsetFromPointer(const CharacterHero& hero) const;
    bool isUnderPointer(const CharacterHero& hero, bool exact) const;

    WorkZone& level_;
};

}  // namespace kibbo

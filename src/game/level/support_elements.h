#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// Scenery in the element layer, which the editor leaves alone.
class PhysicsMovieDecor : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void makeEditable() override {}
};

/// An element that is present but never shown.
class BitmapMoviesCache : public PhysicsMovie {
public:
    explicit BitmapMoviesCache(std::string_view tag) : PhysicsMovie(tag) { visible = false; }
};

/// An area that makes the static elements under it one ground, so that heroes on any of them form one group.
class PhysicsGroundsGroup : public PhysicsMovie {
public:
    explicit PhysicsGroundsGroup(std::string_view tag);

    void createMyObject() override;

    bool together = true;
    bool hang = false;
    bool restitute = true;  ///< off: the members that are built after the group do not bounce
};

TagTable supportTags();

}  // namespace kibbo

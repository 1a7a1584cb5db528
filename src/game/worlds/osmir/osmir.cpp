#include "game/worlds/osmir/osmir.h"

#include "game/mechanisms/scenes/mult.h"

namespace kibbo {
namespace {

TagTable tags() {
    return {
        // Comics
        row<Mult>({"comix2J", "comix3J", "comix4J"}),

        // The net

        // The donkey waggon

        // The fisherman

        // The sushi bar

        // The fountains

        // The bear

        // The port

        // The robot dog

        // The escalators

        // The game machine

        // The samurai

        // Minigames

    };
}

}  // namespace

World osmirWorld() {
    return {tags(), {}};
}

}  // namespace kibbo

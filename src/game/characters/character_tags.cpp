#include "game/characters/character_tags.h"

namespace kibbo {

TagTable characterTags() {
    return {
        // Heroes

        // Other characters

    };
}

}  // namespace kibbo

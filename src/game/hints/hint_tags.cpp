#include "game/hints/hint_tags.h"

namespace kibbo {

TagTable hintTags() {
    return {
        // Hints

    };
}

}  // namespace kibbo

#pragma once

#include "engine/display/bitmap.h"
#include "stage/sheet/sheet.h"

namespace stage {

/// Some moments of one label of a clip, or of all its timeline.
struct Strip {
    struct Cell {
        std::string caption;
        std::shared_ptr<const engine::BitmapData> picture;  ///< with the clip's origin at ORIGIN
    };

    /// Far enough inside a picture for any clip to fit around it.
    static constexpr engine::Point ORIGIN{8192, 8192};

    std::string title;
    std::vector<Cell> cells;
    engine::Rect window;  ///< what the cells show, in the clip's coordinates
};

/// Plays the clips on the runtime's stage. Throws std::runtime_error for a clip, label or frame that is not there.
std::vector<Strip> filmStrips(const SheetOptions& options);

}  // namespace stage

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/clip_def.h"

namespace CLI {
class App;
}

namespace stage {

struct SheetOptions {
    std::vector<std::string> clips;
    std::string out;
    std::string label;                        ///< empty: all of them
    std::optional<engine::FrameSpan> frames;  ///< of the timeline or, with a label, counted from the label's start
    std::optional<double> scale;              ///< none: whatever fills a page
    std::optional<int> columns;
    bool shapes = false;
};

/// The verb `sheet`: the labels and frames of clips side by side, in one picture.
void addSheetVerb(CLI::App& app);

}  // namespace stage

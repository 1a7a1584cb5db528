#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/level/element_record.h"

namespace kibbo {

/// One element described in a line: its tag, then its attributes, parted by bars, as in `box_l4|myDensity='0.5'`.
/// Values stand in single or double quotes, and may hold the named entities of XML.
struct GeneratorSpec {
    static GeneratorSpec parse(std::string_view text);

    std::optional<ElementRecord> record;  ///< none for a malformed spec
    std::string fault;                    ///< what is wrong with it, for the level's maker
};

}  // namespace kibbo

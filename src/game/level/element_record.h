#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

namespace kibbo {

/// One element as the level data describes it: a tag and its attributes, in order.
struct ElementRecord {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;

    static ElementRecord of(const pugi::xml_node& node);

    /// Null when there is no such attribute.
    const std::string* find(std::string_view name) const;

    /// An attribute that is there already keeps its place.
    void set(std::string_view name, std::string value);
};

/// Whether an optional text of the level data (a sound, a tag, a label) names nothing.
inline bool isNone(std::string_view text) {
    return text.empty() || text == "0";
}

}  // namespace kibbo

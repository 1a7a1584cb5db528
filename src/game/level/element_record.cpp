/*
 * Keeps attributes in a plain list searched from the front, which preserves their order for
 * writing.
 */
#include "game/level/element_record.h"

#include <pugixml.hpp>

namespace kibbo {

ElementRecord ElementRecord::of(const pugi::xml_node& node) {
    ElementRecord record{node.name(), {}};
    // Going through `set` keeps names unique: a repeated one stays in its first place with the
    // last value.
    for (const pugi::xml_attribute& attribute : node.attributes()) record.set(attribute.name(), attribute.value());
    return record;
}

// The pointer goes into the list, so a later `set` that appends may invalidate it.
const std::string* ElementRecord::find(std::string_view name) const {
    for (const auto& attribute : attributes) {
        if (attribute.first == name) return &attribute.second;
    }
    return nullptr;
}

void ElementRecord::set(std::string_view name, std::string value) {
    for (auto& attribute : attributes) {
        if (attribute.first != name) continue;
        attribute.second = std::move(value);
        return;
    }
    attributes.emplace_back(name, std::move(value));
}

}  // namespace kibbo

#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "game/level/physics_movie.h"

namespace kibbo {

/// Some tags of the level data, and how their elements are made.
struct TagRow {
    std::vector<std::string_view> tags;
    std::function<Ref<PhysicsMovie>(std::string_view tag)> make;
};

/// The first row that lists a tag decides.
using TagTable = std::vector<TagRow>;

/// The tags make a `T` and give it its settings, before its attributes are read:
/// `row<PhysicsLift>({"j4_lift"}, [](PhysicsLift& lift) { lift.m = 1.5; })`.
template <class T>
TagRow row(std::vector<std::string_view> tags, std::type_identity_t<void (*)(T&)> settings = nullptr) {
    return {std::move(tags), [settings](std::string_view tag) -> Ref<PhysicsMovie> {
                Ref<T> element = make<T>(tag);
                if (settings) settings(*element);
                return element;
            }};
}

/// The setting of elements that are only a shape.
inline constexpr auto HIDDEN = [](auto& element) { element.hideInReality(); };

/// What one level does about the events of its elements, beyond what they do themselves.
using LevelScript = void (*)(WorkZone& level, PhysicsMovie& element, Event& event);

/// All that one part of the series adds to the game's code.
struct World {
    TagTable tags;
    std::map<int, LevelScript> scripts;  ///< by `backFrame`
};

}  // namespace kibbo

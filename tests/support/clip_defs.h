#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip_def.h"

/// Timelines written in code, for tests that need no built assets.
namespace support {

inline engine::Layer square(double size, std::string name = {}) {
    const engine::Figure figure{engine::Path::rectangle({0, 0, size, size}), engine::Paint{}};
    return {.name = std::move(name), .content = std::make_shared<const engine::Drawing>(std::vector{figure})};
}

inline std::shared_ptr<const engine::ClipDef> timeline(int frames, std::vector<engine::Layer> layers = {},
                                                       std::vector<engine::ClipDef::Label> labels = {}) {
    return std::make_shared<const engine::ClipDef>(
        engine::ClipDef{.frameCount = frames, .layers = std::move(layers), .labels = std::move(labels)});
}

/// A nested clip that exists from `first` to `last`.
inline engine::Layer nested(std::string name, std::shared_ptr<const engine::ClipDef> def, int first, int last) {
    return {.name = std::move(name), .content = std::move(def), .spans = {{first, last}}};
}

/// The layer, put at (x, y) of its parent.
inline engine::Layer placed(engine::Layer layer, double x, double y) {
    layer.tracks[engine::Layer::X].keys = {{1, float(x)}};
    layer.tracks[engine::Layer::Y].keys = {{1, float(y)}};
    return layer;
}

/// A clip of one frame that holds a rectangle centred on its origin: what the asset build makes of an `<area>`, or
/// with a class of the element base's, of a `<box>` or `<circle>`.
inline engine::Layer centredRectangle(std::string name, std::string className, double width, double height,
                                      double x = 0, double y = 0) {
    const engine::Figure figure{engine::Path::rectangle({-width / 2, -height / 2, width, height}), engine::Paint{}};
    const engine::Layer drawing{.content = std::make_shared<const engine::Drawing>(std::vector{figure})};
    auto def = std::make_shared<const engine::ClipDef>(
        engine::ClipDef{.className = std::move(className), .layers = {drawing}});
    return placed({.name = std::move(name), .content = std::move(def)}, x, y);
}

/// A body shape of an element, centred on (x, y).
inline engine::Layer box(double width, double height, double x = 0, double y = 0) {
    return centredRectangle({}, "physRect", width, height, x, y);
}
inline engine::Layer circle(double radius, double x = 0, double y = 0) {
    return centredRectangle({}, "physCircle", 2 * radius, 2 * radius, x, y);
}

/// A named child for hit tests and bounds.
inline engine::Layer area(std::string name, double width, double height, double x = 0, double y = 0) {
    return centredRectangle(std::move(name), {}, width, height, x, y);
}

/// A timeline that stops on the frames of its labels, as the clips of switches and scenes do.
inline std::shared_ptr<const engine::ClipDef> frames(int count, std::vector<engine::Layer> layers,
                                                     std::vector<engine::ClipDef::Label> labels = {}) {
    engine::ClipDef def{.frameCount = count, .layers = std::move(layers), .labels = std::move(labels)};
    for (int frame = 1; frame <= count; ++frame) def.stops.push_back(frame);
    return std::make_shared<const engine::ClipDef>(std::move(def));
}

/// One label of a character: the animation that plays while it is shown.
struct Act {
    std::string label;
    int frames = 1;
    std::vector<engine::Layer> extra = {};  ///< beside a small drawing of the figure
};

/// A character's clip, as the asset build makes it: a wheel about the origin, and a child `in_mc` with a frame for
/// each label, whose own `in_mc` plays that label's animation.
inline std::shared_ptr<const engine::ClipDef> character(double radius, const std::vector<Act>& acts,
                                                        std::vector<engine::Layer> beside = {}) {
    engine::ClipDef player{.frameCount = int(acts.size())};
    for (std::size_t i = 0; i < acts.size(); ++i) {
        const int frame = int(i) + 1;
        std::vector<engine::Layer> layers{area({}, 2 * radius, 3 * radius, 0, -radius / 2)};
        layers.insert(layers.end(), acts[i].extra.begin(), acts[i].extra.end());
        player.layers.push_back(nested("in_mc", timeline(acts[i].frames, std::move(layers)), frame, frame));
        player.labels.push_back({acts[i].label, frame});
        player.stops.push_back(frame);
    }
    beside.insert(beside.begin(), circle(radius));
    beside.push_back({.name = "in_mc", .content = std::make_shared<const engine::ClipDef>(std::move(player))});
    return std::make_shared<const engine::ClipDef>(engine::ClipDef{.layers = std::move(beside)});
}

}  // namespace support

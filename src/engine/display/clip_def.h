#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/drawing.h"
#include "engine/display/text_format.h"
#include "engine/time/easing.h"

namespace engine {

struct ClipDef;

/// One number of a layer over time. It holds its first value before the first key and its last after the last.
struct Track {
    struct Key {
        float frame = 1;
        float value = 0;
        Easing easing = Easing::linear;  ///< of the way from the previous key to this one
    };

    std::vector<Key> keys;  ///< in frame order

    /// `otherwise` when the track has no keys.
    double at(int frame, double otherwise) const;
};

/// The frames from `first` to `last`, both included.
struct FrameSpan {
    int first = 1;
    int last = 1;
};

/// One child of a clip's timeline: what it is, on which frames it exists and how it moves.
struct Layer {
    enum Channel { X, Y, SCALE_X, SCALE_Y, ROTATION, SKEW, ALPHA, TINT, CHANNEL_COUNT };

    /// Another clip of the library, by class name.
    struct Symbol {
        std::string className;
    };

    /// A drawing, a clip of the library, a clip written in place, or a text field.
    using Content = std::variant<std::shared_ptr<const Drawing>, Symbol, std::shared_ptr<const ClipDef>, TextDef>;

    std::string name;  ///< empty for a child that code does not ask for; such a child passes clicks to its parent
    Content content;
    std::vector<FrameSpan> spans;  ///< empty: on every frame. The child is made afresh whenever it comes back.
    std::array<Track, CHANNEL_COUNT> tracks;  ///< pixels, factors and degrees; TINT is the share of `tint`
    Point pivot;                              ///< the point of the content that scaling and rotation leave in place
    Colour tint;
    std::vector<Filter> filters;
    int startFrame = 1;       ///< of a nested clip
    bool stopped = false;     ///< a nested clip stays on its start frame
    bool synced = false;      ///< a nested clip shows its parent's frame number instead of playing by itself
    bool hidden = false;      ///< starts invisible
    bool isMask = false;      ///< not drawn: the clip shows only inside this layer's shape
    bool decorative = false;  ///< left out of bounds and hit tests (glows, shadows, speed lines)
};

/// A library symbol: the timeline from which clips are made. Frames count from 1.
struct ClipDef {
    struct Label {
        std::string name;
        int frame = 1;
    };
    struct SoundCue {
        std::string request;
        int frame = 1;
    };

    std::string className;  ///< empty for most clips that are written in place
    bool isButton = false;  ///< its frames are labelled "up", "over", "down" and, optionally, "hit"
    int frameCount = 1;
    std::vector<Layer> layers;     ///< back to front
    std::vector<Label> labels;     ///< in frame order
    std::vector<int> stops;        ///< frames on which the clip stops by itself
    std::vector<SoundCue> sounds;  ///< played when the clip reaches their frame by playing
};

}  // namespace engine

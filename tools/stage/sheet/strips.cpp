#include "stage/sheet/strips.h"

#include "engine/assets/clip_source.h"
#include "engine/display/movie_clip.h"
#include "engine/display/render/item.h"
#include "engine/display/shape.h"
#include "engine/display/simple_button.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"

namespace stage {

using namespace engine;

namespace {

// How many moments a strip shows: beside other strips, alone, and of frames that were asked for.
constexpr int MOMENTS_AMONG_MANY = 6;
constexpr int MOMENTS_ALONE = 12;
constexpr int MOMENTS_OF_RANGE = 24;
constexpr int MOMENTS_OF_SCENERY = 4;

constexpr Rect FIELD{0, 0, 650, 500};
constexpr double MARGIN = 5;
constexpr Colour AREA_OUTLINE = Colour::rgb(0xFF5A1F);

/// The frames from one label to the next.
struct Stretch {
    std::string className;
    std::string label;
    FrameSpan frames;
};

bool fillsField(const Rect& painted) {
    const Rect shared = painted.intersection(FIELD);
    return shared.width > 0.95 * FIELD.width && shared.height > 0.8 * FIELD.height;
}

bool isButton(MovieClip& clip) {
    return dynamic_cast<SimpleButton*>(&clip);
}

/// The clip itself or, when it is only a holder of one frame, the one child that has the labels.
MovieClip* timelineOf(MovieClip& clip) {
    std::vector<MovieClip*> labelled;
    for (DisplayObject* child : clip.children())
        if (MovieClip* inner = child->asClip(); inner && inner->labels().size() > 1 && !isButton(*inner))
            labelled.push_back(inner);
    const bool isHolder = clip.totalFrames() == 1 && labelled.size() == 1 && !fillsField(clip.getBounds(&clip));
    return isHolder ? labelled.front() : &clip;
}

std::vector<Stretch> stretchesOf(const std::string& className, const SheetOptions& options) {
    const Ref<MovieClip> whole = makeClip(className);
    const MovieClip* clip = timelineOf(*whole);
    const int total = clip->totalFrames();
    if (options.frames && options.label.empty()) {
        if (options.frames->first > total)
            throw std::runtime_error(className + " has only " + std::to_string(total) + " frames");
        return {{className, "", {options.frames->first, std::min(options.frames->last, total)}}};
    }

    std::vector<Stretch> stretches;
    if (clip->labels().empty() || clip->labels().front().frame > 1) stretches.push_back({className, "", {1, total}});
    for (const ClipDef::Label& label : clip->labels()) {
        if (!stretches.empty()) stretches.back().frames.last = std::max(label.frame - 1, stretches.back().frames.first);
        stretches.push_back({className, label.name, {label.frame, total}});
    }
    if (isButton(*whole) && !options.shapes)
        std::erase_if(stretches, [](Stretch& each) { return each.label == "hit"; });
    if (!options.label.empty()) std::erase_if(stretches, [&](Stretch& each) { return each.label != options.label; });
    if (stretches.empty()) throw std::runtime_error(className + " has no label " + options.label);
    return stretches;
}

/// Of what plays by itself inside a clip; a state's own timeline outranks any longer one.
int innerLength(Container& clip) {
    if (const MovieClip* state = clip.clip("in_mc"); state && state->totalFrames() > 1) return state->totalFrames();
    int longest = 1;
    for (DisplayObject* child : clip.children())
        if (MovieClip* inner = child->asClip())
            longest = std::max({longest, inner->isPlaying() ? inner->totalFrames() : 1, innerLength(*inner)});
    return longest;
}

/// Hides the shapes of bodies. `overlay` gets them, and outlines of the transparent areas, to be drawn above the art.
void takeShapes(Container& clip, std::vector<std::pair<Ref<DisplayObject>, Matrix>>& overlay) {
    for (DisplayObject* child : clip.children()) {
        if (MovieClip* inner = child->asClip()) {
            const std::string& name = inner->className();
            if (name == "physRect" || name == "physCircle" || name == "physPolygon") {
                inner->visible = false;
                overlay.emplace_back(inner, inner->globalMatrix());
            } else {
                takeShapes(*inner, overlay);
            }
        } else if (auto* shape = dynamic_cast<Shape*>(child); shape && shape->drawing() && !shape->isMask()) {
            const std::vector<Figure>& figures = shape->drawing()->figures();
            if (figures.size() != 1 || !figures[0].fill || figures[0].fill->colour.alpha > 0 || figures[0].stroke)
                continue;
            const Ref<Shape> outline = make<Shape>();
            outline->stroke(figures[0].path, AREA_OUTLINE, 0.5);
            overlay.emplace_back(outline, shape->globalMatrix());
        }
    }
}

Rect joined(const Rect& a, const Rect& b) {
    return a.empty() ? b : b.empty() ? a : a.united(b);
}

/// All that an item paints, which unlike a clip's bounds takes in what is decorative and leaves out what is hidden.
Rect paintedBy(const Item& item) {
    if (item.drawing) return item.transform.apply(item.drawing->reach());
    Rect painted, window;
    for (const Item& part : item.mask) window = joined(window, paintedBy(part));
    if (item.text)
        return item.transform.apply(Rect{0, -item.text->font.size, item.text->width, 1.3 * item.text->font.size});
    for (const Item& child : item.children) painted = joined(painted, paintedBy(child));
    if (!item.mask.empty()) painted = painted.intersection(window);
    for (const Filter& filter : item.filters) {
        const double spread = filter.blurX * filter.quality / 2 + filter.distance;
        if (!painted.empty()) painted = painted.inflated(spread, spread);
    }
    return painted;
}

/// At most `count` frames, evenly spaced from the first to the last.
std::set<int> spread(FrameSpan span, int count) {
    std::set<int> frames;
    for (int i = 0; i < count; ++i) frames.insert(span.first + (span.last - span.first) * i / std::max(count - 1, 1));
    return frames;
}

class Camera {
public:
    Camera(const Stretch& stretch, const SheetOptions& options, bool alone)
        : stretch_(stretch),
          options_(options),
          alone_(alone),
          whole_(makeClip(stretch.className)),
          clip_(timelineOf(*whole_)) {
        runtime().stage().addChild(whole_);
        clip_->gotoAndStop(stretch.frames.first);
    }
    ~Camera() { whole_->removeFromParent(); }

    Strip film() {
        const auto [first, last] = stretch_.frames;
        if (first == last)
            filmTimeline(innerLength(*clip_), false);
        else if (holdsStills())
            filmStills();
        else
            filmTimeline(last - first + 1, true);
        strip_.window = fillsField(painted_) ? FIELD : painted_.inflated(MARGIN, MARGIN);
        return strip_;
    }

private:
    /// Whether the frames are separate pictures, such as a background for each level, and not one motion.
    bool holdsStills() const {
        const auto def = runtime().services.clips->find(stretch_.className);
        const auto moves = [](const Layer& layer) {
            return std::any_of(layer.tracks.begin(), layer.tracks.end(),
                               [](auto& track) { return track.keys.size() > 1; });
        };
        return def->stops.size() > 1 && std::none_of(def->layers.begin(), def->layers.end(), moves) &&
               std::all_of(def->layers.begin(), def->layers.end(), [](const Layer& layer) {
                   return layer.spans.empty() || layer.spans[0].first == layer.spans[0].last;
               });
    }

    /// Frames that hold nothing are left out.
    void filmStills() {
        for (int frame = stretch_.frames.first; frame <= stretch_.frames.last; ++frame) {
            clip_->gotoAndStop(frame);
            if (!shoot(frame)) strip_.cells.pop_back();
        }
    }

    /// Lets the clip's own timeline run for `length` frames or, with the clip held, those inside it.
    void filmTimeline(int length, bool own) {
        FrameSpan span{1, length};
        if (options_.frames && !options_.label.empty())
            span = {std::min(options_.frames->first, length), std::min(options_.frames->last, length)};
        const std::set<int> wanted = spread(span, momentCount(own));
        const int before = own ? stretch_.frames.first - 1 : 0;
        if (own) windTo(stretch_.frames.first);
        for (int step = 1; step <= span.last; ++step) {
            if (own) clip_->gotoAndStop(before + step);
            if (wanted.contains(step)) shoot(before + step);
            runtime().advanceFrame();
        }
    }

    /// Goes through the frames before, so that what plays inside is as far on as it would be.
    void windTo(int frame) {
        for (int earlier = 1; earlier < frame; ++earlier) {
            clip_->gotoAndStop(earlier);
            runtime().advanceFrame();
        }
    }

    int momentCount(bool own) const {
        if (!own && fillsField(clip_->getBounds(clip_))) return options_.columns.value_or(MOMENTS_OF_SCENERY);
        if (options_.frames) return MOMENTS_OF_RANGE;
        return alone_ ? MOMENTS_ALONE : options_.columns.value_or(MOMENTS_AMONG_MANY);
    }

    /// Adds a cell; false when there is nothing to see in it.
    bool shoot(int number) {
        std::vector<std::pair<Ref<DisplayObject>, Matrix>> shapes;
        takeShapes(*whole_, shapes);
        const Point origin = Strip::ORIGIN;
        const auto picture = std::make_shared<BitmapData>(2 * origin.x, 2 * origin.y);
        picture->draw(*whole_, Matrix::translation(origin.x, origin.y));
        if (options_.shapes)
            for (const auto& [shape, place] : shapes)
                picture->draw(*shape, Matrix::translation(origin.x, origin.y) * place);
        strip_.cells.push_back({std::to_string(number), picture});
        const Rect painted = paintedBy(picture->picture());
        painted_ = joined(painted_, Matrix::translation(-origin.x, -origin.y).apply(painted));
        return !painted.empty();
    }

    const Stretch& stretch_;
    const SheetOptions& options_;
    bool alone_;
    Ref<MovieClip> whole_;
    Ref<MovieClip> clip_;  // whose frames are shown
    Strip strip_;
    Rect painted_;
};

}  // namespace

std::vector<Strip> filmStrips(const SheetOptions& options) {
    std::vector<Stretch> stretches;
    for (const std::string& className : options.clips)
        for (const Stretch& stretch : stretchesOf(className, options)) stretches.push_back(stretch);

    std::vector<Strip> strips;
    for (const Stretch& stretch : stretches) {
        Strip strip = Camera(stretch, options, stretches.size() == 1).film();
        const bool needsClass = stretch.label.empty() || options.clips.size() > 1;
        strip.title = (needsClass ? stretch.className + " " : "") + stretch.label;
        if (!strip.cells.empty()) strips.push_back(std::move(strip));
    }
    return strips;
}

}  // namespace stage

/*
 * Plays timelines: each arrival on a frame makes, removes and poses children as the definition's
 * layers say, and only afterwards are the frame's sounds and script run. arrive does the first
 * half and sets arriving_; finishArrival clears it and does the second, so scripts find the
 * frame's children in place. goTo does both halves within one call, while construction and
 * advanceFrame leave the second half for later. One slot per layer remembers what the timeline put
 * there, so that it leaves alone what code has moved or removed.
 */
#include "engine/display/movie_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/clip_source.h"
#include "engine/display/shape.h"
#include "engine/display/simple_button.h"
#include "engine/display/text_field.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Stands in for a missing definition, so def_ is never null and needs no checks elsewhere.
const std::shared_ptr<const ClipDef>& emptyDef() {
    static const auto def = std::make_shared<const ClipDef>();
    return def;
}

Ref<MovieClip> instantiate(const std::shared_ptr<const ClipDef>& def) {
    if (def->isButton) return make<SimpleButton>(def);
    return make<MovieClip>(def);
}

// std::visit picks the overload for a layer's content. A new kind of content needs an overload
// here, or addLayer won't compile.
struct ContentMaker {
    using Made = Ref<DisplayObject>;

    Made operator()(const std::shared_ptr<const Drawing>& drawing) const { return make<Shape>(drawing); }
    Made operator()(const Layer::Symbol& symbol) const {
        // Each world adds its own frames to a clip that all share, as pieces named "host@frame.layer", and the site
        // of one part holds only its own world's: another world's piece is drawn as nothing there.
        if (symbol.className.find('@') != std::string::npos && !hasClip(symbol.className))
            return make<MovieClip>(nullptr);
        return makeClip(symbol.className);
    }
    Made operator()(const std::shared_ptr<const ClipDef>& def) const { return instantiate(def); }
    Made operator()(const TextDef& def) const { return make<TextField>(def); }
};

bool existsOn(const Layer& layer, int frame) {
    // A layer without spans is there on every frame; a span includes both its first and its last
    // frame.
    return layer.spans.empty() || std::any_of(layer.spans.begin(), layer.spans.end(), [frame](FrameSpan span) {
               return frame >= span.first && frame <= span.last;
           });
}

// A layer with at most one key in each track looks the same on every frame, so the pose given by
// addLayer is enough.
bool moves(const Layer& layer) {
    return std::any_of(layer.tracks.begin(), layer.tracks.end(), [](const Track& t) { return t.keys.size() > 1; });
}

}  // namespace

Ref<MovieClip> makeClip(std::string_view className) {
    const std::shared_ptr<const ClipDef> def = runtime().services.clips->find(className);
    if (!def) throw std::runtime_error("no clip named \"" + std::string(className) + "\"");
    return instantiate(def);
}

bool hasClip(std::string_view className) {
    return runtime().services.clips->find(className) != nullptr;
}

MovieClip::MovieClip(std::shared_ptr<const ClipDef> def)
    : def_(def ? std::move(def) : emptyDef()), slots_(def_->layers.size()) {
    // The first frame's children exist once the constructor is done, but its sounds and script
    // wait, so code can still set a script for frame 1 and have it run.
    arrive(1);
}

std::optional<int> MovieClip::labelFrame(std::string_view label) const {
    for (const ClipDef::Label& candidate : def_->labels) {
        if (candidate.name == label) return candidate.frame;
    }
    return std::nullopt;
}

std::string_view MovieClip::currentLabel() const {
    std::string_view current;
    for (const ClipDef::Label& label : def_->labels) {
        // Later entries win, so this relies on labels sorted by frame: with labels on frames 1 and
        // 10, frame 12 gives the second.
        if (label.frame <= frame_) current = label.name;
    }
    return current;
}

void MovieClip::setFrameScript(int frame, const Owner& owner, std::function<void()> script) {
    // Replaces an earlier script of that frame. For the frame already shown, it runs now only if
    // the arrival is still unfinished, otherwise at the next arrival.
    scripts_[frame] = {owner.life(), std::move(script)};
}

void MovieClip::collectMoving(Container& root, std::vector<MovieClip*>& clips) {
    for (Container* inner : root.innerContainers()) {
        MovieClip* clip = inner->asClip();
        // A stopped clip or one of a single frame is still collected while its arrival is
        // unfinished, or its first script would not run. Outer clips come before those inside
        // them.
        if (clip && (clip->arriving_ || (clip->playing_ && clip->totalFrames() > 1))) clips.push_back(clip);
        collectMoving(*inner, clips);
    }
}

void MovieClip::advanceFrame() {
    finishArrival();  // of a clip that was made since the last frame
    // Tested after finishArrival, whose script may have stopped the clip or sent it elsewhere. The
    // last frame wraps: 10 % 10 + 1 = 1. The new frame's sounds and script wait for the next
    // finishArrival.
    if (playing_ && totalFrames() > 1) arrive(frame_ % totalFrames() + 1);
}

void MovieClip::goTo(int frame, bool playing) {
    playing_ = playing;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    arrive(frame);
    playing_ = playing;  // an order to play outranks a stop on the frame that it names
    // Being sent to a frame to stop there skips the sound cues, but the script runs either way.
    finishArrival(playing);
}

bool MovieClip::goTo(std::string_view label, bool playing) {
    const std::optional<int> frame = labelFrame(label);
    if (frame) goTo(*frame, playing);
    return frame.has_value();
}

void MovieClip::arrive(int frame) {
    frame_ = frame;
    arriving_ = true;
    // Remembers that the clip was still playing when it got here, so that the sounds of a frame
    // with a stop are heard although playing_ is now false.
    stoppedByTimeline_ = playing_ && std::find(def_->stops.begin(), def_->stops.end(), frame) != def_->stops.end();
    if (stoppedByTimeline_) playing_ = false;

    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Layer& layer = def_->layers[i];
        Slot& slot = slots_[i];
        if (!existsOn(layer, frame_)) {
            // The slot is emptied before the child is removed, and the next span of the layer will
            // make a new child.
            if (slot.present) removeChild(std::exchange(slot, {}).child);
            continue;
        }
        // A slot stays present even when code has taken its child away, so the child is not made
        // again until the layer has left and returned.
        if (!slot.present) addLayer(i);
        DisplayObject* child = slot.child;
        // A child that is gone or has another parent is no longer the timeline's to pose.
        if (!child || child->parent_ != this) continue;
        if (!child->posedByCode_ && moves(layer)) pose(layer, *child);
        if (MovieClip* inner = layer.synced ? child->asClip() : nullptr) {
            // A synced clip follows its parent's frame and loops over its own length: on frame 12,
            // an inner clip of 5 frames shows (12 - 1) % 5 + 1 = 2.
            const int innerFrame = (frame_ - 1) % inner->totalFrames() + 1;
            if (innerFrame != inner->frame_) inner->arrive(innerFrame);
        }
    }
}

void MovieClip::addLayer(std::size_t index) {
    const Layer& layer = def_->layers[index];
    const Ref<DisplayObject> child = std::visit(ContentMaker{}, layer.content);
    slots_[index] = {child.get(), true};
    child->name = layer.name;
    child->visible = !layer.hidden;
    child->decorative = layer.decorative;
    child->filters = layer.filters;
    // The only pose a layer without movement gets, so it can't be left to arrive.
    pose(layer, *child);

    if (MovieClip* inner = child->asClip()) {
        // Unnamed clips are not mouse targets themselves; buttons keep their own setting.
        if (!inner->def_->isButton) inner->mouseEnabled = !layer.name.empty();
        // A synced clip is moved by its parent's arrivals alone, so it must not advance by itself
        // as well.
        if (layer.stopped || layer.synced) inner->stop();
        if (layer.startFrame != 1) inner->arrive(std::clamp(layer.startFrame, 1, inner->totalFrames()));
    }
    if (layer.isMask) setMask(child);

    int depth = 0;
    // Looks down for the nearest lower layer whose child gives a place, and goes just above it; a
    // depth of 0 keeps the search going. With lower layers at indices 0 and 1 the new child gets
    // 2, which pushes up children that code added on top.
    for (std::size_t below = index; below-- > 0 && depth == 0;) {
        if (slots_[below].present) depth = childIndex(slots_[below].child) + 1;
    }
    addChildAt(child, depth);
}

void MovieClip::pose(const Layer& layer, DisplayObject& child) const {
    const auto value = [&](Layer::Channel channel, double otherwise) {
        return layer.tracks[channel].at(frame_, otherwise);
    };
    child.setPose({value(Layer::X, 0), value(Layer::Y, 0), value(Layer::SCALE_X, 1), value(Layer::SCALE_Y, 1),
                   value(Layer::ROTATION, 0), value(Layer::SKEW, 0), value(Layer::ALPHA, 1), layer.pivot});
    // Without tint keys the child's colour transform is left untouched.
    if (!layer.tracks[Layer::TINT].keys.empty())
        child.colourTransform = ColourTransform::tint(layer.tint, float(value(Layer::TINT, 0)));
}

void MovieClip::finishArrival(bool audible) {
    // Clearing the flag first makes each arrival finish once, even if the script sends the clip to
    // another frame from inside this call.
    if (!std::exchange(arriving_, false)) return;
    if (audible) playCues();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        DisplayObject* child = def_->layers[i].synced ? slots_[i].child.get() : nullptr;
        // Synced clips are stopped and would count as silent by themselves, so they take `audible`
        // from the parent. Their scripts run before the parent's.
        if (child && child->asClip()) child->asClip()->finishArrival(audible);
    }
    const auto script = scripts_.find(frame_);
    if (script == scripts_.end() || script->second.life.expired()) return;
    const std::function<void()> run = script->second.run;  // it may clear itself
    run();
}

void MovieClip::playCues() {
    for (const ClipDef::SoundCue& cue : def_->sounds) {
        // A cue met off the stage or without a sound handler is dropped, not kept for later.
        if (cue.frame != frame_ || !stage_ || !runtime().onClipSound) continue;
        for (DisplayObject* outer = this; outer; outer = outer->parent_) {
            // A mute on this clip or on any clip around it silences the whole timeline, so the
            // remaining cues need no look.
            if (outer->asClip() && outer->asClip()->soundsMuted) return;
        }
        runtime().onClipSound(cue.request, *this);
    }
}

}  // namespace engine

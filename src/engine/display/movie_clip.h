#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/clip_def.h"
#include "engine/display/container.h"

namespace engine {

/// A container whose children come, move and go with a timeline. Frames count from 1. It plays and loops by itself
/// while it is on the stage. Children that code adds stay above the timeline's.
class MovieClip : public Container {
public:
    /// Without a definition: an empty clip of one frame.
    explicit MovieClip(std::shared_ptr<const ClipDef> def = nullptr);

    const std::string& className() const { return def_->className; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->frameCount; }
    bool isPlaying() const { return playing_; }

    const std::vector<ClipDef::Label>& labels() const { return def_->labels; }
    std::optional<int> labelFrame(std::string_view label) const;

    /// The last label at or before the current frame; empty when there is none.
    std::string_view currentLabel() const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }

    /// The frame is clamped to the timeline. On arriving from another frame, children that were not there are made
    /// afresh and the frame's script runs inside this call; a clip sent to the frame it shows keeps all as it is.
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(int frame) { goTo(frame, false); }

    /// False, with nothing changed, when the clip has no such label.
    bool gotoAndPlay(std::string_view label) { return goTo(label, true); }
    bool gotoAndStop(std::string_view label) { return goTo(label, false); }

    /// The script runs each time the clip arrives on the frame. A frame has one; it dies with its owner.
    void setFrameScript(int frame, const Owner& owner, std::function<void()> script);
    void clearFrameScript(int frame) { scripts_.erase(frame); }

    MovieClip* asClip() override { return this; }

    bool soundsMuted = false;  ///< silences the sound cues of this timeline and of those inside it

private:
    friend class Runtime;

    struct Script {
        Life life;
        std::function<void()> run;
    };
    struct Slot {
        Watch<DisplayObject> child;  // code may have moved or removed it
        bool present = false;
    };

    static void collectMoving(Container& root, std::vector<MovieClip*>& clips);
    void advanceFrame();
    void finishArrival(bool audible);
    void finishArrival() { finishArrival(playing_ || stoppedByTimeline_); }

    void goTo(int frame, bool playing);
    bool goTo(std::string_view label, bool playing);
    void arrive(int frame);
    void addLayer(std::size_t index);
    void pose(const Layer& layer, DisplayObject& child) const;
    void playCues();

    std::shared_ptr<const ClipDef> def_;
    std::vector<Slot> slots_;  // one for each layer
    std::map<int, Script> scripts_;
    int frame_ = 0;
    bool playing_ = true;
    bool stoppedByTimeline_ = false;
    bool arriving_ = false;  // the frame's script and cues have yet to run
};

/// Makes a clip (or a `SimpleButton`) of the library. Throws std::runtime_error when there is none of that name.
Ref<MovieClip> makeClip(std::string_view className);

bool hasClip(std::string_view className);

}  // namespace engine

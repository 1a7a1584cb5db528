#pragma once

#include <map>
#include <string>

#include "game/frame/base.h"

namespace kibbo {

/// Makes the three hero figures of a clip greet when they are clicked. The clip has a frame for each part, and on it
/// the figures `kibbo1` to `kibbo3`, each with the label "hello". Their idling carries on from screen to screen.
class VividiClickable : public Container {
public:
    /// Its text is the tag of the hero.
    static constexpr EventType<TextEvent> CLICK_EVENT{"ClickInterfaceKibbo"};

    /// Without a clip it makes the library's own, as its child.
    explicit VividiClickable(int partNo, MovieClip* clip = nullptr);

    /// The kind that the loading screen and the menu of a part use.
    static Ref<VividiClickable> forPart(int partNo, MovieClip* clip);

    /// Remembers where the figures are and lets go of them. Runs by itself when the clip leaves the stage.
    void onRemoved();

    void showHello(const std::string& figure) { showFrame(figure, "hello"); }

    /// Plays a figure, and its companion `figure` + "_" if it has one, from a label or a frame number.
    template <class Frame>
    void showFrame(const std::string& figure, Frame frame) {
        for (MovieClip* clip : {vividi_in->clip(figure), vividi_in->clip(figure + "_")}) {
            if (!clip) continue;
            clip->gotoAndPlay(1);
            clip->gotoAndPlay(frame);
        }
    }

    const Ref<MovieClip> vividi_in;
    bool showHelloOnClick = true;

protected:
    virtual void onFigureClick(const std::string& figure);

private:
    void listenToFigures(bool on);

    /// By the class of the clip, then by figure.
    static inline PerRun<std::map<std::string, std::map<std::string, int>>> prevFrames;
};

/// In part 5 the big and the slim hero play a scene together when either is clicked.
class VividiClickableLirrow : public VividiClickable {
public:
    explicit VividiClickableLirrow(int partNo, MovieClip* clip = nullptr);

protected:
    void onFigureClick(const std::string& figure) override;
};

}  // namespace kibbo

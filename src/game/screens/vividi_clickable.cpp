/*
 * Makes the hero figures of a clip clickable and carries their idling from one screen to the next.
 * The constructor resumes the figures from prevFrames, and onRemoved writes their frames back
 * under the class of the clip. A click plays a greeting or, in part 5, a joint scene, and is also
 * sent on as CLICK_EVENT with the hero's tag.
 */
#include "game/screens/vividi_clickable.h"

#include "game/app/preloader.h"

namespace kibbo {
namespace {

const std::map<std::string, std::string> HERO_OF_FIGURE{
    {"kibbo1", "kibboBig"}, {"kibbo2", "vividIlim"}, {"kibbo3", "kibboMini"}};

/// A figure resumes this many frames before the one on which it was left.
constexpr int REWIND_FRAMES = 12;

/// Where part 5's joint scenes begin.
constexpr int SLIM_SCENE_FRAME = 240;
constexpr int BIG_SCENE_FRAME = 425;

Ref<MovieClip> libraryFigures() {
    return makeClip(Preloader::isWebLayout() ? "vividi_clickable" : "vividi_clickable_m");
}

}  // namespace

VividiClickable::VividiClickable(int partNo, MovieClip* clip) : vividi_in(clip ? clip : addChild(libraryFigures())) {
    // The figures are looked up on the part's frame, so this has to come first.
    vividi_in->gotoAndStop(partNo);
    for (const auto& [name, tag] : HERO_OF_FIGURE) {
        vividi_in->clip(name)->setButtonMode(true);
        // Makes the figure itself the object of the click, whose name onFigureClick looks up.
        vividi_in->clip(name)->mouseChildren = false;
    }
    // A figure left on frame 100 resumes at 88; one left on frame 5 would get -7 and starts at 1.
    // For a clip class not seen before the map is empty and nothing is moved.
    for (const auto& [name, frame] : (*prevFrames)[vividi_in->className()])
        showFrame(name, std::max(1, frame - REWIND_FRAMES));
    listenToFigures(true);
}

Ref<VividiClickable> VividiClickable::forPart(int partNo, MovieClip* clip) {
    if (partNo == 5) return make<VividiClickableLirrow>(partNo, clip);
    return make<VividiClickable>(partNo, clip);
}

void VividiClickable::listenToFigures(bool on) {
    const auto onClick = [this](const MouseEvent& event) { onFigureClick(event.object->name); };
    for (const auto& [name, tag] : HERO_OF_FIGURE) vividi_in->clip(name)->listen(CLICK, this, onClick, on);
    vividi_in->listen(REMOVED_FROM_STAGE, this, &VividiClickable::onRemoved, on);
}

void VividiClickable::onRemoved() {
    listenToFigures(false);
    for (const auto& [name, tag] : HERO_OF_FIGURE)
        (*prevFrames)[vividi_in->className()][name] = vividi_in->clip(name)->currentFrame();
}

void VividiClickable::onFigureClick(const std::string& figure) {
    if (showHelloOnClick) showHello(figure);
    dispatchEvent(CLICK_EVENT, TextEvent(HERO_OF_FIGURE.at(figure)));
}

VividiClickableLirrow::VividiClickableLirrow(int partNo, MovieClip* clip) : VividiClickable(partNo, clip) {
    showHelloOnClick = false;
}

void VividiClickableLirrow::onFigureClick(const std::string& figure) {
    VividiClickable::onFigureClick(figure);
    if (figure == "kibbo3") return showHello(figure);
    // Both figures go to the same frame, which keeps the scene in step: 240 after a click on
    // kibbo2, 425 after one on kibbo1.
    for (const char* player : {"kibbo1", "kibbo2"})
        showFrame(player, figure == "kibbo2" ? SLIM_SCENE_FRAME : BIG_SCENE_FRAME);
}

}  // namespace kibbo

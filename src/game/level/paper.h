#pragma once

#include <functional>
#include <optional>

#include "game/frame/base.h"

namespace kibbo {

class PhysicsWorld;

/// The sheet that fades a level in and out and dims it in a pause. While it shows, it keeps presses off the level.
class Paper : public Owner {
public:
    /// The function is called at the end of every fade; true means that it has taken the level away.
    Paper(PhysicsWorld& world, std::function<bool()> onFadeEnd) : world_(world), onFadeEnd_(std::move(onFadeEnd)) {}

    /// Fades the level in (`show`) or out.
    void appear(bool show, std::optional<double> timeMs = {});

    /// Stops any fade and puts the sheet on top of the container's children.
    void prepare(Container& place);

    /// Does nothing while there is no sheet.
    void dim(bool on, double alpha);

private:
    bool isShowAlphaPaper() const;
    void endFade();

    PhysicsWorld& world_;
    std::function<bool()> onFadeEnd_;
    Ref<MovieClip> paper_mc;
};

}  // namespace kibbo

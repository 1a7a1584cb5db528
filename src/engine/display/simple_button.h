#pragma once

#include "engine/display/movie_clip.h"

namespace engine {

/// A library button: it shows its frame "up", "over" or "down" by itself and takes the pointer as one piece, over the
/// shape of its frame "hit" (without one: of "up").
class SimpleButton : public MovieClip {
public:
    explicit SimpleButton(const std::shared_ptr<const ClipDef>& def);

protected:
    Pick pickContent(Point local) override;
    void onRemovedFromStage() override { show("up"); }

private:
    void show(std::string_view state);

    Ref<MovieClip> hitState_;
};

}  // namespace engine

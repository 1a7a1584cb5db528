#pragma once

#include <functional>

#include "game/frame/base.h"

namespace kibbo {

/// The maker's animated logo, over the whole stage. It removes itself when it has played.
class TarvikSplash : public Base {
public:
    struct Options {
        bool clickable = true;  ///< a click opens the maker's site
        std::function<void()> onEnd;
        Ref<DisplayObject> backdrop;  ///< goes below the splash's own
        double backdropAlpha = 0.7;
        double timeShowLogo = 0;  ///< seconds for which the last frame is held
    };

    /// The parent is on the stage.
    static TarvikSplash* show(Container& parent, Options options) {
        return parent.addChild(make<TarvikSplash>(std::move(options)));
    }

    explicit TarvikSplash(Options options);

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void fitToStage();
    void onLogoEnd();
    void finish();

    Options options_;
    MovieClip* splash_mc;
    Ref<MovieClip> logo_mc;
    double fps_ = 0;
};

}  // namespace kibbo

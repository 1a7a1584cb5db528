#pragma once

#include <functional>

#include "game/frame/base.h"

namespace kibbo {

class VividiClickable;
struct SiteBranding;

/// What the player sees while the game loads: the progress bar, the heroes and the sponsor's logo; then the Play button
/// or the sponsor's intro.
class LoadingScreen : public Base {
public:
    /// A sponsor's logo or intro sends this to have the game go on. A logo does so when its `play_btn` is clicked.
    static constexpr EventType<> PLAY_REQUEST{"playRequest"};

    /// `onFinished` is called when there is no more to show.
    explicit LoadingScreen(std::function<void()> onFinished);

    void showProgress(double percent);
    void hideProgress();
    void showPlayBtn();
    void showBrandIntro();

private:
    void addFigures();
    void hideFigures();
    void addSponsorSplash();
    void minimizeLogo(bool small);
    void glowSponsor(bool on);
    void addBrandLogo();
    double playBtnShift() const;
    void onClickSponsor(const MouseEvent& event);
    void onPlaybtn();
    void playSponsorSplash();
    void afterBrandIntro();

    std::function<void()> onFinished_;
    SiteBranding* const branding_;
    const int partNo_;

    MovieClip* load_mc;
    Ref<DisplayObject> perc_txt;
    Ref<MovieClip> progBar_mc;
    Ref<DisplayObject> playKibboGames_mc;
    Ref<VividiClickable> vividi_mc;
    Ref<MovieClip> sponsor_btn;    // the primary sponsor's splash
    Ref<MovieClip> brandLogo_btn;  // a branding record's logo
    Ref<MovieClip> brandIntro;
    Ref<MovieClip> btn_play;
    bool playPressed_ = false;
};

}  // namespace kibbo

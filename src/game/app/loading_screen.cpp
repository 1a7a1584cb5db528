/*
 * Shows the part's loading clip and takes the player from the progress bar to the start of the
 * game. The owner calls showProgress while loading, then hideProgress, then showPlayBtn or
 * showBrandIntro, and hears back through onFinished_. With a branding record the way leads over
 * its logo and intro; without one, the primary sponsor's splash grows and plays instead. Both ways
 * pass through onPlaybtn when the player presses Play.
 */
#include "game/app/loading_screen.h"

#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "game/app/preloader.h"
#include "game/frame/base_game.h"
#include "game/frame/my_func.h"
#include "game/frame/optional_children.h"
#include "game/screens/vividi_clickable.h"

namespace kibbo {
namespace {

constexpr const char* loadingClass = "screen1Loading";  // and the part's number
constexpr const char* sponsor_splash_class = "sponsor_splash3";
constexpr const char* PLAY_BUTTON_CLASS = "button_play2";

constexpr double bottomDY = 30;
constexpr int SPONSOR_SHOWN_FRAME = 66;
constexpr Point SMALL_SPLASH_SHIFT{50, -20};

constexpr Filter SPONSOR_GLOW = Filter::glow(0xFFFFAA, 1, 30, 1.5);
constexpr Filter PLAY_OUTLINE = Filter::glow(0x202146, 1, 4, 1);
constexpr Filter PLAY_HALO = Filter::glow(0xFFFFFF, 1, 55, 1.4);

}  // namespace

// The initializers build on each other: the clip's class name needs partNo_, and the child lookups
// need load_mc. Fields are set in the order the class declares them, so that order has to stay.
LoadingScreen::LoadingScreen(std::function<void()> onFinished)
    : onFinished_(std::move(onFinished)),
      branding_(Preloader::siteBranding()),
      partNo_(Preloader::partNo()),
      load_mc(addChild(makeClip(loadingClass + std::to_string(partNo_)))),
      perc_txt(load_mc->child("perc_txt")),
      progBar_mc(load_mc->clip("progBar_mc")),
      playKibboGames_mc(load_mc->child("playKibboGames_mc")) {
    mouseEnabled = load_mc->mouseEnabled = false;

    DisplayObject* tarvik_btn = load_mc->child("tarvik_btn");
    if (branding_ && branding_->skipCopyright) ignorePointer(tarvik_btn);
    if (Preloader::isSponsor() && Preloader::sponsorIs("tesk")) hide(tarvik_btn);
    addRemEvList(
        tarvik_btn, CLICK, [] { BaseGame::goToLink(Preloader::myLink("createdBy")); }, true);

    DisplayObject* like_btn = load_mc->child("like_btn");
    if (!Preloader::showsLikeButton()) hide(like_btn);
    addRemEvList(
        like_btn, CLICK, [] { BaseGame::goToLink(Preloader::options().settings.socialPage); }, true);

    showProgress(0);
    // In a sponsor build addBrandLogo moves the bar again, by playBtnShift, on top of these 150.
    if (branding_ && partNo_ <= 3) moveDown(progBar_mc, 150);
    if (branding_) hide(playKibboGames_mc);
    // The figures have to exist before the splash can be hovered, since glowSponsor reads
    // vividi_mc without a check.
    addFigures();

    if (!Preloader::isSponsor()) return;
    if (perc_txt) {
        // Set before addBrandLogo, which moves the text on from here; the other way round its
        // shift would be lost.
        perc_txt->setPosition({258, partNo_ <= 2 ? 295.0 : 330.0});
        perc_txt->setScale(1);
    }
    if (branding_) {
        addBrandLogo();
    } else {
        addSponsorSplash();
    }
}

void LoadingScreen::addFigures() {
    // Parts 4 and 5 have figures inside their loading clip and pass them on. Parts 1 to 3 pass
    // null, and the figures are added to the clip below.
    MovieClip* ownFigures = partNo_ >= 4 ? load_mc->clip("vividi_mc") : nullptr;
    vividi_mc = VividiClickable::forPart(partNo_, ownFigures);

    if (partNo_ <= 2) {
        addChildExt(load_mc, vividi_mc, 323, 436);
    } else if (partNo_ == 3) {
        addChildExt(load_mc, vividi_mc, 316, branding_ ? 420 : 340 + bottomDY, 1.2);
        if (!branding_) {
            hide(vividi_mc->vividi_in->child("under_mc"));
            hide(vividi_mc->vividi_in->child("shadow_mc"));
        }
    } else if (branding_) {
        moveDown(ownFigures, 40);
    }
    if (branding_ && !branding_->showLoaderVividi) hideFigures();
}

void LoadingScreen::hideFigures() {
    hide(vividi_mc->vividi_in);
}

void LoadingScreen::addSponsorSplash() {
    const double y = partNo_ == 1 ? 200 : partNo_ == 2 ? 230 : 450 + bottomDY;
    sponsor_btn = addChildExt(load_mc, makeClip(sponsor_splash_class), 116, y);
    sponsor_btn->setButtonMode(true);
    // In part 3 the splash goes from (116, 480) to (166, 460) at three quarters of its size.
    if (partNo_ >= 3) minimizeLogo(true);
    sponsor_btn->gotoAndPlay("static");
    sponsor_btn->listen(CLICK, this, &LoadingScreen::onClickSponsor);
    sponsor_btn->listen(MOUSE_OVER, this, [this] { glowSponsor(true); });
    sponsor_btn->listen(MOUSE_OUT, this, [this] { glowSponsor(false); });
}

// The move is relative to where the splash stands, so calls have to alternate: two in a row with
// the same value would shift it twice.
void LoadingScreen::minimizeLogo(bool small) {
    sponsor_btn->setScale(small ? 0.75 : 1);
    sponsor_btn->setPosition(sponsor_btn->position() + (small ? SMALL_SPLASH_SHIFT : -SMALL_SPLASH_SHIFT));
}

void LoadingScreen::glowSponsor(bool on) {
    // Once Play is pressed, hovering no longer changes the glow.
    if (playPressed_) return;
    for (DisplayObject* object : std::array<DisplayObject*, 3>{sponsor_btn, playKibboGames_mc, vividi_mc->vividi_in}) {
        // Replaces the whole filter list with one glow or with none, so a filter set elsewhere on
        // these objects would be lost.
        if (object) object->filters.assign(on ? 1 : 0, SPONSOR_GLOW);
    }
}

double LoadingScreen::playBtnShift() const {
    // A playBtnDY of 0 switches the shift off, whatever playBtnDY2 holds. With 20 and 40 the
    // result is 40; with 20 alone it is 20.
    return branding_ && branding_->playBtnDY != 0 ? branding_->playBtnDY2.value_or(branding_->playBtnDY) : 0;
}

void LoadingScreen::addBrandLogo() {
    moveDown(perc_txt, playBtnShift());
    moveDown(progBar_mc, playBtnShift());

    const std::string& logoClass = branding_->logoPreMc.empty() ? branding_->logo : branding_->logoPreMc;
    // brandLogo_btn then stays null, which showPlayBtn allows for.
    if (logoClass.empty() || !branding_->loadingLogoFrom.empty()) return;
    brandLogo_btn = addChildExt(load_mc, makeClip(logoClass), branding_->logoPreX,
                                branding_->logoPreY2.value_or(branding_->logoPreY), branding_->logoPreS.value_or(1));
    if (branding_->logoPreClicks) {
        brandLogo_btn->listen(CLICK, this, &LoadingScreen::onClickSponsor);
    } else if (branding_->sponsor != "pelk") {
        brandLogo_btn->mouseEnabled = brandLogo_btn->mouseChildren = false;
    }

    if (!branding_->logoPreInnerPlay) return;
    brandLogo_btn->listen(PLAY_REQUEST, this, &LoadingScreen::onPlaybtn);
    // The click is stopped here, or it would go on to the logo and could open the sponsor's link
    // as well as start the game.
    const auto requestPlay = [this](MouseEvent& event) {
        event.stopPropagation();
        brandLogo_btn->dispatchEvent(PLAY_REQUEST);
    };
    addRemEvList(brandLogo_btn->child("play_btn"), CLICK, requestPlay, true);
}

void LoadingScreen::onClickSponsor(const MouseEvent& event) {
    const BuildOptions& options = Preloader::options();
    if (!branding_) {
        return BaseGame::goToLink(partNo_ >= 3 ? options.portals.remoteBranding->splashLink()
                                               : options.settings.primarySponsorLinks[partNo_ - 1]);
    }
    // Asked for at each click and written into the shared branding record, so later readers of the
    // link get it too.
    if (branding_->sponsor == "orvanegames") branding_->link = Preloader::orvaneGamesServices().moreGamesLink();
    // Only a click on the logo can lead to loadingUrl; a click on the intro takes the general
    // link.
    const bool hasOwnLink = event.object == brandLogo_btn && !branding_->loadingUrl.empty();
    BaseGame::goToLink(hasOwnLink ? branding_->loadingUrl : branding_->link);
}

void LoadingScreen::showProgress(double percent) {
    if (auto* text = dynamic_cast<TextField*>(perc_txt.get())) {
        const std::string number = "   " + MyFunc::numberText(percent);
        text->setText(Preloader::isSponsor() ? number + "%" : "Loading\n" + number);
    }
    hide(perc_txt);
    // With 101 frames, 0% shows frame 1, 50% frame 51 and 100% frame 101. Fractions are cut off,
    // so the last frame waits for the full 100%.
    if (progBar_mc) progBar_mc->gotoAndStop(int((progBar_mc->totalFrames() - 1) * percent / 100) + 1);
}

void LoadingScreen::hideProgress() {
    hide(playKibboGames_mc);
    hide(progBar_mc);
}

void LoadingScreen::showPlayBtn() {
    // The logo brings its own Play button, whose PLAY_REQUEST reaches onPlaybtn, so a second
    // button is not made.
    if (brandLogo_btn && branding_->logoPreInnerPlay) return;
    const bool hasOwnClass = branding_ && !branding_->playBtnClass.empty();
    const double y = (branding_ || partNo_ <= 2 ? 290 : 220) + playBtnShift();
    btn_play = addChildExt(load_mc, makeClip(hasOwnClass ? branding_->playBtnClass : PLAY_BUTTON_CLASS), 240, y);
    if (partNo_ >= 3) btn_play->filters = {PLAY_OUTLINE, PLAY_HALO};
    btn_play->listen(CLICK, this, &LoadingScreen::onPlaybtn);
}

void LoadingScreen::onPlaybtn() {
    // btn_play and the logo's request both end here; the first one counts.
    if (std::exchange(playPressed_, true)) return;
    hideFigures();
    if (btn_play) btn_play->removeFromParent();
    if (branding_) {
        // Put off so that the intro is not built while the click is still being handled.
        funcLater([this] { showBrandIntro(); }, 0.001);
    } else {
        playSponsorSplash();
    }
}

// Needs sponsor_btn, which exists only in a sponsor build without a branding record. The preloader
// offers the Play button in sponsor builds alone.
void LoadingScreen::playSponsorSplash() {
    sponsor_btn->setY(250);
    // Undoes the shrinking and its shift: from (166, 250) the splash moves to (116, 270).
    if (partNo_ >= 3) minimizeLogo(false);
    sponsor_btn->gotoAndPlay(1);
    sponsor_btn->setFrameScript(SPONSOR_SHOWN_FRAME, *this, onFinished_);
    if (partNo_ == 5) vividi_mc->onRemoved();
}

void LoadingScreen::showBrandIntro() {
    // The preloader's automatic start and a press on Play can both lead here, but one intro is
    // enough.
    if (brandIntro) return;
    if (branding_->sponsor == "hollin") return onFinished_();

    brandIntro = branding_->intro.empty() ? make<MovieClip>() : makeClip(branding_->intro);
    if (branding_->hideLogoAtIntro) hide(brandLogo_btn);
    addChildExt(load_mc, brandIntro, branding_->introX, branding_->introY, branding_->introS.value_or(1));
    // The intro's rate holds for the whole stage until Preloader::startup_ puts the default back.
    if (branding_->introFPS.value_or(0) > 0) runtime().stage().setFrameRate(*branding_->introFPS);

    const auto onClick = [this](const MouseEvent& event) {
        // The intro's own Play button is left out, so pressing it does not open the sponsor's
        // link.
        if (event.object != brandIntro->child("play_btn")) onClickSponsor(event);
    };
    brandIntro->listen(CLICK, this, onClick, !branding_->skipIntroClicks);
    brandIntro->listen(PLAY_REQUEST, this, &LoadingScreen::afterBrandIntro);
    brandIntro->setFrameScript(brandIntro->totalFrames(), *this, [this] { afterBrandIntro(); });
    // A single-frame intro has nothing to play through, though afterBrandIntro still waits for a
    // click if it has a play_btn.
    if (brandIntro->totalFrames() == 1) afterBrandIntro();
}

void LoadingScreen::afterBrandIntro() {
    // PLAY_REQUEST can come before the last frame; with the script left in place the end could be
    // handled twice.
    brandIntro->clearFrameScript(brandIntro->totalFrames());
    brandIntro->stop();
    if (DisplayObject* play_btn = brandIntro->child("play_btn")) {
        play_btn->listen(CLICK, this, [this] { onFinished_(); });
    } else {
        onFinished_();
    }
}

}  // namespace kibbo

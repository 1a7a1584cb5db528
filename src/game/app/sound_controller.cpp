/*
 * Links the panel's buttons to the live switches and to the store. The present values are held by
 * the game object and the stage, not by the panel, so the getters read them there and the setters
 * change them and save in one step. A click goes through toggle() to a setter, after which
 * refreshButtons() makes the visible buttons agree. init() applies the saved values but does not
 * touch the buttons.
 */
#include "game/app/sound_controller.h"

#include "engine/host/store.h"
#include "game/app/game.h"
#include "game/app/site_branding.h"

namespace kibbo {
namespace {

using Quality = Stage::Quality;

struct QualityStep {
    Quality quality;
    const char* name;  // in the store
    Quality next;
};

// The single table for saved names and for the order of clicks: high, medium, low, then high
// again.
constexpr QualityStep QUALITIES[] = {
    {Quality::high, "high", Quality::medium},
    {Quality::medium, "medium", Quality::low},
    {Quality::low, "low", Quality::high},
};

// The value must have a row in QUALITIES, as the result of the search is used directly.
const QualityStep& stepOf(Quality quality) {
    return *std::find_if(std::begin(QUALITIES), std::end(QUALITIES),
                         [quality](const QualityStep& step) { return step.quality == quality; });
}

constexpr double WEB_SPACING = 40;
constexpr double PHONE_SPACING = 100;

}  // namespace

SoundController::SoundController(Store& so, Game& game, std::string clickSnd)
    : so_(so), game_(game), clickSnd_(std::move(clickSnd)) {
    const bool web = Game::isWebLayout;
    const auto add = [&](const std::string& clipClass, int column) {
        // The buttons of one switch share a column, since one of them shows at a time. Columns lie
        // at 0, 40 and 80 in the web layout, and at 0 and 100 on a phone.
        return addChildExt(this, makeClip(clipClass), column * (web ? WEB_SPACING : PHONE_SPACING));
    };
    mYes = add(web ? "btnMusic" : "m_br_button_music", 0);
    mNo = add(web ? "btnMusicNo" : "m_br_button_music_no", 0);
    sYes = add(web ? "btnSound" : "m_br_button_sound", 1);
    sNo = add(web ? "btnSoundNo" : "m_br_button_sound_no", 1);
    if (!web) return;
    const std::string variant = Game::siteBranding() && Game::siteBranding()->moreGamesEverywhere ? "2" : "";
    qYes = add("btnQ" + variant, 2);
    qNo = add("btnQNo" + variant, 2);
    qNoNo = add("btnQNoNo" + variant, 2);
}

void SoundController::init() {
    // The first start saves every switch, so a store with the sound in it has been written by this panel.
    const bool saved = so_.has("sound");
    setMusic(!saved || so_.flag("music").value_or(false));
    setSound(!saved || so_.flag("sound").value_or(false));
    Quality quality = Quality::high;
    // A saved name that matches no row leaves the quality high.
    for (const QualityStep& step : QUALITIES) {
        if (saved && so_.text("quality") == step.name) quality = step.quality;
    }
    setQuality(quality);
}

bool SoundController::music() const {
    return game_.is_music;
}

void SoundController::setMusic(bool on) {
    if (on) game_.resumeMusicVolume();
    if (!on) game_.stopMusic(true);
    game_.is_music = on;
    so_.setFlag("music", on);
}

bool SoundController::sound() const {
    return game_.is_sound;
}

void SoundController::setSound(bool on) {
    if (on) game_.resumeSoundsVolume();
    if (!on) game_.stopSounds(true);
    game_.is_sound = on;
    so_.setFlag("sound", on);
}

Quality SoundController::quality() const {
    return runtime().stage().quality;
}

void SoundController::setQuality(Quality quality) {
    // Leaves the store alone too, so a phone never saves a quality.
    if (!Game::isWebLayout) return;
    runtime().stage().quality = quality;
    so_.setText("quality", stepOf(quality).name);
}

void SoundController::setEventListeners(bool on) {
    Base::setEventListeners(on);
    // Brings the buttons up to date with values set while the panel was not listening, including
    // those from init().
    if (on) refreshButtons();
}

void SoundController::onMyBtnClick(DisplayObject* clicked) {
    const bool changed = toggle(clicked);
    refreshButtons();
    // Requested after the toggle, so the new state of the sound switch already holds when the
    // click is to be heard.
    if (changed && !clickSnd_.empty()) game_.playSound(clickSnd_);
    game_.refreshStageFrames();
}

// Whichever button of a stack is clicked, the next value follows from the present one. Returns
// false for a button of no switch, which then makes no click sound.
bool SoundController::toggle(const DisplayObject* button) {
    if (button == sYes || button == sNo) {
        setSound(!sound());
    } else if (button == mYes || button == mNo) {
        setMusic(!music());
    } else if (button == qYes || button == qNo || button == qNoNo) {
        setQuality(stepOf(quality()).next);
    } else {
        return false;
    }
    return true;
}

void SoundController::refreshButtons() {
    sYes->visible = sound();
    sNo->visible = !sound();
    mYes->visible = music();
    mNo->visible = !music();
    // The three quality buttons are made together or not at all, so testing one is enough.
    if (!qYes) return;
    qYes->visible = quality() == Quality::high;
    qNo->visible = quality() == Quality::medium;
    qNoNo->visible = quality() == Quality::low;
}

}  // namespace kibbo

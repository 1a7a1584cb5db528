/*
 * Reads the level map into one flat list of entries and turns presses on the arrows into calls of
 * `turn`, which the derived maps fill in. The list is complete when the constructor ends, so
 * derived classes can build from it once they start listening. Leaving, the play button and the
 * heroes' voices are handled here for both.
 */
#include "game/screens/screen_map.h"

#include "game/app/levels_info.h"
#include "game/app/preloader.h"
#include "game/screens/sponsor_btn.h"
#include "game/screens/vividi_clickable.h"

namespace kibbo {

ScreenMap::ScreenMap() : Screen("mc_mapScreen") {
    // Children can differ from frame to frame, so this comes before the lookup.
    i_mc->gotoAndStop(Game::partNo);
    getMyMcsPropertiesFrom(i_mc,
                           {{"left_btn", left_btn},
                            {"right_btn", right_btn},
                            {"close_btn", close_btn},
                            {"caps_mc", caps_mc},
                            {"play_btn", play_btn}},
                           OtherChildren::accept);
    listEntries();
}

void ScreenMap::listEntries() {
    int page = 0, levels = 0;
    for (const auto& nodes : game().createLevelsMap()) {
        for (const pugi::xml_node node : nodes) {
            const bool comic = isComic(node);
            // An entry without the attribute is not hidden.
            const bool hidden = node.attribute("hideInMenu").value() == std::string_view("1");
            if (!comic && !hidden) ++levels;
            // With `prevLevels` 0, a level, a comic and a level get numbers 1, 2, 3 and level
            // numbers 1, 1, 2.
            entries.push_back({int(entries.size()) + 1, levels - Game::prevLevels, page, comic, hidden,
                               node.attribute("backFrame").as_int(), node.attribute("sound_fon").value()});
        }
        ++page;
    }
}

void ScreenMap::setEventListeners(bool on) {
    Screen::setEventListeners(on);
    addRemEvList(left_btn, MOUSE_DOWN, &ScreenMap::onArrow, on);
    addRemEvList(right_btn, MOUSE_DOWN, &ScreenMap::onArrow, on);
    // The handle is kept so that the same loop can be stopped later.
    if (Game::partNo == 2) torch_ = game().playStopLoop(on, torch_, "torch_loop vol=0.5");
}

void ScreenMap::addHeroes(Point at) {
    addChildExt(i_mc, make<VividiClickable>(Game::partNo), at.x, at.y)
        ->listen(VividiClickable::CLICK_EVENT, this, &ScreenMap::onHeroClick);
}

void ScreenMap::addSponsor() {
    if (Game::isSponsor && !Preloader::isVeska() && !Preloader::isQorta())
        Game::setBigZorvikBtn(SponsorBtn::addInCorner(this));
}

void ScreenMap::onArrow(MouseEvent& event) {
    event.stopPropagation();  // the arrows have a sound of their own, in place of the game's click
    turn(event.object == left_btn ? -1 : 1);
    if (play_btn) play_btn->visible = false;
}

void ScreenMap::onMyBtnClick(DisplayObject* clicked) {
    if (clicked == close_btn) adroidBack();
    if (clicked == play_btn) game().goScreenGame();
}

bool ScreenMap::adroidBack() {
    game().goScreenMenu(false);
    return true;
}

}  // namespace kibbo

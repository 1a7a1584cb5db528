/*
 * Lays the entries out as cards on a `LevelStrip` that it creates when it starts listening. `open`
 * makes the strip first, since the cards are added to it, and jumps to the current entry only
 * after that, because the jump sets which of the cards are visible. Arrow presses come in through
 * `turn` and are passed to the strip, which also starts the game when an open card is tapped.
 */
#include "game/screens/screen_map_big.h"

#include "engine/display/bitmap.h"
#include "game/screens/level_strip.h"
#include "game/services/my_ad.h"

namespace kibbo {
namespace {

constexpr double CARD_SCALE = LevelStrip::CARD_SCALE;
constexpr Point OVERLAY_PLACE{90, 60};
constexpr int FULL_BANNER = 1;

/// The blank card, drawn once for all of them.
std::shared_ptr<const BitmapData> drawCardBackground(const Game& game) {
    const Ref<MovieClip> blank = makeClip("m_br_map_list_only");
    const double room = 1.2 * CARD_SCALE * game.globalK;
    const auto picture = std::make_shared<BitmapData>(blank->width() * room, blank->height() * room);
    game.zoomFilters(blank, CARD_SCALE / game.globalK);
    picture->draw(*blank, Matrix::scaling(CARD_SCALE, CARD_SCALE));
    return picture;
}

/// A picture is made of its level's own clips, which would otherwise go on moving.
void freeze(DisplayObject* object) {
    // A clip is stopped itself and then searched as a container, so that nested clips stop too.
    if (MovieClip* clip = object->asClip()) clip->stop();
    if (Container* container = object->asContainer()) {
        for (DisplayObject* child : container->children()) freeze(child);
    }
}

void addPicture(Container* holder, int frame) {
    const std::string name = "m_map_" + std::to_string(frame);
    if (!hasClip(name)) return;  // the workshop's levels have none
    MovieClip* picture = Base::addChildExt(holder, makeClip(name), 5, 5);
    picture->gotoAndStop(Game::partNo);  // every part numbers its comics alike
    picture->soundsMuted = true;
    // Comes after the frame is set, as that can bring in other clips.
    freeze(picture);
}

}  // namespace

void ScreenMapBig::setEventListeners(bool on) {
    ScreenMap::setEventListeners(on);
    on ? open() : game().myAd->hideBannerAd();
}

void ScreenMapBig::open() {
    // Part 1's list goes on into the later parts, which have no cards here.
    const int currentKol = std::min(int(entries.size()), game().totalLevels);
    levelStage_mc = addChild(make<LevelStrip>(currentKol, [](int number) { game().goScreenGame(number); }));
    levelStage_mc->useScrolling = useScrolling();
    placeControls();
    game().exchangeMobileBack(this, "fon_map");
    // Takes back the shift that `placeControls` has given the screen: with `up` at 30, 406 + 30 =
    // 436.
    addHeroes({DESIGN_WIDTH / 2, 436 - game().up});
    addSponsor();
    makeCards();

    DisplayObject* window = i_mc->child("map_mask_mc");
    window->cacheAsBitmap = true;
    levelStage_mc->setMask(window);
    levelStage_mc->showEntry(game().numberLevel);
    game().setBigButton(close_btn, false);
    game().myAd->showBannerAd(FULL_BANNER);
}

void ScreenMapBig::placeControls() {
    setY(y() + game().up);
    if (caps_mc) caps_mc->removeFromParent();
    // Added after the strip, so the arrows lie above it.
    addChildExt(this, left_btn, 48, 210, 0.8);
    addChildExt(this, right_btn, 602, 210, 0.8);
    moregames_btn = i_mc->child("moregames_btn");
    game().setBigButton(moregames_btn, true, 0, 0.8);
    moregames_btn->setScale(0.95);
}

void ScreenMapBig::makeCards() {
    const auto background = drawCardBackground(game());
    int comics = game().skipComics;
    for (const Entry& entry : entries) {
        // A skipped entry still counts in the numbering, so its place in the row stays empty. The
        // bound keeps cards within the strip's length.
        if (entry.hidden || entry.number > game().totalLevels) continue;
        // With `skipComics` at 2, the first comic gets picture 42 and the next 43.
        addCard(entry, entry.comic ? FIRST_COMIC_FRAME + comics++ : entry.backFrame, background);
    }
}

void ScreenMapBig::addCard(const Entry& entry, int frame, const std::shared_ptr<const BitmapData>& listBmpData) {
    const Ref<MovieClip> card = makeClip("m_br_map_list");
    card->name = std::to_string(entry.number);
    MovieClip* pic_mc = card->clip("pic_mc");
    // Undoes the scale that the strip gives the card, as the bitmap is already drawn at that
    // scale.
    addChildExt(pic_mc, make<Bitmap>(listBmpData), -10, -10, 1 / CARD_SCALE);
    addPicture(pic_mc, frame);

    const bool current = entry.number == game().numberLevel;
    // The current entry stays open even if it is not reached yet.
    const bool locked = !current && !isReached(entry);
    if (locked) pic_mc->setAlpha(0.8);
    if (current || locked) {
        const Ref<MovieClip> overlay = makeClip(current ? "m_br_current_list" : "m_br_locked_list");
        superCacheBitmap(addChildExt(card, overlay, OVERLAY_PLACE.x, OVERLAY_PLACE.y));
    }

    MovieClip* num_mc = card->clip("num_mc");
    auto* num_txt = num_mc->childAs<TextField>("num_txt");
    num_txt->setText(entry.comic ? "c" : std::to_string(entry.levelNumber));
    num_txt->visible = !entry.comic;
    card->child("mult_mc")->visible = entry.comic;
    // Comes after the text and visibility are set, so that the cached picture has them.
    superCacheBitmap(num_mc);
    levelStage_mc->addCard(entry.number, card, locked);
}

void ScreenMapBig::turn(int direction) {
    levelStage_mc->step(direction);
    playTurnSound();
}

void ScreenMapBig::onMyBtnClick(DisplayObject* clicked) {
    ScreenMap::onMyBtnClick(clicked);
    if (clicked == moregames_btn) Game::gotoSponsor("moregames");
}

}  // namespace kibbo

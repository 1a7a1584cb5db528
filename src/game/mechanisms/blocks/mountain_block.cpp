/*
 * Runs a fall in three stages: beginFall shows the falling frame and arms a script on its inner
 * clip, land moves the body when that script fires, and onContactChar kills during the short
 * window that land opens. From then on the body and the picture are in different places, which
 * setPositionSpecial maintains.
 */
#include "game/mechanisms/blocks/mountain_block.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/throwing/sling_shot_stone.h"

namespace kibbo {
namespace {

constexpr double NO_TIMED_FALL = -1;
constexpr int FALLING_FRAME = 2;
constexpr int DEADLY_FRAMES = 10;
constexpr int QUAKE_ID = 1;

}  // namespace

MountainBlock::MountainBlock(std::string_view tag) : PhysicsMovie(tag) {
    charKillAnimation = CharacterHero::_ANGEL;
    objInfoParams.add("delay", delay);
    objInfoParams.add("frameDown", frameDown);
    objInfoParams.add("dx", dx);
    objInfoParams.add("dy", dy);
    objInfoParams.add("r", r);
}

void MountainBlock::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick([this] { deadlyFrames_ = std::max(0, deadlyFrames_ - 1); }, on);
    setContactListeners(on);
    if (on) return;
    // The inner clip sits on this frame, so the frame has to be shown before the script can be
    // taken off it.
    myMC->gotoAndStop(FALLING_FRAME);
    watchLanding(false);
}

void MountainBlock::createMyObject() {
    PhysicsMovie::createMyObject();
    startP = position();
    if (delay != NO_TIMED_FALL) funcLater([this] { beginFall(); }, delay);
    if (id != QUAKE_ID) return;
    // Only this block ends the shake, and a second start would end it too.
    getWZ()->shakeScreen(true);
    rumble_ = Game::iAm->playSound("earthquake_sound", std::nullopt, {.loop = true});
}

void MountainBlock::onContactMe(PhysicsMovie* other, EventAddContact&, bool) {
    if (other->isFamily<SlingShotStone>()) beginFall();
}

void MountainBlock::onContactChar(PhysicsMovie* character, EventAddContact&, bool) {
    Character* victim = Character::getChar(character);
    // The window opens at 10 on landing and loses one a frame; at 0 the rock can be touched
    // without harm. The killed test keeps a victim from dying twice within it.
    if (deadlyFrames_ > 0 && !victim->killed) victim->die(this);
}

void MountainBlock::beginFall() {
    // The timer may run out when the block is no longer on the stage.
    if (!stage()) return;
    myMC->gotoAndStop(FALLING_FRAME);
    watchLanding(true);
}

void MountainBlock::watchLanding(bool on) {
    // With frameDown at 20 the script sits on frame 21, after 20 frames of falling.
    addRemFrameScript(myMC->clip("in_mc"), frameDown + 1, on, [this] { land(); });
}

void MountainBlock::land() {
    watchLanding(false);
    landed_ = true;
    setPos(position() + Point{dx, dy}, toRadians(r), false);
    deadlyFrames_ = DEADLY_FRAMES;
    playSoundHere("hit_rock4_stereo");
}

// Ignores the body's position: once landed, the clip is held at its start and unturned, because
// the fall is drawn relative to that place.
void MountainBlock::setPositionSpecial(Point) {
    if (!landed_) return;
    setPosition(startP);
    setRotation(0);
    if (id != QUAKE_ID) return;
    getWZ()->shakeScreen(false);
    // The exchange empties the handle, so a repeated call doesn't pass the same sound again.
    SoundService::_stopSound(std::exchange(rumble_, nullptr));
}

}  // namespace kibbo

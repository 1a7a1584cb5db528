/*
 * Runs a pet that asks for things and must be answered in time. wish() shows a want and sets a
 * deadline; a press plays the chosen action, and its end, or the missed deadline, goes to
 * answer(). That moves the progress, picks a possible next want from ACTIONS and sets the next
 * wait. Enough progress makes the pet grow, enough growth wins, and progress below zero loses.
 * Nearly all steps pass through the end of an animation, so the labels must match the names tested
 * here.
 */
#include "game/worlds/osmir/pet_care/mini_game_tamagochi_osmir.h"

#include <map>
#include <vector>

#include "engine/display/simple_button.h"
#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

using Action = MiniGameTamagochiOsmir::Action;

/// Each action, and those that may follow it.
const std::map<Action, std::vector<Action>> ACTIONS{
    {"eat", {"wash", "play"}},
    {"wash", {"sleep"}},
    {"play", {"eat", "wash"}},
    {"sleep", {"eat"}},
};
constexpr Action FIRST_ACTION = "eat";

constexpr int PROGRESS_STEP = 1;
constexpr int WIN_PROGRESS = 3;
constexpr int WIN_SIZE = 2;

// Waits of the minigame's clock.
constexpr double ANSWER_WAIT = 9;
constexpr double LEAST_WISH_WAIT = 2;
constexpr double GROWTH_WAIT = 2;

constexpr double SOON_SECONDS = 0.001;
constexpr double LOSS_SECONDS = 2;
constexpr double GROWTH_SCALE = 1.15;
constexpr Point GROWTH_SHIFT{13, -7};

// Returns the table's own key, not the name passed in, so the result does not depend on how long
// the caller's string lives.
std::optional<Action> actionNamed(std::string_view name) {
    const auto found = ACTIONS.find(name);
    return found == ACTIONS.end() ? std::nullopt : std::optional(found->first);
}

}  // namespace

void MiniGameTamagochiOsmir::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    // Both handlers below use kibboAnim, which begin() makes, so it has to run first.
    if (on) begin();
    addRemEvList(myMC, MOUSE_DOWN, &MiniGameTamagochiOsmir::onPress, on);
    addRemFrameTick(&MiniGameTamagochiOsmir::onEF, on);
}

void MiniGameTamagochiOsmir::begin() {
    setMouseEnbl(true);
    getMyMcsPropertiesFrom(myMC->clip("screen_mc"),
                           {{"kibbo_mc", kibbo_mc}, {"indicator_mc", indicator_mc}, {"rounds_mc", rounds_mc}},
                           OtherChildren::accept);
    kibboAnim = make<BaseAnimation1f>(kibbo_mc.get());
    kibboAnim->staticFrame = "static";
    kibboAnim->isEndAnimsStatic = false;
    kibboAnim->endHandler = [this] { onPetAnimationEnd(); };

    want_action = FIRST_ACTION;
    // The game opens as if a wanted meal had just been given, which raises the progress and
    // schedules the first wish.
    answer(FIRST_ACTION, Timing::inTime);
}

void MiniGameTamagochiOsmir::onEF() {
    clock_.tick();
    if (nextWantFrame && clock_.hasReached(*nextWantFrame)) wish();
    if (tooLateFrame && clock_.hasReached(*tooLateFrame)) {
        tooLateFrame.reset();
        answer(*want_action, Timing::late);
    }
}

void MiniGameTamagochiOsmir::onPress(MouseEvent& event) {
    const auto* button = dynamic_cast<SimpleButton*>(event.object);
    if (!button) return;
    Game::iAm->playSound("tamagochi_button_j", button->x());

    const std::string_view name = button->name;
    // "eat_btn" gives "eat". A name without the suffix is looked up whole.
    const std::optional<Action> action = actionNamed(name.substr(0, name.find("_btn")));
    const std::string& shown = kibboAnim->anim();
    // Presses count only while the pet stands still or shows a want, so an action, "unhappy" or
    // growth cannot be cut short.
    if (!action || (shown != kibboAnim->staticFrame && !shown.starts_with("want_"))) return;
    kibboAnim->showAnimation(*action, false);
    // No wish or timeout may come while the action plays; answer() sets the next wait when it
    // ends.
    clearDeadlines();
}

void MiniGameTamagochiOsmir::onPetAnimationEnd() {
    // A copy, since the calls below change the current animation.
    const std::string ended = kibboAnim->anim();
    if (const std::optional<Action> action = actionNamed(ended)) {
        answer(*action, Timing::inTime);
    } else if (ended == "grow1") {
        setProgress(0);
        kibbo_mc->setScale(kibbo_mc->scaleX() * GROWTH_SCALE);
        kibbo_mc->setPosition(kibbo_mc->position() + GROWTH_SHIFT);
        kibboAnim->showStatic();
    } else if (ended == "unhappy") {
        kibboAnim->showStatic();
    }
}

void MiniGameTamagochiOsmir::wish() {
    nextWantFrame.reset();
    // next_action is filled here, because answer() sets it together with nextWantFrame.
    want_action = std::exchange(next_action, std::nullopt);
    kibboAnim->showAnimation("want_" + std::string(*want_action));
    tooLateFrame = clock_.deadlineAfter(ANSWER_WAIT);
}

void MiniGameTamagochiOsmir::answer(Action action, Timing timing) {
    const int sizeBefore = _size;
    if (timing == Timing::inTime && (!want_action || want_action == action)) {
        // An unasked action scores only if it may follow the last one: after "eat", "wash" scores
        // but "sleep" does not. A wrong answer to a want costs no progress; a late one costs a
        // step.
        if (want_action || !prev_action || MyFunc::hasArrElement(ACTIONS.at(*prev_action), action))
            setProgress(_progress + PROGRESS_STEP);
        kibboAnim->showStatic();
    } else {
        if (timing == Timing::late) setProgress(_progress - PROGRESS_STEP);
        if (!isDone) playOnceSoon("unhappy");
    }
    // Once the game is decided no new wish is scheduled, so the deadlines cleared by lose() stay
    // cleared.
    if (isDone) return;

    const std::vector<Action>& followers = ACTIONS.at(action);
    next_action = followers[MyFunc::random(int(followers.size()))];
    prev_action = action;
    want_action.reset();
    nextWantFrame =
        clock_.deadlineAfter(LEAST_WISH_WAIT + runtime().random.fraction() + (_size > sizeBefore ? GROWTH_WAIT : 0));
}

void MiniGameTamagochiOsmir::setProgress(int value) {
    _progress = value;
    // Frames count from 1: progress 2 shows frame 3, and -1 shows frame 1, like 0.
    indicator_mc->gotoAndStop(std::max(value, 0) + 1);
    Game::iAm->playSound("tamagochi_level_j");
    if (value < 0) lose();
    if (value >= WIN_PROGRESS) grow();
}

void MiniGameTamagochiOsmir::grow() {
    rounds_mc->gotoAndStop(++_size + 1);
    if (_size >= WIN_SIZE) {
        isDone = true;
        getWZ()->onCompleteLevel(true);
        Game::iAm->playSound("tamagochi_win_j");
    }
    // "grow1" resets the progress when it ends; "grow2" comes with the win and has no case in
    // onPetAnimationEnd().
    playOnceSoon("grow" + std::to_string(_size));
}

void MiniGameTamagochiOsmir::lose() {
    isDone = true;
    kibboAnim->showAnimation("die");
    Game::iAm->playSound("tamagochi_loser_j");
    clearDeadlines();
    funcLater([this] { getWZ()->onLoose(); }, LOSS_SECONDS);
}

void MiniGameTamagochiOsmir::playOnceSoon(std::string label) {
    // The short delay lets answer() finish first. Its showStatic() comes after setProgress() and
    // would replace a growth started at once.
    funcLater([this, label = std::move(label)] { kibboAnim->showAnimation(label, false); }, SOON_SECONDS);
}

void MiniGameTamagochiOsmir::clearDeadlines() {
    nextWantFrame.reset();
    tooLateFrame.reset();
}

}  // namespace kibbo

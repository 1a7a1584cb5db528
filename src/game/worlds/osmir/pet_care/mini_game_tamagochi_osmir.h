#pragma once

#include <optional>
#include <string_view>

#include "game/frame/base_animation.h"
#include "game/level/physics_movie.h"
#include "game/minigames/minigame_clock.h"

namespace kibbo {

/// Pet care: Big, inside the game machine, wishes to eat, wash, play or sleep, and the player answers with four
/// buttons. Good answers fill a bar; a full bar makes him grow, and the second growth wins. A wish that is left
/// unanswered empties a step of the bar, and loses when there is none.
class MiniGameTamagochiOsmir : public PhysicsMovie {
public:
    /// One of the four actions: the name of its label, of its wish's label after "want_" and of its button.
    using Action = std::string_view;

    using PhysicsMovie::PhysicsMovie;

    /// Steps of the bar; -1 once the game is lost.
    int progress() const { return _progress; }

protected:
    void setEventListeners(bool on) override;
    /// There is no hero to walk to a press.
    void onMDown() override {}

private:
    enum class Timing { inTime, late };

    void begin();
    void onEF();
    void onPress(MouseEvent& event);
    void onPetAnimationEnd();

    void wish();
    void answer(Action action, Timing timing);
    void setProgress(int value);
    void grow();
    void lose();
    void playOnceSoon(std::string label);
    void clearDeadlines();

    Ref<MovieClip> kibbo_mc;
    Ref<MovieClip> indicator_mc;
    Ref<MovieClip> rounds_mc;  // a star for each growth, of the two that win
    Ref<BaseAnimation1f> kibboAnim;

    std::optional<Action> want_action;  // wished now
    std::optional<Action> next_action;  // what the next wish will ask for
    std::optional<Action> prev_action;  // last answered or missed
    int _progress = 0;
    int _size = 0;  // growths so far
    bool isDone = false;

    MinigameClock clock_;
    std::optional<double> nextWantFrame;  // deadlines on that clock
    std::optional<double> tooLateFrame;
};

}  // namespace kibbo

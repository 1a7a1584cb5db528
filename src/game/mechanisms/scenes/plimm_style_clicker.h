#pragma once

#include <map>
#include <string>

#include "game/level/physics_movie.h"

namespace kibbo {

class CharacterHero;

/// An opening scene that waits for the player. A subclass runs it from its clip's frames, turns children of the clip
/// into click targets ("clickers"), and makes the real heroes appear where the drawn ones land.
class PlimmStyleClicker : public PhysicsMovie {
public:
    /// Both are relayed to the level's script.
    static constexpr EventType<> FINISH_CLICKS{"finishClicks"};
    static constexpr EventType<TextEvent> CLICK_REACT{"clickReact"};  ///< the text is, as a rule, a clicker's name

    /// Makes a hero who works the level's switches like one that was there from the start.
    static CharacterHero* appearRealKibbo(std::string_view tag, Point point, PhysicsWorld* world);

    explicit PlimmStyleClicker(std::string_view tag);

    /// The scene's current step, which only the subclass names and reads.
    virtual const std::string& state() const { return _state; }
    virtual void setState(std::string_view next) { _state = next; }

    bool isFinished = false;

protected:
    /// While the scene runs, a press on a clicker is not a press on the level.
    void onMDown() override;
    void setEventListeners(bool on) override;

    /// A name that no child of the clip has is ignored.
    void setClicker(std::string_view childName, bool on = true);
    /// Where the hero of that tag appears. Throws std::logic_error unless overridden.
    virtual Point getPointFor(std::string_view tag) const;
    CharacterHero* appearReal(std::string_view tag) { return appearRealKibbo(tag, getPointFor(tag), physWorld); }

    /// Runs in every frame until `finishAll`.
    virtual void onEF() {}
    void finishAll();
    virtual void onFinish() {}

    virtual void onClick(DisplayObject& /*clicker*/) {}
    void dispatchClick(std::string_view clickerName) {
        dispatchEvent(CLICK_REACT, TextEvent(std::string(clickerName)));
    }

    std::string _state;
    std::map<std::string, Ref<DisplayObject>, std::less<>> clickers;

private:
    void onClickerClick(MouseEvent& event) { onClick(*static_cast<DisplayObject*>(event.currentTarget)); }
    bool isPointerOnClicker() const;
};

}  // namespace kibbo

#pragma once

#include <optional>
#include <string>

#include "game/characters/character.h"
#include "game/characters/shooting_line.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

class CharacterHero;

/// A character that the player does not command. Its attributes make it patrol, shoot, catch or shoo away a hero who
/// touches it, and die of a flying box or of a named element. A subclass that is to count as one in the heroes' rules
/// calls `setClassGeneral<CharacterOther>()`.
class CharacterOther : public Character {
public:
    static constexpr std::string_view _KILLED = "killed";  ///< final
    static constexpr std::string_view _CATCH = "catch";    ///< shown as the label of the caught hero's tag
    static constexpr std::string_view _SHOOT = "shoot";
    static constexpr std::string_view _ANGRY = "angry";  ///< a label, not a state
    static constexpr std::string_view _EAT = "eat";

    explicit CharacterOther(std::string_view tag);

    void createMyObject() override;
    bool ShouldCollide(PhysicsMovie* other, physics::Shape* otherShape, PhysicsMovie* mine) override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;
    void die(PhysicsMovie* killer, const std::string& sound = {}) override;

    virtual void afterCatch(CharacterHero* /*hero*/) {}
    /// Attacks the hero, whose own rules decide what comes of it.
    virtual void dieChar(CharacterHero* hero);
    /// The hero may be null.
    virtual void showAngry(CharacterHero* hero);

    /// Starts the patrol's leg towards `curSide`.
    virtual void goToSide();
    /// Ends the patrol for good.
    virtual void stopGoingRange();
    /// Stands still, though it can still fall and be pushed.
    virtual void stopGliding();

    // Attributes. A text that is empty or "0" names nothing.
    double rangeX = 0;              ///< of the patrol, in pixels; 0: none
    bool killing = true;            ///< elements can kill it
    std::string dieFrom;            ///< an element whose tag holds this kills it by a touch; "kibbo" names every hero
    bool heKills = true;            ///< it catches a hero who touches it; else it only gets angry
    bool delKiller = false;         ///< what kills it vanishes
    std::string start_frame = "0";  ///< the state to begin in
    std::string sndKill = "0";
    std::string sndShoot = "0";

    std::string sndKilled = "0";
    std::string sndAngry = "0";
    std::string sndGo = "0";       ///< loops while it walks
    bool jumpWhenIamAngry = true;  ///< a hero who angers it bounces off
    /// Off: heroes pass through it. The filter asks the older of two characters, so list it before the heroes.
    bool collideChars = true;
    int frameShoot = 1;  ///< the frame of `shooting_mc` that fires, counted from 1
    int curSide = -1;    ///< of the patrol's current leg: -1 left, 1 right

protected:
    void setEventListeners(bool on) override;
    void onEF() override;
    bool cantChangeState() const override { return _state == _KILLED; }
    bool statePreReaction() override;
    void statePostReaction() override;
    void onTimerDeleteShapes() override;

    /// A one-shot label has ended.
    virtual void onEndAnim();
    /// Whether to attack a hero (or its upper box) that touches it.
    virtual bool shouldKill(PhysicsMovie* /*other*/) { return true; }
    /// Turns back, at the end of a leg or at an obstacle.
    virtual void goAgain();
    /// Kills every hero on the line that the clip's `shootLine_mc` marks.
    virtual void shootNow();

private:
    bool diesFrom(const PhysicsMovie& other) const;
    void attack(CharacterHero* hero);
    void armShot(bool on);
    void playIfAny(const std::string& request) const;

    double startX_ = 0;
    bool hasKilled_ = false;
    std::optional<double> lastKillSoundMs_;
    std::optional<ShootingLine> line_;
    SoundHandle goLoop_;
};

}  // namespace kibbo

#pragma once

#include <vector>

#include "game/level/physics_movie.h"

namespace kibbo {

class CharacterHero;

/// Wins the level once every hero is inside its bounds. One with an id starts hidden, until a partner switch turns on
/// or a partner character leaves play.
class Exit : public PhysicsMovie {
public:
    /// Relayed to the level's script.
    static constexpr EventType<> CAME_TO_EXIT{"came_to_exit"};
    /// A partner character has left play, and so revealed the exit.
    static constexpr EventType<> VISIBLE{"exit_vis"};

    /// The values of `special`. With any other, the level is simply won.
    enum Special {
        SPECIAL_GO = 1,      ///< heroes walk on, off the screen, and the level fades out
        SPECIAL_WAIT3 = 2,   ///< it takes three heroes
        SPECIAL_NOT_OK = 3,  ///< only `CAME_TO_EXIT`: something else ends the level
        SPECIAL_ANIM = 4,    ///< a subclass ends the level, in `doSpecialAnimAndExit`
        SPECIAL_EVENT = 5,   ///< the same as `SPECIAL_NOT_OK`
        SPECIAL_FADE = 6,    ///< the level fades out
    };

    explicit Exit(std::string_view tag);

    bool vis() const { return visible; }
    /// Hides it at once, or shows it after `delayVis`.
    void setVis(bool on);
    virtual bool canUseIt() const { return vis(); }

    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void makeEditable() override;

    bool exitDone = false;  ///< it has fired, or a scripted ending has put it out of use
    int noDelay = 0;        ///< 0: poses, then the usual wait; 1: neither; any other: the wait alone
    int frame = 1;          ///< of its clip, for an exit with an id
    int special = 0;
    double delayVis = 0;  ///< seconds

protected:
    void setEventListeners(bool on) override;

    /// Runs in every frame in which all heroes are inside, until `exitDone` is set.
    virtual void doSpecialAnimAndExit() {}
    /// Runs in every frame for each hero who is inside.
    virtual void kibbo1Done(CharacterHero* hero);
    /// Fires, once.
    virtual void vividiDone(WorkZone* level);

private:
    void listenToKillChars(bool on);
    void onCharRemoved();
    bool isInside(const CharacterHero& hero) const;
    void welcome(CharacterHero& hero);
    void onEF();

    std::vector<PhysicsMovie*> killChars;
};

}  // namespace kibbo

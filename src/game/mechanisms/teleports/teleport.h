#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/level/physics_movie.h"

namespace kibbo {

class Character;

/// A base for solid things that swallow a character and let it out somewhere else. Its clip has a child for each
/// kind of traveller, named by the tag, that shows the arrival; the character is back when that has played.
class Teleport : public PhysicsMovie {
public:
    explicit Teleport(std::string_view tag);

    /// The character's arrival clip; null for one who cannot travel.
    MovieClip* anim(const Character& character) const;

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

    double destX = 0;  ///< where the wheel is put
    double destY = 0;
    double tInvis = 0;  ///< seconds from vanishing until the arrival begins

protected:
    void setEventListeners(bool on) override;

    virtual void beginTeleportation(PhysicsMovie* element, EventAddContact& contact);
    virtual void showAnim(MovieClip* arrival);
    virtual void onBeginTeleportation(MovieClip* /*arrival*/, Character* /*character*/) {}
    /// Hides the character, or gives it back to the player.
    virtual void charMove(Character* character, bool free);

    std::vector<std::string> anims_s;  ///< who can travel; a subclass adds to it in its constructor

private:
    void onLastFrameInner(MovieClip* arrival, Character* character);

    std::map<std::string, Ref<MovieClip>> anims;
};

}  // namespace kibbo

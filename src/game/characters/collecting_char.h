#pragma once

#include <string>

#include "game/characters/character_other.h"

namespace kibbo {

class Generator;

/// A character who sends the heroes after a chain of items. When one comes near, it starts its partner generator; the
/// n-th item that is taken starts the generator with id n; and when there is none left, the exit opens.
class CollectingChar : public CharacterOther {
public:
    explicit CollectingChar(std::string_view tag);

    void showAngry(CharacterHero* hero) override;

protected:
    void setEventListeners(bool on) override;
    void onEF() override;

    /// An item has been taken; the text is its name.
    virtual void onInv(TextEvent& event);
    virtual void showDie() { die(this); }
    virtual void onShowNewGenerator(Generator* /*generator*/) {}
    virtual void showExitSoon();
    /// Starts the partner generator, the first time only.
    virtual void generateFirst();

    std::string item_sound;     ///< loops at the exit once it is open
    std::string die_element;    ///< the item whose taking kills it
    double exit_delay = 2000;   ///< ms from the last item to the exit
    int idGeneratorsStart = 0;  ///< added to the number of items to give the next generator's id
    bool soundForExit = true;

private:
    void start(Generator& generator);
    void openExit();

    int itemsTaken_ = 0;
    int framesStanding_ = 0;
    bool hasStarted_ = false;
    SoundHandle exitLoop_;
};

}  // namespace kibbo

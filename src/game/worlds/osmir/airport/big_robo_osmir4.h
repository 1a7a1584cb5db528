#pragma once

#include <functional>

#include "game/characters/character_other.h"

namespace kibbo {

class Generator;
class KindRobotOsmir;

/// The big robot who waits on the top floor of the airport. When the kind robot reaches the switch with his id, the
/// two join, and he has the level's generator build the button of the lifts.
class BigRoboOsmir4 : public CharacterOther {
public:
    explicit BigRoboOsmir4(std::string_view tag);

    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void showAngry(CharacterHero* hero) override;

protected:
    void setEventListeners(bool on) override;
    void onEndAnim() override;

private:
    /// Sets or clears the scripts of the animation that he shows now.
    void armScripts(bool on);
    /// The script runs on the frame after the label. No clip or no such label: nothing happens.
    void armAfterLabel(MovieClip* clip, std::string_view label, bool on, std::function<void()> script);
    void runHand(bool on);
    void join();
    void finishJoining();
    void buildButton();

    KindRobotOsmir* kindRobot_ = nullptr;
    Generator* generator_ = nullptr;  // until it has fired
    bool joining_ = false;
    SoundHandle handLoop_;
};

}  // namespace kibbo

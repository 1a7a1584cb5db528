#pragma once

#include "game/frame/sound_fabric.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {

class PhysicsMovedBy;

/// A console. Once a hero stands at it, a press opens a panel whose buttons drive the first moved device with its id.
///
/// The panel's clip has a child `in_mc` with `left_btn`, `right_btn`, `up_btn`, `down_btn` and perhaps `on_off_btn`,
/// and may have a child `close_btn`.
class Pult : public PhysicsSwitcher {
public:
    explicit Pult(std::string_view tag);

    void createMyObject() override;
    void mouseDown() override;
    /// The control panel, which lies in the console's layer over the elements listed before it.
    const DisplayObject* panel() const { return control_mc.get(); }

    double bx = 0;  ///< attributes: the panel's place; 0 is the usual one
    double by = 0;
    double maxDY = 20;  ///< attribute that the level data carries; it has no effect
    double moveK = 1;   ///< attribute: the move that an arrow asks for
    std::string pultClassS = "mc_pult";
    bool onOffVis = true;

protected:
    void setEventListeners(bool on) override;
    void turnOn(bool armed) override;

private:
    void listenToPanel(bool on);
    void showPanel(bool on);
    void onButtonDown(MouseEvent& event);
    void moveByControl(Point move);
    PhysicsMovedBy* device() const;

    Ref<MovieClip> control_mc;
    Ref<DisplayObject> left_btn, right_btn, up_btn, down_btn, on_off_btn;
    SoundHandle moveLoop_;
    bool waitsForContact_ = true;
};

}  // namespace kibbo

#pragma once

#include "game/mechanisms/morphs/physics_morph.h"

namespace kibbo {

/// The net in which the heroes begin. Each press rocks it further, until it tears and lets them fall.
class NetOsmir5 : public PhysicsMorph {
public:
    explicit NetOsmir5(std::string_view tag);

    void createMyObject() override;
    void mouseDown() override;
    /// Only rocking tears it: the plain change would leave the heroes out.
    void contactMySwitch(bool, PhysicsSwitcher*) override {}

protected:
    void setEventListeners(bool on) override;

private:
    void onEF();
    void creak();
    void tear();

    std::optional<Point> start_;
    bool finished_ = false;
    int soundSide_ = 1;  // where the next creak is due
};

}  // namespace kibbo

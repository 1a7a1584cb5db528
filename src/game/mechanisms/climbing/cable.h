#pragma once

#include <optional>
#include <vector>

#include "game/mechanisms/climbing/climbing_base.h"

namespace kibbo {

/// A rope across a gap, along its clip's points p1, p2, ... It catches a hero in flight, who then hangs below it and
/// travels to the far end. It takes no pointer: a click on it is a click on the level behind it.
class Cable : public ClimbingBase {
public:
    explicit Cable(std::string_view tag);

    double centerX() const override { return centerX_; }
    void createMyObject() override;

    /// The rope's y at a level x; none beyond its ends.
    std::optional<double> getCurHeight(double atX) const;
    bool catchesFlightAt(Point at) const override;

protected:
    void onEF() override;

private:
    void noticePointer();

    std::vector<Point> points;  // in level coordinates, from left to right
    double centerX_ = 0;
};

}  // namespace kibbo

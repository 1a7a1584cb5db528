#pragma once

#include <deque>

#include "engine/display/text_field.h"
#include "game/frame/base.h"

namespace kibbo {

/// The frame counter and the log of developer mode. A click on either shows or hides the log.
class DeveloperPanel : public Base {
public:
    explicit DeveloperPanel(double up);

    /// The oldest lines make way when the log is full.
    void append(const std::string& line);

protected:
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    void showLines();

    double logHeight_;
    TextField* log_;
    std::deque<std::string> lines_{"0123abcde", "789..."};
};

}  // namespace kibbo

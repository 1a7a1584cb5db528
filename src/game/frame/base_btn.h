#pragma once

#include <string>

#include "game/frame/base.h"

namespace kibbo {

/// A button of the game's own, with a text and an active flag.
class BaseBtn : public Base {
public:
    const std::string& Text() const { return text; }
    virtual void setText(std::string value) { text = std::move(value); }

    bool Active() const { return isActive; }
    virtual void setActive(bool on) { isActive = on; }

protected:
    std::string text;
    bool isActive = true;
};

}  // namespace kibbo

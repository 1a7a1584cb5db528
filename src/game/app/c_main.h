#pragma once

#include "engine/host/page.h"
#include "game/frame/base.h"

namespace kibbo {

/// The main class: once on the stage it makes the application object, and in the web layout hides all of it that lies
/// outside the design space.
class CMain : public Base {
public:
    CMain();

    /// The Qorta portal's id of this game, for the hosting page to read.
    static const std::string& _Qorta_function_gameList_id();

    /// The hosting page once it has handed over its service object, else null.
    static Page* getQortaHold();

protected:
    void setEventListeners(bool on) override;
};

}  // namespace kibbo

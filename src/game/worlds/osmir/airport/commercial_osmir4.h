#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// The advert screen of the airport hall. It chimes whenever its picture changes.
class CommercialOsmir4 : public PhysicsMovie {
public:
    explicit CommercialOsmir4(std::string_view tag);

protected:
    void setEventListeners(bool on) override;
};

}  // namespace kibbo

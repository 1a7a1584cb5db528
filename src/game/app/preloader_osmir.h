#pragma once

#include "game/app/preloader.h"

namespace kibbo {

/// The build's own loader: beside the loading, it starts the phone's video ads and rating prompt.
class PreloaderOsmir : public Preloader {
protected:
    void afterInit() override;
};

}  // namespace kibbo

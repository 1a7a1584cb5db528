/*
 * Builds the branding record that Settings starts with when a settings file does not replace it.
 */
#include "game/app/site_branding.h"

namespace kibbo {

SiteBranding SiteBranding::qorta() {
    // Designated initialisers must keep the order of the struct's fields. Fields not named here,
    // such as the links, keep the struct's defaults.
    return {
        .sponsor = "Qorta",
        .skipTracking = true,
        .skipCopyright = true,
        .logo = "CustomBrandingMC",
        .logoPreX = 325,
        .logoPreY = 220,
        .logoPreClicks = false,
        .autoPlayIntro = true,
        .introX = 325,
        .introY = 250,
        .introS = 1.05,
        .skipMyIntro = false,
        .logoBigS = 0.7,
        .logoBigDX = 10,
        .logoBigDY = -10,
        .logoSmallS = 0.9,
        .logoSmallDX = 18,
        .logoSmallDY = 8,
        .logoDownDy = -15,
        .logoAlwaysDown = true,
        .logoComixAlpha = 1,
        .skipCredits = true,
    };
}

}  // namespace kibbo

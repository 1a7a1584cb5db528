#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kibbo {

/// How a sponsoring portal wants the game dressed. Pictures are named by their library class; an empty text is a key
/// that the sponsor did not give. Positions and offsets are in design pixels.
struct SiteBranding {
    /// The record of the standard build.
    static SiteBranding qorta();

    std::string sponsor;  ///< the portal, which selects its services

    std::string link;        ///< the sponsor's page, and what the other links fall back to
    std::string loadingUrl;  ///< for the logo on the loading screen
    std::string moregamesLink;
    std::string facebookBtnLink;
    std::string link3rezure1, link3rezure2, link3rezure3, link3rezure4;  ///< parts 1 to 4 of the series
    std::string walkthroughLink;                                         ///< without it levels have no help button

    bool skipTracking = false;
    bool skipCopyright = false;  ///< the maker's buttons take no clicks
    bool visCopright = true;     ///< the maker's credit button is shown
    bool noPreloader = false;    ///< the web layout starts as the phone layout does, without a loading screen

    // The loading screen.
    bool showLoaderVividi = true;
    std::string logo;
    std::string logoPreMc;  ///< shown while loading in place of `logo`
    double logoPreX = 0, logoPreY = 0;
    std::optional<double> logoPreY2;  ///< in place of `logoPreY`
    std::optional<double> logoPreS;
    bool logoPreClicks = true;
    bool logoPreInnerPlay = false;     ///< the logo has a Play button of its own
    std::string loadingLogoFrom;       ///< when given, the portal shows its logo and the loading screen none
    double playBtnDY = 0;              ///< when not 0, moves the progress bar and the Play button down
    std::optional<double> playBtnDY2;  ///< the distance to use in place of `playBtnDY`
    std::string playBtnClass;

    // The intro that follows loading.
    bool autoPlayIntro = false;
    std::string intro;  ///< empty: a blank clip of one frame
    double introX = 0, introY = 0;
    std::optional<double> introS;
    std::optional<double> introFPS;
    bool hideLogoAtIntro = false;
    bool skipIntroClicks = false;
    bool skipMyIntro = true;  ///< false asks for a short pause before the game starts

    // The portals' services.
    std::string orvaneGameId;
    bool orvaneDebug = false;
    std::vector<std::string> pelkIDs;  ///< one for each part
    bool cheatVersion = false;         ///< the keys 1 to 3 submit awards

    // The sponsor's button on the game's screens.
    std::string logoBig;
    std::optional<double> logoBigS;
    double logoBigDX = 0, logoBigDY = 0;
    std::optional<double> logoSmallS;
    double logoSmallDX = 0, logoSmallDY = 0;
    std::optional<double> logoBigSExact;
    double logoDownDx = 0, logoDownDy = 0;
    bool logoAlwaysDown = false;
    double logoUpDY = 0;
    std::optional<double> logoComixAlpha;
    bool logoInCredits = false;

    // The menu and the credits.
    bool skipMoreGames = false;
    bool moreGamesEverywhere = false;
    std::string facebookBtn;
    bool skipCredits = false;
    bool skipFacebook = false;
    bool skipYear = false;
};

}  // namespace kibbo

#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/app/site_branding.h"
#include "game/services/ad_settings.h"

namespace kibbo {

inline constexpr int PART_COUNT = 5;

/// Whatever differs from one publisher's build to another's. An empty address opens nothing.
struct Settings {
    using PerPart = std::array<std::string, PART_COUNT>;

    bool isSponsor = true;
    /// None: the primary sponsor's own branding.
    std::optional<SiteBranding> siteBranding = SiteBranding::qorta();

    std::string makerSite;
    std::string contributorMail;
    std::string socialPage;
    std::string likeButtonHost;  ///< the like buttons show only where the game's address contains this
    std::string GOOGLE_PLAY_PAGE;
    /// The pages behind the menu's cards: parts 1 to 4, the phone edition of part 3, part 5.
    std::array<std::string, 6> PRIMARY_LINKS;

    PerPart primarySponsorLinks;
    PerPart primarySponsorWalkthrougs;
    std::string primarySponsorHome;
    std::string primarySponsorTopRated;
    std::string primarySponsorMobile;

    PerPart visitCounterIds;
    PerPart sponsorVisitCounterIds;     ///< sponsored builds of parts 1 and 2 are counted a second time
    PerPart analyticsAccounts;          ///< used by parts 3 and 4
    std::string phoneAnalyticsAccount;  ///< part 3 in the phone layout

    std::string qortaGameListId;
    std::string orvaneConnectKey;
    std::string orvane2015LoadKey;
    std::string fennickDomain;

    AdSettings ads;
};

/// A settings file that cannot be used. The message reads "file:line: reason".
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The defaults, changed by the text of a settings file (see docs/settings.md). Throws `SettingsError`.
Settings parseSettings(std::string_view text, const std::string& fileName);

/// `parseSettings` of a file on disk.
Settings readSettingsFile(const std::string& path);

}  // namespace kibbo

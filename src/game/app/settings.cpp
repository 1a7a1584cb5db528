/*
 * Turns the XML text of a settings file into a Settings record, starting from the defaults and
 * changing just what the file names. The overloads of read() descend the document: the field's
 * type picks the overload, and a record asks its forEachKey for the field that matches an
 * element's name. The first thing that does not fit ends the reading with an exception, so no
 * half-read record is returned.
 */
#include "game/app/settings.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "game/frame/my_func.h"

namespace kibbo {
namespace {

// Each `forEachKey` calls `key(name, field)` for all that a settings file may say about one record.
#define KEY(field) key(#field, record.field)

// The element's name is the field's own spelling, made by #field, so renaming a field changes the
// file format. A field that is not listed here is refused in a file as an unknown key.
void forEachKey(SiteBranding& record, auto key) {
    KEY(sponsor), KEY(link), KEY(loadingUrl), KEY(moregamesLink), KEY(facebookBtnLink), KEY(walkthroughLink);
    KEY(link3rezure1), KEY(link3rezure2), KEY(link3rezure3), KEY(link3rezure4);
    KEY(skipTracking), KEY(skipCopyright), KEY(visCopright), KEY(noPreloader), KEY(showLoaderVividi);
    KEY(logo), KEY(logoPreMc), KEY(logoPreX), KEY(logoPreY), KEY(logoPreY2), KEY(logoPreS), KEY(logoPreClicks);
    KEY(logoPreInnerPlay), KEY(loadingLogoFrom), KEY(playBtnDY), KEY(playBtnDY2), KEY(playBtnClass);
    KEY(autoPlayIntro), KEY(intro), KEY(introX), KEY(introY), KEY(introS), KEY(introFPS), KEY(hideLogoAtIntro);
    KEY(skipIntroClicks), KEY(skipMyIntro), KEY(orvaneGameId), KEY(orvaneDebug), KEY(pelkIDs), KEY(cheatVersion);
    KEY(logoBig), KEY(logoBigS), KEY(logoBigDX), KEY(logoBigDY), KEY(logoSmallS), KEY(logoSmallDX), KEY(logoSmallDY);
    KEY(logoBigSExact), KEY(logoDownDx), KEY(logoDownDy), KEY(logoAlwaysDown), KEY(logoUpDY), KEY(logoComixAlpha);
    KEY(logoInCredits), KEY(skipMoreGames), KEY(moreGamesEverywhere), KEY(facebookBtn), KEY(skipCredits);
    KEY(skipFacebook), KEY(skipYear);
}

void forEachKey(MediationIds& record, auto key) {
    KEY(admobBannerID), KEY(admobInterID), KEY(inmobiID);
}

void forEachKey(AdSettings& record, auto key) {
    KEY(videoAdGameId), KEY(storeAppId), KEY(bannerUnit), KEY(interstitialUnit), KEY(adServer), KEY(builtInIds);
    KEY(iosListings), KEY(androidListings), KEY(defaultListing);
}

// Nested records need no special case: siteBranding and ads lead back to read(), and from there to
// their own forEachKey. A field of a new type needs a read() overload or a forEachKey, or the code
// does not compile.
void forEachKey(Settings& record, auto key) {
    KEY(isSponsor), KEY(siteBranding), KEY(makerSite), KEY(contributorMail), KEY(socialPage), KEY(likeButtonHost);
    KEY(GOOGLE_PLAY_PAGE), KEY(PRIMARY_LINKS), KEY(primarySponsorLinks), KEY(primarySponsorWalkthrougs);
    KEY(primarySponsorHome), KEY(primarySponsorTopRated), KEY(primarySponsorMobile);
    KEY(visitCounterIds), KEY(sponsorVisitCounterIds), KEY(analyticsAccounts), KEY(phoneAnalyticsAccount);
    KEY(qortaGameListId), KEY(orvaneConnectKey), KEY(orvane2015LoadKey), KEY(fennickDomain), KEY(ads);
}

#undef KEY

/// Reads each kind of field from its element.
class Reader {
public:
    // Keeps a view of the text, not a copy, so the text must outlive the reader.
    Reader(std::string_view text, std::string fileName) : text_(text), fileName_(std::move(fileName)) {}

    Settings readAll() {
        pugi::xml_document document;
        // The parser works on its own copy, so its offsets can still be counted against text_.
        // Blanks around a text are trimmed and XML comments dropped, so neither disturbs the
        // checks below.
        const auto result =
            document.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_trim_pcdata);
        if (!result) fail(result.offset, result.description());
        const pugi::xml_node root = document.first_child();
        if (std::string_view(root.name()) != "settings") fail(root, "expected <settings>");
        if (root.next_sibling()) fail(root.next_sibling(), "something follows </settings>");
        Settings settings;
        read(root, settings);
        return settings;
    }

private:
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& reason) const {
        const std::string_view before = text_.substr(0, std::max<std::ptrdiff_t>(offset, 0));
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw SettingsError(fileName_ + ":" + std::to_string(line) + ": " + reason);
    }
    [[noreturn]] void fail(pugi::xml_node node, const std::string& reason) const { fail(node.offset_debug(), reason); }

    static std::string tagOf(pugi::xml_node node) { return std::string("<") + node.name() + ">"; }

    void refuseAttributes(pugi::xml_node node) const {
        if (node.first_attribute()) fail(node, tagOf(node) + " takes no attributes");
    }

    /// The children, which must be elements with names that differ, or else all be <item>s.
    std::vector<pugi::xml_node> elementsOf(pugi::xml_node node, bool areItems) const {
        refuseAttributes(node);
        std::vector<pugi::xml_node> elements;
        std::set<std::string> names;
        for (pugi::xml_node child : node) {
            if (child.type() != pugi::node_element) fail(child, tagOf(node) + " holds elements, not text");
            if (areItems && tagOf(child) != "<item>") fail(child, "expected <item>, found " + tagOf(child));
            // Without this a repeated element would quietly change what the first one set.
            if (!areItems && !names.insert(child.name()).second) fail(child, tagOf(child) + " is given twice");
            elements.push_back(child);
        }
        return elements;
    }

    void read(pugi::xml_node node, std::string& text) const {
        refuseAttributes(node);
        for (pugi::xml_node child : node) {
            if (child.type() == pugi::node_element) fail(child, tagOf(node) + " holds text, not elements");
        }
        // An empty element gives an empty text, which replaces the default.
        text = node.child_value();
    }

    void read(pugi::xml_node node, bool& flag) const {
        std::string text;
        read(node, text);
        if (text != "true" && text != "false") fail(node, tagOf(node) + " is true or false");
        flag = text == "true";
    }

    void read(pugi::xml_node node, double& number) const {
        std::string text;
        read(node, text);
        // Empty text is turned away here, before toNumber() is asked.
        const std::optional<double> parsed = text.empty() ? std::nullopt : MyFunc::toNumber(text);
        if (!parsed) fail(node, tagOf(node) + " is a number");
        number = *parsed;
    }

    /// A given value replaces the default as a whole, and the word "none" removes it.
    template <class Value>
    void read(pugi::xml_node node, std::optional<Value>& value) const {
        // The word is tested first, since the read() of a number or a record would refuse it.
        if (std::string_view(node.child_value()) == "none") return value.reset();
        // A fresh value drops the default's fields: a siteBranding that gives only a link has an
        // empty sponsor, not "Qorta".
        value = Value{};
        read(node, *value);
    }

    void read(pugi::xml_node node, std::vector<std::string>& list) const {
        for (pugi::xml_node item : elementsOf(node, true)) read(item, list.emplace_back());
    }

    // Fewer items than places leave the remaining defaults as they are. For a PerPart, which has
    // five places, a sixth item is an error reported at that item's own line.
    template <std::size_t size>
    void read(pugi::xml_node node, std::array<std::string, size>& list) const {
        const std::vector<pugi::xml_node> items = elementsOf(node, true);
        if (items.size() > size) fail(items[size], tagOf(node) + " holds " + std::to_string(size) + " items at most");
        for (std::size_t i = 0; i < items.size(); ++i) read(items[i], list[i]);
    }

    template <class Value>
    void read(pugi::xml_node node, std::map<std::string, Value>& map) const {
        // The element's name is the key. An entry that exists is read over in place, and a missing
        // one is created first.
        for (pugi::xml_node child : elementsOf(node, false)) read(child, map[child.name()]);
    }

    // The fallback for records. The overloads above are more specialised, so they win for texts,
    // flags, numbers, optionals, lists and maps.
    template <class Record>
    void read(pugi::xml_node node, Record& record) const {
        for (pugi::xml_node child : elementsOf(node, false)) {
            bool known = false;
            forEachKey(record, [&](std::string_view name, auto& field) {
                if (name != child.name()) return;
                known = true;
                read(child, field);
            });
            if (!known) fail(child, "unknown key " + tagOf(child));
        }
    }

    std::string_view text_;
    std::string fileName_;
};

}  // namespace

Settings parseSettings(std::string_view text, const std::string& fileName) {
    return Reader(text, fileName).readAll();
}

Settings readSettingsFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SettingsError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return parseSettings(text.str(), path);
}

}  // namespace kibbo

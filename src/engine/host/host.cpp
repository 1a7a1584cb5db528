/*
 * Works out the language code from a locale name, keeps the stores that were opened, and passes a
 * link on to the platform's launch() only if its address begins with a known prefix.
 */
#include "engine/host/host.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/letters.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> SAFE_PREFIXES{
    "http://", "https://", "mailto:", "market://", "itms-apps://", "amzn://"};
constexpr std::array<std::string_view, 4> TRADITIONAL_CHINESE{"tw", "hk", "mo", "hant"};

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    const std::string lower = lowerCase(locale);
    const std::string code = lower.substr(0, lower.find_first_of("_-.@"));
    if (code.size() != 2) return "en";
    if (code != "zh") return code;
    // The region must follow "zh" and its separator directly, at offset 3: "zh_TW.UTF-8" gives
    // "zh-TW", while "zh-Hans-HK" and a bare "zh" give "zh-CN".
    const bool traditional = std::any_of(TRADITIONAL_CHINESE.begin(), TRADITIONAL_CHINESE.end(),
                                         [&](std::string_view region) { return lower.find(region) == 3; });
    return traditional ? "zh-TW" : "zh-CN";
}

bool isSafeLink(std::string_view address) {
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return std::iscntrl(c); })) return false;
    const std::string lower = lowerCase(address);
    return std::any_of(SAFE_PREFIXES.begin(), SAFE_PREFIXES.end(), [&](std::string_view prefix) {
        // A prefix with nothing after it is refused, and so is an empty address.
        return lower.size() > prefix.size() && lower.starts_with(prefix);
    });
}

Store& Host::store(const std::string& name) {
    // The map never moves its elements, so references handed out earlier stay valid when more
    // stores are opened.
    return stores_.try_emplace(name, storage_, name).first->second;
}

void Host::openLink(const std::string& address) {
    if (isSafeLink(address)) launch(address);
}

}  // namespace engine

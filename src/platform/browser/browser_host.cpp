/*
 * Passes the engine's requests on to the page, and the page's calls back to the game. Offered
 * functions are kept by name in one map; the page is told of each offer, queues its calls, and
 * serveRequests runs them when the game's tick allows.
 */
#include "platform/browser/browser_host.h"

#include "platform/browser/imports.h"

namespace platform {

BrowserHost::BrowserHost(engine::Storage& storage, Size stage, double dotsPerInch)
    : Host(storage),
      info_{.manufacturer = "Kibbo Browser",
            .os = "Browser",
            .version = "BROWSER 1,0,0",
            .language = engine::languageOfLocale(js::received(js::host::locale()).value_or("")),
            .screenWidth = stage.width,
            .screenHeight = stage.height,
            .dotsPerInch = dotsPerInch} {}

void BrowserHost::serveRequests() {
    // Takes requests until the queue is empty, including those that a handler adds meanwhile. A
    // name without a handler finds an empty function and is skipped.
    while (const std::optional<std::string> function = js::received(js::host::nextRequest())) {
        // A copy, since a handler may take its own offer back.
        if (const std::function<void()> handler = offers_[*function]) handler();
    }
}

void BrowserHost::exit() {
    js::host::leave();
}

void BrowserHost::launch(const std::string& address) {
    js::host::open(address.c_str());
}

std::string BrowserHost::address() const {
    return js::received(js::host::address()).value_or("");
}

void BrowserHost::call(const std::string& function, std::optional<double> argument) {
    // NaN tells the page that there is no argument, so 0 remains a real one.
    js::host::call(function.c_str(), argument.value_or(NAN));
}

void BrowserHost::offer(const std::string& function, std::function<void()> handler) {
    // An empty handler withdraws the offer. It must be tested before the move below empties it.
    js::host::offer(function.c_str(), handler != nullptr);
    offers_[function] = std::move(handler);
}

bool BrowserHost::hasGameList() const {
    return js::host::hasGameList();
}

void BrowserHost::showGameList() {
    js::host::showGameList();
}

}  // namespace platform

/*
 * Answers the game from plain public fields and writes its requests into the same kind of fields,
 * so that a caller can set up answers beforehand and read the requests afterwards. RecordingHost
 * holds an optional RecordingPage and hands it out through page(), so calls on the page end up in
 * the page's own lists.
 */
#pragma once

#include <vector>

#include "engine/host/host.h"

namespace engine {

/// A page that writes down what it is told.
class RecordingPage : public Page {
public:
    std::string address() const override { return location; }
    void call(const std::string& function, std::optional<double> argument) override {
        // The names pile up in order, but only the latest argument is kept: a call without one
        // resets it to none.
        calls.push_back(function);
        lastArgument = argument;
    }
    void offer(const std::string& function, std::function<void()> handler) override {
        // A second offer under the same name replaces the first handler. Nothing here runs it;
        // that is left to whoever reads the map.
        offered[function] = std::move(handler);
    }
    bool hasGameList() const override { return holdsGameList; }
    void showGameList() override { ++gameListsShown; }

    std::string location;
    bool holdsGameList = false;

    std::vector<std::string> calls;
    std::optional<double> lastArgument;
    std::map<std::string, std::function<void()>> offered;
    int gameListsShown = 0;
};

/// A host with no world behind it: it writes down what the game asks for.
class RecordingHost : public Host {
public:
    using Host::Host;

    SystemInfo system() const override { return info; }
    std::string clipboard() override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    void showPointer(bool visible) override { pointerVisible = visible; }
    void addCursor(const std::string& name, const Cursor& cursor) override { cursors[name] = cursor; }
    void selectCursor(const std::string& name) override { selectedCursor = name; }
    void exit() override { exited = true; }
    // Null until hostingPage is filled. The pointer leads into the optional, so emptying that
    // leaves it dangling.
    Page* page() override { return hostingPage ? &*hostingPage : nullptr; }

    SystemInfo info;
    std::optional<RecordingPage> hostingPage;

    std::vector<std::string> links;
    std::string clipboardText;
    bool pointerVisible = true;
    std::map<std::string, Cursor> cursors;
    std::string selectedCursor;
    bool exited = false;

protected:
    void launch(const std::string& address) override { links.push_back(address); }
};

}  // namespace engine

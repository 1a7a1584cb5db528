#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/phone/extension.h"

namespace engine {

class BitmapData;

struct NotificationNotice {
    enum class Kind { shown, selected };

    Kind kind;
    std::string name;
    int id = 0;
    std::string data;
};

struct LocalNotification {
    enum class Icon { app, flag };

    std::string title;
    std::string body;
    Icon icon = Icon::app;
    int delaySeconds = 0;
    bool repeatsDaily = false;
};

/// Reminders that the system shows while the app is not running.
class Notifications : public Extension<NotificationNotice> {
public:
    virtual void initialise() { throw ExtensionError("notifications are not supported"); }
    virtual void schedule(int /*id*/, const LocalNotification&) {}
    virtual void cancel(int /*id*/) {}
    virtual void cancelAll() {}
    virtual void setBadgeNumber(int) {}
};

struct DialogNotice {
    enum class Kind { cancelled, closed };

    Kind kind;
    int id = 0;
    std::string data;  ///< of a closed dialog: the position of the chosen button, from "0"
};

/// The system's own message boxes.
class Dialogs : public Extension<DialogNotice> {
public:
    virtual void initialise() {}
    virtual bool isSupported() { return false; }
    virtual std::string version() { return {}; }
    virtual void showAlert(int /*id*/, const std::string& /*title*/, const std::string& /*message*/,
                           const std::string& /*button*/) {}
    virtual void showChoice(int /*id*/, const std::string& /*title*/, const std::string& /*message*/,
                            const std::vector<std::string>& /*buttons*/) {}
};

/// The sheet was completed, cancelled or closed, or it failed; `name` says which.
struct ShareNotice {
    std::string name;
    std::string activity;
    std::string error;
};

/// The system's share sheet.
class Sharing : public Extension<ShareNotice> {
public:
    virtual void initialiseCore() {}
    virtual void initialise() {}
    virtual bool isSupported() { return false; }
    virtual std::string version() { return {}; }
    virtual void share(const std::string& /*text*/, const std::shared_ptr<BitmapData>& /*picture*/,
                       const std::string& /*link*/) {}
};

}  // namespace engine

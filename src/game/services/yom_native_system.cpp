/*
 * Offers the phone's own services to the game: a reminder notification, alert and quit dialogs,
 * sharing and the save-image button. Dialogs and sharing are set up by run_dialog_server and
 * initNativeShare before use, while sendLocalNotification sets itself up on its first call.
 * Answers come back later through the listeners bound there; the one that acts on the game is OK
 * in the quit dialog, which onDialogNotice turns into GlobalEvent::QUIT.
 */
#include "game/services/global_event.h"
#include "game/services/yom_native.h"

namespace kibbo {

using namespace engine;

namespace {

constexpr int NOTIFICATION_ID = 1234;
constexpr int NOTIFICATION_DELAY_SECONDS = 3600;
constexpr int DIALOG_ID = 0;

}  // namespace

void YomNative::sendLocalNotification(const std::string& txt) {
    Notifications& notifications = *phone_.notifications;
    const auto onNotice = [this](const NotificationNotice& notice) {
        if (notice.kind != NotificationNotice::Kind::selected) return;
        log(notice.name + "::[" + std::to_string(notice.id) + "]::" + notice.data);
        try {
            phone_.notifications->cancel(notice.id);
        } catch (const ExtensionError&) {
            // The system may have taken it away already.
        }
    };
    // The flag is set before the attempt, so the setup is tried once: if initialise throws, hear
    // is skipped and later calls go straight to scheduling.
    if (!std::exchange(notificationsReady_, true)) {
        log("initializing notifications...");
        guarded("ERROR:", [&] {
            notifications.initialise();
            hear(notifications, onNotice);
        });
    }
    guarded("ERROR", [&] {
        // Clearing first keeps calls from piling up: after two calls only the second text is left,
        // due 3600 seconds later and then daily.
        notifications.cancelAll();
        notifications.setBadgeNumber(1);
        log("scheduling a notification...");
        notifications.schedule(NOTIFICATION_ID, {.title = txt,
                                                 .body = "Hello World!",
                                                 .icon = LocalNotification::Icon::flag,
                                                 .delaySeconds = NOTIFICATION_DELAY_SECONDS,
                                                 .repeatsDaily = true});
    });
}

void YomNative::run_dialog_server() {
    if (std::exchange(dialogsReady_, true)) return;
    Dialogs& dialogs = *phone_.dialogs;
    hear(dialogs, [this](const DialogNotice& notice) { onDialogNotice(notice); });
    guarded("ERROR::", [&] {
        dialogs.initialise();
        log("Dialog Supported: " + flagText(dialogs.isSupported()));
        log("Dialog Version: " + dialogs.version());
    });
}

void YomNative::invokeDialog(const std::string& txt) {
    log("invokeDialog...");
    // Cleared before the alert opens, so that its OK is not taken for the quit dialog's.
    quitDialogOpen_ = false;
    guarded("ERROR::", [&] { phone_.dialogs->showAlert(DIALOG_ID, txt, "", "OK"); });
}

void YomNative::quitGameDialog() {
    const char* question = getSysLang() == "zh-CN" ? "確認退出遊戲？" : "Are you sure to quit game?";
    quitDialogOpen_ = true;
    guarded("ERROR::", [&] { phone_.dialogs->showChoice(DIALOG_ID, question, "", {"OK", "Cancel"}); });
}

void YomNative::onDialogNotice(const DialogNotice& notice) {
    // Both dialogs have one id and an OK as their first button, and that of an alert must not quit the game.
    const bool wasQuitDialog = std::exchange(quitDialogOpen_, false);
    const std::string id = std::to_string(notice.id);
    if (notice.kind == DialogNotice::Kind::cancelled) return log("Dialog Cancelled: id=" + id + " data=" + notice.data);
    // After quitGameDialog the flag was true: OK gives "0" and goes on to QUIT, Cancel gives "1"
    // and stops at the test below. After invokeDialog it was false, and OK ends here.
    if (!wasQuitDialog) return;
    log("Dialog Closed: id=" + id + " button=" + notice.data);
    if (notice.data != "0") return;
    EventBroadcaster::getIns().dispatchEvent(GlobalEvent::QUIT);
    log("QUIT sent");
}

void YomNative::initNativeShare() {
    Sharing& sharing = *phone_.sharing;
    guarded("ERROR::", [&] {
        sharing.initialiseCore();
        sharing.initialise();
        log("Share Supported: " + flagText(sharing.isSupported()));
        if (!sharing.isSupported()) return;
        log("Share Version:   " + sharing.version());
        hear(sharing,
             [this](const ShareNotice& notice) { log(notice.name + "::" + notice.activity + "::" + notice.error); });
    });
}

void YomNative::nativeShare(const Text& scTxt, const Text& tcTxt, const Text& enTxt,
                            const std::shared_ptr<BitmapData>& bitmapData, const std::string& url) {
    const std::string language = getSysLang(false);
    const Text& wanted = language == "zh-CN" ? scTxt : language == "zh-TW" ? tcTxt : enTxt;
    // The first text that has a value wins: the wanted one, then enTxt, tcTxt, scTxt, and last an
    // empty string. With zh-CN and only tcTxt given, wanted and enTxt have none, so tcTxt is
    // shared.
    const std::string text = wanted.value_or(enTxt.value_or(tcTxt.value_or(scTxt.value_or(""))));
    guarded("ERROR::", [&] {
        if (phone_.sharing->isSupported()) phone_.sharing->share(text, bitmapData, url);
    });
}

MovieClip* YomNative::getSaveImgBtn() {
    // Built and bound to its click once; later calls return the same button.
    if (!saveImageButton_) {
        saveImageButton_ = makeClip("SaveImageBtn");
        enableSaveImage(saveImageButton_);
    }
    return saveImageButton_;
}

void YomNative::enableSaveImage(DisplayObject* button) {
    button->listen(CLICK, this, &YomNative::SaveImageToCameraRoll);
}

}  // namespace kibbo

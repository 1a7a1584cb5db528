/*
 * Checks what the host layer keeps and lets through: a Store that writes its values as text into a
 * storage, links that are filtered before they are opened, locale names turned into languages, and
 * the back key. MemoryStorage and RecordingHost stand in for the platform, so a test can plant a
 * stored text or read back what was asked for.
 */
#include <gtest/gtest.h>

#include "engine/display/stage.h"
#include "engine/host/recording_host.h"
#include "engine/runtime.h"

namespace engine {
namespace {

TEST(Store, EveryKindOfValueIsThereAtTheNextRunWithoutAnOrderlyExit) {
    MemoryStorage storage;
    // Markup characters, both quotes, line breaks, outer blanks and a letter beyond ASCII: all
    // must survive being written as XML and read again.
    const std::string awkward = " <a href=\"x\">&'\n\tЯ ";
    const Store::Record scores{{"77", 600}, {"86", 0.1}};
    Store first(storage, "game");
    first.setNumber("level", 1.0 / 3);
    first.setText("name", awkward);
    first.setText("empty", "");
    first.setFlag("music", false);
    first.setRecord("scores", scores);

    // The first store is still alive, so whatever this one finds was written by the setters
    // themselves and not by a destructor.
    Store second(storage, "game");
    EXPECT_EQ(second.number("level"), 1.0 / 3);
    EXPECT_EQ(second.text("name"), awkward);
    EXPECT_EQ(second.text("empty"), "");
    EXPECT_EQ(second.flag("music"), false);
    EXPECT_EQ(second.record("scores"), scores);
    EXPECT_FALSE(second.number("name")) << "a value of another kind counts as missing";
    EXPECT_FALSE(Store(storage, "other").number("level"));

    second.clear();
    EXPECT_FALSE(Store(storage, "game").number("level"));
}

TEST(Store, ADamagedTextIsSetAsideAndNeverWrittenOver) {
    for (const char* damaged : {"", "\x01\xff junk", "<store><number key='level' value='3'/>", "<other/>"}) {
        MemoryStorage storage;
        storage.texts["game"] = damaged;
        Store store(storage, "game");
        EXPECT_FALSE(store.number("level"));
        store.setNumber("level", 1);
        // The write above must not cost the old text, which is kept unchanged under the name with
        // ".damaged" added.
        EXPECT_EQ(storage.read("game.damaged"), damaged);
    }
}

TEST(Store, AnUnreadableValueCostsOnlyItself) {
    MemoryStorage storage;
    storage.texts["game"] = R"(<store><number key="a" value="nan"/><number key="b" value="3x"/>
        <flag key="c" value="maybe"/><number key="d" value="4"/></store>)";
    const Store store(storage, "game");
    // A number must be finite and take up the whole text, so "nan" and "3x" count as missing,
    // while the neighbour "d" still reads as 4.
    EXPECT_FALSE(store.number("a") || store.number("b") || store.flag("c"));
    EXPECT_EQ(store.number("d"), 4);
}

TEST(Host, OpensOnlyWebMailAndStoreAddresses) {
    // The scheme is matched without regard to case, and the address is passed on as it was given.
    const std::vector<std::string> safe{"http://a.example", "HTTPS://a.example/?b=c", "mailto:a@b.example",
                                        "market://details?id=a"};
    MemoryStorage storage;
    RecordingHost host(storage);
    for (const char* unsafe : {"", "copyright", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                               " http://a.example", "http://a.example\nb"}) {
        host.openLink(unsafe);
    }
    for (const std::string& address : safe) host.openLink(address);
    EXPECT_EQ(host.links, safe);
}

TEST(Host, ReadsTheLanguageOfALocale) {
    // Region and encoding are dropped, except for Chinese, where they choose between zh-CN and
    // zh-TW. "C" names no language and gives English.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt"}, {"RU", "ru"},      {"zh_CN", "zh-CN"},
                                                         {"zh-Hant", "zh-TW"},  {"C.UTF-8", "en"}, {"", "en"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(Host, TheBackKeyExitsUnlessAListenerTakesIt) {
    MemoryStorage storage;
    RecordingHost host(storage);
    Runtime runtime({.host = &host}, 650, 500, 1);
    {
        // The listener lives only as long as this owner, so after the block nothing prevents the
        // default and the key exits.
        Owner window;
        runtime.stage().listen(KEY_DOWN, &window, [](KeyboardEvent& event) { event.preventDefault(); });
        runtime.pressBackKey();
        EXPECT_FALSE(host.exited);
    }
    runtime.pressBackKey();
    EXPECT_TRUE(host.exited);
}

}  // namespace
}  // namespace engine

/*
 * Tests styled text from the parser up to the controls. The first tests call `parseMarkup` and
 * `TextLayout` directly; the `Controls` tests put a field or a drop-down on a stage and drive it
 * with pointer, key and text events, then look at its text, its selection or what the recording
 * host was asked to do. Click positions follow from characters 5 pixels wide and a text that
 * starts 2 pixels inside the field.
 */
#include "engine/display/text_field.h"

#include <gmock/gmock.h>

#include "engine/display/drop_down.h"
#include "engine/display/stage.h"
#include "engine/display/text/text_layout.h"
#include "engine/host/recording_host.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Without a painter, each character of this format is 5 pixels wide, and a line is 12 high.
constexpr TextFormat SMALL{.size = 10};

TEST(Markup, StylesNestAndEnd) {
    const auto spans = parseMarkup(
        "a<a href='x?p&amp;q' target='_blank'><u><B>b</B></u>c</a><br/>"
        "<font color=\"#ff0000\" size='20'>&lt;d&gt;",
        {});
    // The spans are "a", "b", "c", the line break and "<d>". Tag names match in either case,
    // entities are decoded in attributes too, and the unclosed `font` holds to the end.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[1].style, (TextStyle{{.bold = true}, {}, true, "x?p&q"}));
    EXPECT_EQ(spans[2].style, (TextStyle{.link = "x?p&q"}));
    EXPECT_EQ(spans[3].text, "\n");
    EXPECT_EQ(spans[4].text, "<d>");
    EXPECT_EQ(spans[4].style, (TextStyle{{.size = 20}, Colour::rgb(0xFF0000)}));
}

TEST(Markup, BrokenMarkupKeepsItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"a < b", "a < b"}, {"</b></>a<>", "a"}, {"<a href=>a", "a"}, {"<i>a & b", "a & b"}, {"<a href='x>a", "a"}};
    // `at` throws if broken markup yields no span at all, where an index would read past the end.
    for (const auto& [markup, text] : cases) EXPECT_EQ(parseMarkup(markup, {}).at(0).text, text) << markup;
}

TEST(TextLayout, WrapsAtBlanksAndCutsOnlyWordsThatCannotFit) {
    // 25 pixels hold five characters. The blank at a wrap is dropped, the empty line is kept, and
    // the seven-letter word is cut into five and two, counted by characters and not by bytes.
    const TextLayout layout({{"ab cd ef\n\nжжжжжжж", TextStyle::of(SMALL)}}, SMALL, 25, true, nullptr);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines())
        lines.push_back(line.runs.empty() ? "" : line.runs[0].span.text);
    EXPECT_THAT(lines, ElementsAre("ab cd", "ef", "", "жжжжж", "жж"));
}

class Controls : public testing::Test {
protected:
    void click(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    void press(int code, bool control = false, bool shift = false) {
        stage.keyDown(KeyboardEvent(code, control, shift));
    }

    TextField* input(const std::string& text, bool multiline = false) {
        return stage.addChild(make<TextField>(TextDef{text, SMALL, 54, 28, multiline, true}));
    }

    // The order of these members matters: the host is built on the storage, the runtime on the
    // host, and the stage belongs to the runtime.
    MemoryStorage storage;
    RecordingHost host{storage};
    Runtime run{{.host = &host}, 400, 400, 1};
    Stage& stage = run.stage();
};

TEST_F(Controls, AnAutoSizedFieldFollowsItsText) {
    TextField* field = input("twelve chars");
    field->setAutoSize(true);
    // Twelve characters of 5 pixels and a line of 12, with 2 pixels added on each side, give 64 by
    // 16.
    EXPECT_EQ(field->getBounds(field), (Rect{0, 0, 64, 16}));
    field->setMultiline(true);
    // Once multiline, the field is back at the size it was made with, even though auto-sizing was
    // turned on.
    EXPECT_EQ(field->getBounds(field), (Rect{0, 0, 54, 28}));
}

TEST_F(Controls, OnlyTheLinkOfACentredTextOpens) {
    TextField* field =
        stage.addChild(make<TextField>(TextDef{"", {.size = 10, .align = TextFormat::Align::centre}, 104}));
    field->setHtmlText("by <a href='https://example.org/'><b>Tarvik</b></a>!");
    // The ten characters take 50 of the inner 100 pixels, so the text starts at 27. "by " reaches
    // to 42 and the link from there to 72: x = 35 misses it and x = 50 hits it.
    click({35, 8});
    EXPECT_FALSE(stage.wantsHandCursor());
    click({50, 8});
    EXPECT_TRUE(stage.wantsHandCursor());
    EXPECT_THAT(host.links, ElementsAre("https://example.org/"));

    field->setText("plain");
    stage.pointerMove({51, 8});
    EXPECT_FALSE(stage.wantsHandCursor());
}

TEST_F(Controls, EditsByWholeCharacters) {
    TextField* field = input("aжb");
    // (12 - 2) / 5 = 2 puts the caret behind the second character, which takes two bytes; the
    // backspace has to remove both.
    click({12, 8});
    press(key::BACKSPACE);
    stage.textInput("é");
    press(key::LEFT);
    press(key::LEFT);
    // The caret is at the start by now, so this does nothing and the delete after it takes the
    // "a".
    press(key::BACKSPACE);
    press(key::DELETE);
    EXPECT_EQ(field->text(), "éb");

    field->setEditable(false);
    stage.textInput("x");
    press(key::DELETE);
    EXPECT_EQ(field->text(), "éb");
}

TEST_F(Controls, CutsAndPastesASelection) {
    TextField* field = input("one two");
    stage.pointerDown({2, 8});
    // The release at 17 ends the selection behind "one", and Shift with the right arrow adds the
    // blank.
    stage.pointerUp({17, 8});
    press(key::RIGHT, false, true);
    press('X', true);
    EXPECT_EQ(host.clipboardText, "one ");

    // In a single-line field the pasted line break turns into one blank.
    host.clipboardText = "\r\nthree four five";
    press(key::END);
    press('V', true);
    EXPECT_EQ(field->text(), "two three four five");

    // The 19 characters take 95 pixels, of which 50 are shown, so x = 47 lies 90 pixels into the
    // text, just before its last character.
    click({47, 8});  // the text has scrolled to its end
    press(key::END, false, true);
    EXPECT_EQ(field->selectedText(), "e");
}

TEST_F(Controls, OfTheKeysOnlyEnterLeavesAField) {
    TextField* field = input("abcd", true);
    std::vector<int> heard;
    stage.listen(KEY_DOWN, &stage, [&](KeyboardEvent& event) { heard.push_back(event.keyCode); });
    click({12, 8});
    // A key press alone enters no letter; text arrives through `textInput`.
    press('R');
    press(key::ENTER);
    // Of the two Enters, one plain and one with Shift, just one breaks the line and just one is
    // heard by the stage.
    press(key::ENTER, false, true);
    press(key::UP);
    stage.textInput(">");
    EXPECT_EQ(field->text(), ">ab\ncd");
    EXPECT_THAT(heard, ElementsAre(key::ENTER));
}

TEST_F(Controls, ADropDownChoosesByPointerAndKeys) {
    std::vector<std::string> rows, chosen;
    for (char letter = 'a'; letter <= 'z'; ++letter) rows.emplace_back(1, letter);
    DropDown* list = stage.addChild(make<DropDown>(100, rows));
    list->listen(CHANGE, list, [&] { chosen.push_back(list->text()); });
    // Place 0 is the control itself and the rows open below it, so place 3 is "c".
    const auto row = [](int place) { return Point{20, (place + 0.5) * DropDown::ROW_HEIGHT}; };

    click(row(0));
    click(row(3));

    click(row(0));
    // Dragging at the right edge scrolls to the end, which makes the last row shown "z".
    stage.pointerDown({95, 30});
    stage.pointerUp({95, 390});
    click(row(DropDown::MOST_ROWS_SHOWN));

    click(row(0));
    // Typing a letter goes to its row; the down arrow then moves from "m" to "n".
    stage.textInput("m");
    press(key::DOWN);
    press(key::ENTER);

    click(row(0));
    // A click elsewhere closes the list without choosing, so `chosen` gets no fourth entry.
    click({300, 300});
    EXPECT_FALSE(list->isOpen());
    EXPECT_THAT(chosen, ElementsAre("c", "z", "n"));

    click(row(0));
    // Removed while open, the control must take its rows off the stage too.
    list->removeFromParent();
    EXPECT_EQ(stage.numChildren(), 0);
}

}  // namespace
}  // namespace engine

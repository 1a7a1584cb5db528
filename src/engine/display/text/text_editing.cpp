// The half of TextField that answers the pointer and the keys in an editable field.

#include "engine/display/text/text_layout.h"
#include "engine/display/text/utf8.h"
#include "engine/display/text_field.h"
#include "engine/host/host.h"
#include "engine/runtime.h"

namespace engine {
namespace {

bool isEnter(int keyCode) {
    return keyCode == key::ENTER || keyCode == key::NUMPAD_ENTER;
}

/// Typed or pasted text without control characters; line breaks turn into blanks where there is only one line.
std::string cleaned(std::string_view typed, bool multiline) {
    // A carriage return is dropped, so "a\r\nb" becomes "a\nb" with several lines and "a b" with
    // one. Without the cast, bytes of UTF-8 from 0x80 on would be negative where char is signed,
    // and be lost.
    std::string text;
    for (const char byte : typed) {
        if (byte == '\n' || byte == '\t')
            text += byte == '\n' && multiline ? '\n' : ' ';
        else if (static_cast<unsigned char>(byte) >= ' ')
            text += byte;
    }
    return text;
}

/// The scroll nearest to the present one that shows the stretch from `begin` to `end` in a window.
double scrolledTo(double scroll, double begin, double end, double window, double content) {
    // With a window of 96 and content of 200, a caret at 130 takes a scroll of 0 to 34, and a
    // caret at 20 then takes it to 20. The first limit closes the gap left by text that shrank.
    // `begin` comes last, so it wins where the stretch is larger than the window.
    scroll = std::min(scroll, std::max(content - window, 0.0));
    return std::min(std::max(scroll, end - window), begin);
}

}  // namespace

void TextField::listenForEditing() {
    listen(MOUSE_DOWN, this, [this](MouseEvent& event) {
        if (def_.editable) moveCaret(layout().offsetAt(inLayout(event.stagePoint)), false);
    });
    listen(MOUSE_MOVE, this, [this](MouseEvent& event) {
        if (event.buttonDown && isBeingEdited()) moveCaret(layout().offsetAt(inLayout(event.stagePoint)), true);
    });
    listen(TEXT_INPUT, this, [this](TextEvent& event) {
        if (def_.editable) replaceSelection(event.text);
    });
    listen(KEY_DOWN, this, &TextField::onKey);
}

void TextField::onKey(KeyboardEvent& event) {
    const int code = event.keyCode;
    const bool breaksLine = isEnter(code) && event.shiftKey && def_.multiline;
    const bool isForOthers = isEnter(code) || code == key::ESCAPE || code == key::BACK || code == key::MENU;
    // Returning before stopPropagation lets these keys travel on, Shift+Enter in a field of one
    // line among them.
    if (!def_.editable || (isForOthers && !breaksLine)) return;
    event.stopPropagation();

    if (breaksLine) {
        replaceSelection("\n");
    } else if (code == key::BACKSPACE || code == key::DELETE) {
        // With nothing selected, the anchor steps over one character, which becomes the selection
        // to remove. At the end of the text in that direction it cannot move, and replaceSelection
        // does nothing.
        if (anchor_ == caret_)
            anchor_ = code == key::DELETE ? nextCharacter(text_, caret_) : previousCharacter(text_, caret_);
        replaceSelection("");
    } else if (const auto destination = destinationOf(event)) {
        moveCaret(*destination, event.shiftKey);
    } else if (event.ctrlKey) {
        runShortcut(code);
    }
}

void TextField::runShortcut(int keyCode) {
    if (keyCode == 'A') {
        anchor_ = 0;
        moveCaret(text_.size(), true);
    }
    Host* host = runtime().services.host;
    if (!host) return;
    if ((keyCode == 'C' || keyCode == 'X') && anchor_ != caret_) host->setClipboard(selectedText());
    if (keyCode == 'X') replaceSelection("");
    if (keyCode == 'V') replaceSelection(host->clipboard());
}

std::optional<std::size_t> TextField::destinationOf(const KeyboardEvent& event) const {
    const TextLayout::Line& line = layout().lineOf(caret_);
    // Without Shift, Left and Right close a selection at its edge: with 3 to 7 selected they lead
    // to 3 and 7.
    const bool dropsSelection = anchor_ != caret_ && !event.shiftKey;
    switch (event.keyCode) {
        case key::LEFT: return dropsSelection ? selectionBegin() : previousCharacter(text_, caret_);
        case key::RIGHT: return dropsSelection ? selectionEnd() : nextCharacter(text_, caret_);
        // One pixel outside the line's box lies its neighbour; on the first or last line offsetAt
        // stays in the same one.
        case key::UP: return layout().offsetAt({layout().xOf(line, caret_), line.box.top() - 1});
        case key::DOWN: return layout().offsetAt({layout().xOf(line, caret_), line.box.bottom() + 1});
        case key::HOME: return event.ctrlKey ? 0 : line.begin;
        case key::END: return event.ctrlKey ? text_.size() : line.end;
        default: return std::nullopt;
    }
}

void TextField::moveCaret(std::size_t to, bool selecting) {
    caret_ = to;
    if (!selecting) anchor_ = to;
    const TextLayout::Line& line = layout().lineOf(to);
    const double x = layout().xOf(line, to);
    const Rect window = box().inflated(-PADDING, -PADDING);
    scroll_ = {scrolledTo(scroll_.x, x, x, window.width, textWidth()),
               scrolledTo(scroll_.y, line.box.top(), line.box.bottom(), window.height, textHeight())};
    // The text is unchanged, so the layout is kept and only the picture, which shows caret and
    // scroll, is dropped.
    picture_.reset();
}

void TextField::replaceSelection(std::string_view typed) {
    const std::string inserted = cleaned(typed, def_.multiline);
    const std::size_t begin = selectionBegin();
    if (inserted.empty() && anchor_ == caret_) return;
    // An edit makes a rich field plain: from here on layout() reads text_ and not the markup.
    def_.html = false;
    change(text_, text_.substr(0, begin) + inserted + text_.substr(selectionEnd()));
    // This follows the change because it lays out the new text, and the old caret may lie beyond
    // its end. CHANGE goes out last, so that listeners find text and caret settled.
    moveCaret(begin + inserted.size(), false);
    dispatchEvent(CHANGE);
}

}  // namespace engine

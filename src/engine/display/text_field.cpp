/*
 * Holds the text of a field, lays it out on demand and builds the picture that the renderer draws.
 * Text, format and size are set through change(), which drops layout and picture; layout() and
 * picture() build them again when next asked. A rich field is laid out from the markup in
 * def_.text, a plain one from text_, which has the characters without tags in both cases. Points
 * on the stage go through inLayout() to find a link or a caret place, and picture() shifts the
 * text by the same padding and scroll in the opposite direction.
 */
#include "engine/display/text_field.h"

#include "engine/display/render/item.h"
#include "engine/display/stage.h"
#include "engine/display/text/text_layout.h"
#include "engine/host/host.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr Colour SELECTION_COLOUR = Colour::rgb(0x4AA3FF, 0.4);

// As shares of the font's size.
constexpr double UNDERLINE_DROP = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.07;

Item borderItem(const Rect& box, Colour colour) {
    // Half a pixel inside the box, so that a line one pixel wide covers whole pixels: in a box 100
    // wide the path runs from 0.5 to 99.5.
    const Stroke line{.paint = {colour}, .join = Stroke::Join::miter};
    return {.drawing =
                std::make_shared<Drawing>(std::vector<Figure>{{Path::rectangle(box.inflated(-0.5, -0.5)), {}, line}})};
}

}  // namespace

TextField::TextField(TextDef def) : def_(std::move(def)) {
    mouseEnabled = true;
    if (def_.html)
        setHtmlText(def_.text);
    else
        setText(def_.text);

    listen(MOUSE_MOVE, this, [this](MouseEvent& event) { setButtonMode(!linkAt(event.stagePoint).empty()); });
    listen(CLICK, this, [this](MouseEvent& event) {
        // Away from a link the address is empty, and openLink does nothing with it.
        if (Host* host = runtime().services.host) host->openLink(linkAt(event.stagePoint));
    });
    listenForEditing();
}

void TextField::setText(std::string text) {
    // Setting the same plain text again keeps caret and scroll. A rich field goes on even if the
    // characters match, since its styles have to go.
    if (!def_.html && text == text_) return;
    def_.html = false;
    change(text_, text);
    caret_ = anchor_ = 0;
    scroll_ = {};
}

void TextField::setHtmlText(std::string markup) {
    std::string plain;
    for (const TextSpan& span : parseMarkup(markup, {})) plain += span.text;
    // setText marks the field as plain, so the flag and the markup can only be set after it. The
    // style given to the parser above does not matter, as only the characters are kept.
    setText(std::move(plain));
    def_.html = true;
    change(def_.text, markup);
}

void TextField::setSize(double width, double height) {
    change(def_.width, width);
    change(def_.height, height);
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

Rect TextField::box() const {
    if (!autoSize_) return {0, 0, def_.width, def_.height};
    // With several lines the width stays the given one, because the text is wrapped to it; only
    // the height follows the text.
    return {0, 0, def_.multiline ? def_.width : textWidth() + 2 * PADDING, textHeight() + 2 * PADDING};
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        const TextStyle style = TextStyle::of(def_.format);
        const auto spans = def_.html ? parseMarkup(def_.text, style) : std::vector<TextSpan>{{text_, style}};
        // Measured from def_.width and not from box(), which asks the layout for its size when the
        // field sizes itself. A width of 100 leaves 96 for the text.
        const auto width = autoSize_ && !def_.multiline ? std::nullopt : std::optional(def_.width - 2 * PADDING);
        layout_ = std::make_shared<TextLayout>(spans, def_.format, width, def_.multiline, runtime().services.painter);
    }
    return *layout_;
}

bool TextField::isBeingEdited() const {
    return def_.editable && stage() && stage()->focus() == this;
}

std::string TextField::linkAt(Point global) const {
    const TextLayout::Run* run = def_.html ? layout().runAt(inLayout(global)) : nullptr;
    return run ? run->span.style.link : "";
}

const Item& TextField::picture() const {
    // Gaining or losing the focus does not pass through change(), so the cached picture also has
    // to match in whether it shows a caret.
    if (picture_ && pictureHasCaret_ == isBeingEdited()) return *picture_;
    pictureHasCaret_ = isBeingEdited();

    Item window{.mask = {boxItem(box())}};
    // Added before the text, so that the selection lies behind the letters.
    if (pictureHasCaret_) addSelection(window);
    addText(window);
    // Only what is inside the window scrolls; background and border are added outside it and stay
    // in place.
    for (Item& item : window.children)
        item.transform = Matrix::translation(PADDING - scroll_.x, PADDING - scroll_.y) * item.transform;

    Item whole;
    if (background_) whole.children.push_back(boxItem(box(), *background_));
    whole.children.push_back(std::move(window));
    if (border_) whole.children.push_back(borderItem(box(), *border_));
    picture_ = std::make_shared<Item>(std::move(whole));
    return *picture_;
}

void TextField::addText(Item& window) const {
    for (const TextLayout::Line& line : layout().lines()) {
        for (const TextLayout::Run& run : line.runs) {
            const TextStyle& style = run.span.style;
            const Point start{line.box.x + run.x, line.baseline};
            window.children.push_back(
                {.text = std::make_shared<TextRun>(TextRun{run.span.text, style.font, style.colour, run.width}),
                 .transform = Matrix::translation(start.x, start.y)});
            if (!style.underline) continue;
            const double size = style.font.size;
            const Rect rule{start.x, start.y + size * UNDERLINE_DROP, run.width, size * UNDERLINE_THICKNESS};
            window.children.push_back(boxItem(rule, style.colour));
        }
    }
}

void TextField::addSelection(Item& window) const {
    for (const TextLayout::Line& line : layout().lines()) {
        // On a line outside the selection both ends fall on the same edge, so no box is drawn.
        const double left = layout().xOf(line, selectionBegin()), right = layout().xOf(line, selectionEnd());
        if (right > left)
            window.children.push_back(boxItem({left, line.box.y, right - left, line.box.height}, SELECTION_COLOUR));
    }
    // The caret is drawn even when the selection is empty, as a bar one pixel wide.
    const TextLayout::Line& line = layout().lineOf(caret_);
    window.children.push_back(
        boxItem({layout().xOf(line, caret_), line.box.y, 1, line.box.height}, def_.format.colour));
}

}  // namespace engine

/*
 * Shows a box with the chosen text and, while open, a separate list on the stage that follows the
 * mouse and the keyboard. Pressing the box toggles the list; stage and list listeners then feed
 * highlight, which keeps the highlighted row in view, or choose, which takes that row and closes.
 * A null list_ means closed, and highlight and refreshList may run only while it is set. The list
 * is redrawn whole whenever the highlight or the scroll position changes.
 */
#include "engine/display/drop_down.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"

namespace engine {
namespace {

// Also the width of the box's arrow column, which makeLabel leaves free in the box and in the rows
// alike.
constexpr double BAR_WIDTH = 14;
constexpr double LEAST_THUMB_HEIGHT = 16;
constexpr Colour PAPER = Colour::rgb(0xFFFDF6);
constexpr Colour INK = Colour::rgb(0x3B2A55);
constexpr Colour EDGE = Colour::rgb(0x8C7FA6);
constexpr Colour SHADE = Colour::rgb(0xE2D8F4);

Ref<TextField> makeLabel(const std::string& text, double width) {
    return make<TextField>(TextDef{text, {TextFormat::Face::plain, 11, INK}, width - BAR_WIDTH, DropDown::ROW_HEIGHT});
}

}  // namespace

DropDown::DropDown(double width, std::vector<std::string> rows) : width_(width), rows_(std::move(rows)) {
    // Presses then report the box itself as their object, not its label or plate, which onPress
    // relies on.
    mouseChildren = false;
    setButtonMode(true);
    Shape* plate = addChild(make<Shape>());
    const Path outline = Path::rectangle({0, 0, width, ROW_HEIGHT});
    plate->fill(outline, PAPER);
    plate->stroke(outline, EDGE, 1);
    const Point tip{width - BAR_WIDTH / 2, ROW_HEIGHT / 2 + 2.5};
    plate->fill(Path().moveTo(tip).lineTo(tip + Point{-4, -5}).lineTo(tip + Point{4, -5}).close(), INK);
    label_ = addChild(makeLabel("", width));
    listen(MOUSE_DOWN, this, [this] { isOpen() ? close() : open(); });
}

void DropDown::open() {
    // An open list has at least one row; choose, highlight and the clamps depend on that.
    if (rows_.empty()) return;
    list_ = make<Container>();
    list_->mouseChildren = false;
    stage()->addChild(list_);
    stage()->setFocus(list_);

    const Rect box = getBounds(nullptr);
    // The list is no child of the box, so it must take over the box's scale. Only the horizontal
    // scale is read, and it serves both directions.
    const double scale = globalMatrix().a, height = rowsShown() * ROW_HEIGHT * scale;
    const bool fitsBelow = box.bottom() + height <= stage()->stageHeight();
    list_->setScale(scale);
    // With a stage 600 high and a box from 482 to 500, ten rows at scale 1 need 180 and would end
    // at 680, so the list goes above, at 302. It never starts above the stage's top edge.
    list_->setPosition({localToGlobal().x, fitsBelow ? box.bottom() : std::max(box.top() - height, 0.0)});

    // The list owns these listeners, so they go when it does.
    stage()->listen(MOUSE_DOWN, list_.get(), [this](MouseEvent& event) { onPress(event); });
    stage()->listen(MOUSE_MOVE, list_.get(), [this](MouseEvent& event) { onMove(event); });
    stage()->listen(MOUSE_UP, list_.get(), [this](MouseEvent& event) { onRelease(event); });
    list_->listen(KEY_DOWN, this, &DropDown::onKey);
    list_->listen(TEXT_INPUT, this, &DropDown::jumpToLetter);

    const auto shown = std::find(rows_.begin(), rows_.end(), text());
    // A text that is no row keeps the previous highlight. This call also draws the list for the
    // first time.
    highlight(shown == rows_.end() ? highlighted_ : int(shown - rows_.begin()));
}

void DropDown::close() {
    if (!list_) return;
    list_->removeFromParent();
    list_ = nullptr;
    draggingBar_ = false;
}

void DropDown::choose() {
    setText(rows_[highlighted_]);
    // Closing comes before the event, so a CHANGE listener finds the new text and a closed list.
    close();
    dispatchEvent(CHANGE);
}

void DropDown::onPress(MouseEvent& event) {
    // The box's own listener deals with presses on the box. Without this test, the press that
    // opens the list could close it again on reaching the stage.
    if (!list_ || event.object == this) return;
    if (event.object != list_) return close();
    draggingBar_ = scrolls() && list_->mouse().x >= width_ - BAR_WIDTH;
    onMove(event);
}

void DropDown::onMove(MouseEvent& event) {
    if (!list_) return;
    const double rowsDown = std::clamp(list_->mouse().y / ROW_HEIGHT, 0.0, double(rowsShown()));
    if (draggingBar_) {
        // The middle of the view follows the pointer. With 50 rows, 20 of them shown, and the
        // pointer halfway down, this is 25 - 10 = 15, within 0 to 30. The highlight stays where it
        // was, even out of view.
        firstShown_ =
            std::clamp(int(rowsDown / rowsShown() * rowCount()) - rowsShown() / 2, 0, rowCount() - rowsShown());
        refreshList();
    } else if (event.object == list_) {
        // At the very bottom edge rowsDown equals rowsShown(), one more than the last place, hence
        // the limit.
        highlight(firstShown_ + std::min(int(rowsDown), rowsShown() - 1));
    }
}

void DropDown::onRelease(MouseEvent& event) {
    // Choosing on release lets the user press the box, drag to a row and let go in one gesture. A
    // release over the box leaves the list open, and one that ends a drag of the bar chooses
    // nothing.
    if (list_ && event.object == list_ && !draggingBar_) choose();
    draggingBar_ = false;
}

void DropDown::onKey(KeyboardEvent& event) {
    event.stopPropagation();
    // Steps past either end are clamped by highlight, so the arrows stop there and do not wrap.
    if (event.keyCode == key::UP) highlight(highlighted_ - 1);
    if (event.keyCode == key::DOWN) highlight(highlighted_ + 1);
    if (event.keyCode == key::HOME) highlight(0);
    if (event.keyCode == key::END) highlight(rowCount() - 1);
    if (event.keyCode == key::ESCAPE) close();
    if (event.keyCode == key::ENTER || event.keyCode == key::NUMPAD_ENTER) choose();
}

void DropDown::jumpToLetter(const TextEvent& event) {
    for (int step = 1; step <= rowCount(); ++step) {
        // The search starts after the highlighted row, wraps, and tries that row last: from row 3
        // of 5 the order is 4, 0, 1, 2, 3. Repeating a letter thus cycles through its rows. Case
        // matters.
        const int row = (highlighted_ + step) % rowCount();
        if (rows_[row].starts_with(event.text)) return highlight(row);
    }
}

void DropDown::highlight(int row) {
    highlighted_ = std::clamp(row, 0, rowCount() - 1);
    // Scrolls no further than needed: with 20 rows shown from row 0, highlighting row 25 makes row
    // 6 the first. The lower limit may be negative, but firstShown_ itself never becomes so.
    firstShown_ = std::clamp(firstShown_, highlighted_ - rowsShown() + 1, highlighted_);
    refreshList();
}

void DropDown::refreshList() {
    list_->removeChildren();
    // The plate is added first and so lies beneath the labels, even though shading is drawn on it
    // later.
    Shape* plate = list_->addChild(make<Shape>());
    const Rect all{0, 0, width_, rowsShown() * ROW_HEIGHT};
    plate->fill(Path::rectangle(all), PAPER);
    for (int place = 0; place < rowsShown(); ++place) {
        const Rect row{0, place * ROW_HEIGHT, width_, ROW_HEIGHT};
        if (firstShown_ + place == highlighted_) plate->fill(Path::rectangle(row), SHADE);
        list_->addChild(makeLabel(rows_[firstShown_ + place], width_))->setY(row.y);
    }
    if (scrolls()) {
        const double height = std::max(all.height * rowsShown() / rowCount(), LEAST_THUMB_HEIGHT);
        // The thumb's free travel is shared out over the possible first rows. For 50 rows the list
        // is 360 high and the thumb 144, so first row 15 of 30 puts it at 108. The divisor is
        // above zero only because the list scrolls.
        const double top = (all.height - height) * firstShown_ / (rowCount() - rowsShown());
        plate->fill(Path::rectangle({width_ - BAR_WIDTH, 0, BAR_WIDTH, all.height}), SHADE);
        plate->fill(Path::rectangle(Rect{width_ - BAR_WIDTH, top, BAR_WIDTH, height}.inflated(-2, -2)), EDGE);
    }
    plate->stroke(Path::rectangle(all), EDGE, 1);
}

}  // namespace engine

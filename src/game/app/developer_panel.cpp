/*
 * Puts a frame counter in the bottom right corner and a log box, hidden at first, along the right
 * edge. Lines are stored even while the box is hidden; its text is rebuilt only on a click or when
 * a line arrives with the box open.
 */
#include "game/app/developer_panel.h"

#include "game/app/fps_counter.h"
#include "game/frame/design_space.h"

namespace kibbo {
namespace {

constexpr double COUNTER_SCALE = 1.5;
constexpr double LOG_WIDTH = 150;
constexpr std::size_t MAX_LINES = 60;
constexpr TextFormat LOG_FORMAT{TextFormat::Face::plain, 8, Colour::rgb(0xFFFFFF)};
constexpr Filter LOG_OUTLINE = Filter::dropShadow(0, 45, 0x000000, 1, 2, 3);

}  // namespace

DeveloperPanel::DeveloperPanel(double up) : logHeight_(DESIGN_HEIGHT - 2 * up) {
    DisplayObject* counter = addChildExt(this, make<FPSCounter>(), 0, 0, COUNTER_SCALE);
    counter->setPosition({DESIGN_WIDTH - counter->width(), DESIGN_HEIGHT - counter->height()});

    const TextDef box{.format = LOG_FORMAT, .width = LOG_WIDTH, .height = logHeight_, .multiline = true};
    log_ = addChildExt(this, make<TextField>(box), DESIGN_WIDTH - LOG_WIDTH, 2 * up);
    log_->setBorder(Colour::rgb(0x000000));
    log_->filters = {LOG_OUTLINE};
    log_->visible = false;
}

void DeveloperPanel::append(const std::string& line) {
    lines_.push_back(line);
    if (lines_.size() > MAX_LINES) lines_.pop_front();
    if (log_->visible) showLines();
}

void DeveloperPanel::onMyBtnClick(DisplayObject*) {
    log_->visible = !log_->visible;
    showLines();
}

void DeveloperPanel::showLines() {
    // Rebuilds the text without its oldest line until it fits the box; the dropped lines are gone
    // for good. The last line stays even if it is too tall alone, so the loop ends.
    for (;; lines_.pop_front()) {
        std::string text;
        for (const std::string& line : lines_) text += line + "\n";
        log_->setText(text);
        if (lines_.size() == 1 || log_->textHeight() <= logHeight_) return;
    }
}

}  // namespace kibbo

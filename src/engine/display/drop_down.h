#pragma once

#include <string>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/text_field.h"

namespace engine {

/// A box that opens a list to choose from, for tools. Its origin is its upper left corner. Each choice by the user,
/// also of the row that was chosen already, dispatches CHANGE.
///
/// The open list lies above everything on the stage. It scrolls by its bar and the arrow keys, a typed letter jumps to
/// the next row that begins with it, Enter chooses, and Escape or a press elsewhere closes it.
class DropDown : public Container {
public:
    static constexpr double ROW_HEIGHT = 18;
    static constexpr int MOST_ROWS_SHOWN = 20;

    DropDown(double width, std::vector<std::string> rows);

    const std::vector<std::string>& rows() const { return rows_; }

    /// What the box shows: the row that was chosen last, or whatever was set. Empty at first.
    const std::string& text() const { return label_->text(); }
    void setText(std::string text) { label_->setText(std::move(text)); }

    bool isOpen() const { return list_; }

protected:
    void onRemovedFromStage() override { close(); }

private:
    int rowCount() const { return int(rows_.size()); }
    int rowsShown() const { return std::min(rowCount(), MOST_ROWS_SHOWN); }
    bool scrolls() const { return rowCount() > rowsShown(); }

    void open();
    void close();
    void choose();
    void onPress(MouseEvent& event);
    void onMove(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onKey(KeyboardEvent& event);
    void jumpToLetter(const TextEvent& event);
    void highlight(int row);
    void refreshList();

    double width_;
    std::vector<std::string> rows_;
    TextField* label_;
    Ref<Container> list_;  // null while closed
    int firstShown_ = 0;
    int highlighted_ = 0;
    bool draggingBar_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string_view>

#include "engine/display/display_object.h"
#include "engine/display/text_format.h"

namespace engine {

class TextLayout;
struct Item;

/// The user has changed the text of a field, or made a choice in a list.
inline constexpr EventType<> CHANGE{"change", true};

/// A box of UTF-8 text, plain or rich; what does not fit is cut off. Its origin is its upper left corner.
///
/// A click on a link opens it. An editable field has a caret, a selection and the clipboard keys. The keys that it
/// uses go no further, but Enter does, as the sign that the text is finished: a line is broken with Shift+Enter.
class TextField : public DisplayObject {
public:
    /// Between the box and the text, in pixels.
    static constexpr double PADDING = 2;

    explicit TextField(TextDef def = {});

    /// Without any markup.
    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// Understands <a href>, <b>, <u>, <font color size>, <br> and <p>.
    void setHtmlText(std::string markup);

    const TextFormat& format() const { return def_.format; }
    void setFormat(const TextFormat& format) { change(def_.format, format); }

    /// Changes the box, where `setWidth` and `setHeight` would stretch the letters.
    void setSize(double width, double height);

    /// The box takes the size of the text: both ways, or only its height when the field has several lines.
    void setAutoSize(bool on) { change(autoSize_, on); }

    /// Several lines, wrapped at the box's width.
    void setMultiline(bool on) { change(def_.multiline, on); }
    void setEditable(bool on) { change(def_.editable, on); }
    void setBackground(std::optional<Colour> colour) { change(background_, colour); }
    void setBorder(std::optional<Colour> colour) { change(border_, colour); }

    /// The size of the text itself, in the field's own pixels.
    double textWidth() const;
    double textHeight() const;

    std::string selectedText() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    /// For the renderer: what the field shows, in its own coordinates.
    const Item& picture() const;

    std::optional<Rect> boundsUnder(const Matrix& transform) const override { return transform.apply(box()); }
    bool covers(Point local) const override { return box().contains(local); }

private:
    template <class T>
    void change(T& field, const T& value) {
        field = value;
        layout_.reset();
        picture_.reset();
    }

    Rect box() const;
    const TextLayout& layout() const;
    bool isBeingEdited() const;
    Point inLayout(Point global) const { return globalToLocal(global) - Point{PADDING, PADDING} + scroll_; }
    std::string linkAt(Point global) const;
    void addText(Item& window) const;
    void addSelection(Item& window) const;

    // Editing, in text/text_editing.cpp. Offsets count bytes.
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    void listenForEditing();
    void onKey(KeyboardEvent& event);
    void runShortcut(int keyCode);
    std::optional<std::size_t> destinationOf(const KeyboardEvent& event) const;
    void moveCaret(std::size_t to, bool selecting);
    void replaceSelection(std::string_view typed);

    TextDef def_;  // its text is the markup when it is rich
    std::string text_;
    bool autoSize_ = false;
    std::optional<Colour> background_;
    std::optional<Colour> border_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;  // the other end of the selection
    Point scroll_;
    mutable std::shared_ptr<const TextLayout> layout_;
    mutable std::shared_ptr<const Item> picture_;
    mutable bool pictureHasCaret_ = false;
};

}  // namespace engine

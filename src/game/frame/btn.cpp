/*
 * Makes text buttons and puts them where a clip has placeholders of the class `btn_old`, so that
 * callers can pass a child through without knowing which kind it is.
 */
#include "game/frame/btn.h"

#include "engine/display/text_field.h"

namespace kibbo {

Btn* Btn::addButton(Container* parent, std::string text, double x, double y, double scale) {
    const auto button = make<Btn>();
    button->setText(std::move(text));
    return addChildExt(parent, button, x, y, scale);
}

DisplayObject* Btn::inPlaceOf(DisplayObject* child) {
    MovieClip* placeholder = child->asClip();
    if (!placeholder || placeholder->className() != "btn_old") return child;

    Container* parent = placeholder->parent();
    const auto* label = placeholder->childAs<TextField>("Text");
    Btn* button = addButton(parent, label ? label->text() : "", child->x(), child->y(), child->scaleX());
    button->name = placeholder->name;
    // The swap gives the button the placeholder's depth, so it must come before the removal.
    parent->swapChildren(button, placeholder);
    parent->removeChild(placeholder);
    return button;
}

}  // namespace kibbo

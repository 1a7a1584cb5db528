#pragma once

#include "game/hints/tip.h"

namespace kibbo {

/// A caption, with or without an arrow. It grows downwards with its text.
class SimpleTextTip : public Tip {
public:
    explicit SimpleTextTip(std::string_view tag) : Tip(tag) {
        superCacheBitmap(this);
        x_txt->setAutoSize(true);
    }
};

}  // namespace kibbo

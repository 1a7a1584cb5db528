/*
 * Ties the tags of hints to the classes that show them. Most rows make an object of the row's
 * class, one also turns on the mouse for it, and two use a function to put another tag in place of
 * the one asked for.
 */
#include "game/hints/hint_tags.h"

#include "game/app/game.h"
#include "game/hints/edu_finger.h"
#include "game/hints/simple_text_tip.h"
#include "game/hints/thought.h"
#include "game/hints/tip_actions.h"
#include "game/hints/window_help.h"

namespace kibbo {

TagTable hintTags() {
    // Both circle tags make a "circle_tip2". The tag "thought" becomes "m_thought" outside the web
    // layout; the flag is read when the hint is made, not when this table is built, so a later
    // change of layout still counts.
    return {
        row<Tip>({"tip_jump", "tip_through", "tip_shema1", "tip_shema1_mini", "tip_shema2", "tip_shema3", "tip_wheel",
                  "tip_go", "tip_jump_up", "tip_jump_right", "tip_throw_arrow", "light_tip"}),
        row<Tip>({"tip_pyramid", "tip_throw", "tip_hang"}, [](Tip& tip) { tip.setMouseEnbl(true); }),
        {{"circle_tip", "circle_tip2"}, [](std::string_view) { return make<Tip>("circle_tip2"); }},
        row<SimpleTextTip>({"tip"}),
        row<TipActions>({"arrow_tip"}),
        {{"thought"}, [](std::string_view tag) { return make<Thought>(Game::isWebLayout ? tag : "m_thought"); }},
        row<Thought>({"m_thought", "m_thought2"}),
        row<WindowHelp>({"help1"}),
        row<EduFinger>({"edu_up", "edu_down", "edu_jump", "edu_click", "edu_hold"}),
    };
}

}  // namespace kibbo

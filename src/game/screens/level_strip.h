#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/frame/base.h"

namespace kibbo {

/// The phone map's row of cards, three in view. It follows a dragging finger, flings when let go, and steps three
/// cards at a time for the arrows. A card's index is its entry number less one.
class LevelStrip : public Base {
public:
    static constexpr double CARD_SCALE = 0.55;
    static constexpr double CARD_STEP = 185;  ///< px

    /// `entryCount` places, not all of which need a card. `onTap` gets the number of an open card's entry.
    LevelStrip(int entryCount, std::function<void(int entryNumber)> onTap);

    void addCard(int entryNumber, const Ref<MovieClip>& card, bool locked);

    /// Jumps to the group of three that holds the entry.
    void showEntry(int entryNumber);

    /// Glides three cards to the left (-1) or to the right (1).
    void step(int direction);

    /// Off where dragging is too slow to be pleasant: the arrows are left.
    bool useScrolling = true;

protected:
    void setEventListeners(bool on) override;

private:
    struct Card {
        int index;
        MovieClip* clip;
        bool locked;
    };
    struct Sample {
        double x;  ///< of the pointer
        double ms;
    };
    struct Drag {
        double stripX;  ///< at the press
        std::optional<Sample> current{}, previous{};
    };

    void onPress(MouseEvent& event);
    void follow();
    void onRelease();
    void liftCard();
    void liftCardIfMoved();
    void fling(const Drag& drag);
    void glideTo(double toX);
    void settle();
    void showCards(int first, int last);

    double pointerX() const { return parent()->mouse().x; }
    /// How many cards lie to the left of the view.
    double cardsPassed() const { return -x() / CARD_STEP; }

    const int lastFirst_;  ///< the index that is leftmost at the strip's end
    const std::function<void(int)> onTap_;
    std::vector<Card> lists;
    int showingFirstList = 0;  ///< the index of the leftmost card in view
    bool lastMoveWithDrag = false;
    double pressX_ = 0;
    std::optional<Drag> drag_;
    const Card* pressedLevel_mc = nullptr;  ///< while the press may still become a tap
};

}  // namespace kibbo

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/text_field.h"
#include "game/frame/base.h"

namespace kibbo {

/// The menu's stack of cards that lead to the other parts of the series. It fans out under the pointer.
class PlayOther3Rezure : public Base {
public:
    /// In pixels.
    struct Layout {
        double DX = 145;       ///< between the cards of the row
        double CX = 0;         ///< shifts the whole row
        double TEXT_DX = -60;  ///< from a card to its name
        double TEXT_DY = -93;
    };

    /// The stack holds the cards "clip1", "clip2"... and the name text `x_txt`.
    explicit PlayOther3Rezure(MovieClip* stack) : PlayOther3Rezure(stack, Layout{}) {}

    virtual void showMouseOver(bool over, double seconds = 0.5);

    /// By card number, from 1; without them the primary sponsor's pages open.
    std::optional<std::vector<std::string>> brandLinks;

protected:
    PlayOther3Rezure(MovieClip* stack, Layout layout);

    void setEventListeners(bool on) override;
    virtual void onCompleteMove() { isMoved = true; }

    const Ref<MovieClip> main_mc;
    bool isMouseOver = false;  ///< fanned out, or on the way

private:
    struct Card {
        DisplayObject* clip;
        int part;
        Point start;
        double startRotation;
    };

    void onOver();
    void onOut();
    void onOverOutNow(bool over);
    void highlight();
    void onPress(MouseEvent& event);

    const Layout layout_;
    TextField* const x_txt;
    std::vector<Card> mcs;  ///< bottom to top
    Point startData0;       ///< where the first part's card lies in the stack
    const Card* cur_mc = nullptr;
    bool isMoved = false;
    CallId reallyOutTimeout;
};

/// Part 5's stack, whose own glow goes out while the cards are spread.
class PlayOther3RezureLirrow : public PlayOther3Rezure {
public:
    explicit PlayOther3RezureLirrow(MovieClip* stack) : PlayOther3Rezure(stack, {127, -35, 14, 90}) {}

    void showMouseOver(bool over, double seconds = 0.5) override;

protected:
    void setEventListeners(bool on) override;
    void onCompleteMove() override;

private:
    std::vector<Filter> stackFilters_;
};

}  // namespace kibbo

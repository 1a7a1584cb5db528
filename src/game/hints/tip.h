#pragma once

#include <string>

#include "engine/display/text_field.h"
#include "game/level/physics_movie.h"

namespace kibbo {

/// A hint in a level: a caption, a mark or a small picture, shown at the start or by a hero, a switch, an item or an
/// exit. Showing one hides those with other ids, so that the level gives one piece of advice at a time.
class Tip : public PhysicsMovie {
public:
    /// The `specAct` of a hint that heroes never show, and that goes when its hero climbs.
    static constexpr int SPEC_HIDE_WHEN_CLIMB = 5;

    explicit Tip(std::string_view tag);

    /// A picture is drawn with both a pointer (`web_mc`) and a finger (`phone_mc`); this shows the one that works, or,
    /// when there is nothing more to do, neither.
    static void showControlsOfLayout(Container& picture, bool shown = true);

    virtual void show(bool on, bool hideOthers = true);
    /// The player's hint switch: while it is off, a hint stays unseen even when it is shown.
    virtual void showInGame(bool on) { visible = on; }
    bool hasText() const { return !text.empty() && text != "0"; }

    void createMyObject() override;
    void contactMySwitch(bool on, PhysicsSwitcher* switcher) override;
    void hideInReality(bool on = false) override;
    void makeEditable() override;

    bool vis = true;            ///< shown at the start
    int arrow = 0;              ///< the variant of the clip; 0 is the plain one
    int colorVar = WHITE;       ///< a `Colouring`; any other value is dark
    bool disap = true;          ///< gives way to the hints of other ids
    int specAct = 0;            ///< 0: its hero's selection shows it; otherwise its hero's special action
    bool dist = false;          ///< web layout: seen only while a hero is near
    std::string charSel = "0";  ///< the tag of its hero
    int mob = BOTH_LAYOUTS;     ///< one of `Layouts`
    double delay = 0;           ///< seconds between being shown and being seen
    std::string text;           ///< "__" is a line break, "_" a blank

protected:
    enum Colouring { OWN_COLOURS = -1, WHITE = 0, WHITE_WITH_GLOW = 2 };
    enum Layouts { WEB_ONLY = 0, BOTH_LAYOUTS = 1, PHONE_ONLY = 2 };

    void setEventListeners(bool on) override;

    virtual void onEdit() {}
    /// A hero was selected, climbs, or began or ended a special action.
    virtual void onCharSelected(TextEvent& event);
    virtual void onCharMove() {}
    virtual void setColor();
    /// How it comes into view.
    virtual void showCool();
    /// Goes to the frame of its `arrow`: an arrow, or a picture that a level has drawn for itself.
    virtual void showVariant();

    bool suitsLayout() const;

    Ref<TextField> x_txt;  ///< the caption; null for a clip without one

private:
    void writeCaption();
    void placeArrowAfterCaption();
    void hideOtherGroups();
    void simpleDelayShow() { visible = true; }
    void onItemTaken();
    void listenToExit(bool on);
    bool isHeroNear() const;
    void onEF();

    bool wasSelected = false;  // a hero or a switch has had its one say
    bool isEdit = false;
    PhysicsMovie* exit_mc = nullptr;
};

}  // namespace kibbo

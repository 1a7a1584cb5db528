#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/drop_down.h"
#include "game/level/physics_movie.h"

namespace kibbo {

class LevelEditor;

/// The editor's panel: it shows the selected element or the level, and remembers the attributes typed for them.
class EditPanel : public Base {
public:
    EditPanel(LevelEditor& editor, PhysicsWorld& world, const std::vector<std::string>& tags);

    void showProps(PhysicsMovie* element);

    /// Shows the level's own attributes, unless the pointer is on the selected element.
    void fillPropertyLevel();

    /// The element and the `world` node as they are to be written, with what was typed for them.
    std::optional<ElementRecord> recordOf(PhysicsMovie& element) const;
    ElementRecord levelRecord() const;

protected:
    void setEventListeners(bool on) override;
    void onMyBtnClick(DisplayObject* clicked) override;

private:
    /// The selection glows, since elements overlap.
    void select(PhysicsMovie* element);
    void showLevel();
    std::string fillProperty(const PhysicsMovie& element) const;
    void onKey(const KeyboardEvent& event);
    void changeProp();
    void xToY(bool fromX);
    void delElement();
    void changeDepth(int step);
    void changeFon();
    void addItem();
    void dragPanel(bool on);

    LevelEditor& editor_;
    PhysicsWorld& world_;
    MovieClip* const clip_;
    Ref<DisplayObject> under_mc, xToY_btn, yToX_btn, fon_btn, depthMinus_btn, depthPlus_btn, del_btn;
    Ref<TextField> prop_txt, property_txt, rot_txt, xs_txt, ys_txt;
    DropDown* const dens_mc;
    DropDown* const list_mc;

    PhysicsMovie* physMov = nullptr;  // the selection; without one the property text is the level's
    PhysicsMovie* lastAddedObj = nullptr;
    std::string entryText_;  // the level's attributes as its entry gives them
    std::string levelText_;  // what the written entry takes: the entry's text, or one typed since it was shown
    std::map<const PhysicsMovie*, std::string> rememberOb;
    bool dragging_ = false;
};

}  // namespace kibbo

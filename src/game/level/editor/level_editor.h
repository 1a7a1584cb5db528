#pragma once

#include <string>
#include <vector>

#include "game/level/physics_movie.h"

namespace pugi {
class xml_document;
}

namespace kibbo {

class EditPanel;

/// The developer's level editor. Its button freezes the attempt, so that elements can be dragged, added, duplicated,
/// reordered and deleted. Pressed again, it writes the entry anew, copies that to the clipboard and restarts from it.
class LevelEditor : public Base {
public:
    /// The tags are those that the panel offers for new elements.
    LevelEditor(PhysicsWorld& world, const std::vector<std::string>& tags);

    /// Lets the element be dragged, and duplicated by a double click.
    void setMouseEditEvents(PhysicsMovie* element);

    PhysicsMovie* addObjAndEdit(std::string_view tag, Point at);
    PhysicsMovie* duplicateObjAndEdit(PhysicsMovie* element);
    void deleteObj(PhysicsMovie* element);

    /// Exchanges two elements in the picture and in the order in which they are written.
    void swapObjs(PhysicsMovie* a, PhysicsMovie* b);

    MovieClip* const editLevelBtn;

protected:
    void setEventListeners(bool on) override;

private:
    void drop();
    void editBtnClick();
    void beginEditing();
    void finishEditing();
    void getFullLevelText(pugi::xml_document& document) const;

    PhysicsWorld& world_;
    EditPanel* const editPanelMc;
    PhysicsMovie* dragged_ = nullptr;
};

}  // namespace kibbo

/*
 * Switches a level between play and editing, and turns the result back into level data. One button
 * drives both ways: the first press stops the physics and makes the existing elements editable,
 * the second collects the panel's records into an XML entry. In between, a press on an element
 * starts a drag, and letting go hands that element to the panel. Nodes are written in the order of
 * `physObjs`, so reordering changes that list along with the picture.
 */
#include "game/level/editor/level_editor.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/display/stage.h"
#include "engine/host/host.h"
#include "game/app/game.h"
#include "game/app/levels_info.h"
#include "game/frame/my_func.h"
#include "game/level/editor/edit_panel.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr Point BUTTON_PLACE{620, 60};
constexpr int EDITING_FRAME = 2;

// A pugixml node is a light handle, so the returned copy still refers to the node in the document
// and can take children.
pugi::xml_node append(pugi::xml_node parent, const ElementRecord& record) {
    pugi::xml_node node = parent.append_child(record.tag.c_str());
    for (const auto& [name, value] : record.attributes) node.append_attribute(name.c_str()) = value.c_str();
    return node;
}

}  // namespace

LevelEditor::LevelEditor(PhysicsWorld& world, const std::vector<std::string>& tags)
    : editLevelBtn(addChildExt(this, makeClip("edit_btn_clip"), BUTTON_PLACE.x, BUTTON_PLACE.y)),
      world_(world),
      editPanelMc(addChild(make<EditPanel>(*this, world, tags))) {
    editLevelBtn->name = "editLevelBtn";
    editLevelBtn->stop();
    editLevelBtn->setButtonMode(true);
    editPanelMc->visible = false;
}

void LevelEditor::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemEvList(stage(), MOUSE_UP, &LevelEditor::drop, on);  // the pointer may let go over anything
    addRemEvList(editLevelBtn, CLICK, &LevelEditor::editBtnClick, on);
    addRemEvList(
        world_.levelFonPublic(), CLICK, [this] { editPanelMc->fillPropertyLevel(); }, on);
}

void LevelEditor::setMouseEditEvents(PhysicsMovie* element) {
    // The press only starts the drag; the panel hears of the element in `drop`, so a plain click
    // shows it too.
    element->listen(MOUSE_DOWN, this, [this, element] {
        stage()->startDrag(element);
        dragged_ = element;
    });
    element->listen(DOUBLE_CLICK, this, [this, element] { editPanelMc->showProps(duplicateObjAndEdit(element)); });
}

void LevelEditor::drop() {
    if (!dragged_) return;
    stage()->stopDrag();
    // The field is cleared before the panel is called, so the next release of the button finds
    // null and is ignored.
    editPanelMc->showProps(std::exchange(dragged_, nullptr));
}

PhysicsMovie* LevelEditor::addObjAndEdit(std::string_view tag, Point at) {
    PhysicsMovie* element = world_.addPhysMovie(tag);
    element->makeEditable();
    element->setPosition(at);
    return element;
}

PhysicsMovie* LevelEditor::duplicateObjAndEdit(PhysicsMovie* element) {
    const std::optional<ElementRecord> record = editPanelMc->recordOf(*element);
    // Without a record there is nothing to copy, and the double click then shows the original.
    if (!record) return element;
    PhysicsMovie* copy = world_.addPhysMovie(*record);
    copy->makeEditable();
    return copy;
}

void LevelEditor::deleteObj(PhysicsMovie* element) {
    element->removeMe();
    world_.deletePhysObj(element);
}

void LevelEditor::swapObjs(PhysicsMovie* a, PhysicsMovie* b) {
    std::vector<PhysicsMovie*>& list = world_.physObjs;
    const int indexA = MyFunc::indArrElement(list, a), indexB = MyFunc::indArrElement(list, b);
    // An index below zero means that the element is not in the list; the picture is then left
    // alone too, so that both orders stay in step.
    if (indexA < 0 || indexB < 0) return;
    std::swap(list[indexA], list[indexB]);
    world_.objectsMc->swapChildren(a, b);
}

void LevelEditor::editBtnClick() {
    world_.isEditLevel ? finishEditing() : beginEditing();
}

void LevelEditor::beginEditing() {
    world_.isEditLevel = true;
    editPanelMc->visible = true;
    world_.stopAllPhysics();
    // Runs over a copy, so that a change to the world's list meanwhile cannot invalidate the loop.
    for (PhysicsMovie* element : std::vector(world_.physObjs)) {
        element->setObjectInfo();
        if (element->alpha() == 0) element->setAlpha(1);
        element->makeEditable();
    }
    editLevelBtn->gotoAndStop(EDITING_FRAME);
}

void LevelEditor::finishEditing() {
    pugi::xml_document document;
    getFullLevelText(document);
    std::ostringstream text;
    document.first_child().print(text, "  ");
    host().setClipboard(text.str());
    // The new entry has to be in place before the restart, which builds from it.
    Game::iAm->levelsData->replace(world_.levelNumber, document.first_child());
    world_.onRestart();
}

void LevelEditor::getFullLevelText(pugi::xml_document& document) const {
    const pugi::xml_node entry = append(document, editPanelMc->levelRecord());
    for (PhysicsMovie* element : world_.physObjs) {
        if (!element->addMeInXml()) continue;
        if (const std::optional<ElementRecord> record = editPanelMc->recordOf(*element)) append(entry, *record);
    }
}

}  // namespace kibbo

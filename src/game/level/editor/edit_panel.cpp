/*
 * Links the fields of the panel to the selected element, physMov, or to the level while physMov is
 * null. showProps and showLevel fill the fields, and changeProp writes rotation, scales and
 * density straight to the element. Typed attributes take another way: they are kept as text, in
 * rememberOb for each element and in levelText_ for the level. Only when recordOf or levelRecord
 * builds a record are they laid over the current values.
 */
#include "game/level/editor/edit_panel.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/level/editor/level_editor.h"
#include "game/level/editor/property_text.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr Point PANEL_PLACE{60, 60};
constexpr Point pointXY{100, 250};  // where new elements appear
constexpr double RESTING_ALPHA = 0.8;
constexpr double DRAGGED_ALPHA = 0.4;
constexpr double LIST_WIDTH = 122;
constexpr double DENSITY_WIDTH = 70;
constexpr Filter SELECTION_GLOW = Filter::glow(0xFF2BD6, 1, 8, 1.5);

// The empty row is the list's resting state, to which addItem returns it and which adds nothing.
std::vector<std::string> afterEmptyRow(std::vector<std::string> rows) {
    rows.insert(rows.begin(), "");
    return rows;
}

std::vector<std::string> densities() {
    return {"0", "0.1", "0.5", "1", "2", "5", "10", "50", "100", "1000"};
}

/// The attributes that the property text lists.
std::vector<std::string_view> listedNames(const PhysicsMovie& element) {
    std::vector<std::string_view> names = element.objInfoParams.names();
    // The first startIndexForPanel names are left out. The cap keeps the range valid for an
    // element with fewer names than that.
    names.erase(names.begin(), names.begin() + std::min<int>(element.startIndexForPanel, int(names.size())));
    return names;
}

std::string shortText(double value) {
    return MyFunc::numberText(MyFunc::roundTo(value, 1000));
}

}  // namespace

EditPanel::EditPanel(LevelEditor& editor, PhysicsWorld& world, const std::vector<std::string>& tags)
    : editor_(editor),
      world_(world),
      clip_(addChildExt(this, makeClip("ClipEditPanel"), PANEL_PLACE.x, PANEL_PLACE.y)),
      dens_mc(addChildExt(clip_, make<DropDown>(DENSITY_WIDTH, densities()), 194, 91)),
      list_mc(addChildExt(clip_, make<DropDown>(LIST_WIDTH, afterEmptyRow(tags)), 11, 55)) {
    getMyMcsPropertiesFrom(clip_, {{"under_mc", under_mc},
                                   {"prop_txt", prop_txt},
                                   {"property_txt", property_txt},
                                   {"rot_txt", rot_txt},
                                   {"xs_txt", xs_txt},
                                   {"ys_txt", ys_txt},
                                   {"xToY_btn", xToY_btn},
                                   {"yToX_btn", yToX_btn},
                                   {"fon_btn", fon_btn},
                                   {"depthMinus_btn", depthMinus_btn},
                                   {"depthPlus_btn", depthPlus_btn},
                                   {"del_btn", del_btn}});
    dens_mc->name = "dens_mc";
    list_mc->name = "list_mc";
    for (TextField* field : {property_txt, rot_txt, xs_txt, ys_txt}) field->setBackground(Colour::rgb(0xFFFFFF));
    setAlpha(RESTING_ALPHA);

    ElementRecord entry = ElementRecord::of(Game::iAm->getLevelXml(world.levelNumber));
    // levelRecord takes the background frame from the world and drops the quality, so the text
    // offers neither.
    std::erase_if(entry.attributes,
                  [](const auto& pair) { return pair.first == "backFrame" || pair.first == "quality"; });
    // This must precede fillPropertyLevel, which copies it into levelText_.
    entryText_ = PropertyText::write(entry);
    fillPropertyLevel();
}

void EditPanel::setEventListeners(bool on) {
    Base::setEventListeners(on);
    addRemEvList(this, KEY_DOWN, &EditPanel::onKey, on);
    addRemEvList(dens_mc, CHANGE, &EditPanel::changeProp, on);
    addRemEvList(list_mc, CHANGE, &EditPanel::addItem, on);
    addRemEvList(
        under_mc, MOUSE_DOWN, [this] { dragPanel(true); }, on);
    // The release is heard on the stage because the pointer may have left the panel by then.
    // Releases that end no drag are ignored in dragPanel.
    addRemEvList(
        stage(), MOUSE_UP, [this] { dragPanel(false); }, on);
}

void EditPanel::select(PhysicsMovie* element) {
    // The element may have changed its own filters meanwhile, as a switch does when it is armed: take off only the
    // mark.
    if (physMov) {
        std::vector<Filter>& filters = physMov->filters;
        // The mark was added last, so the search runs from the end and leaves an equal glow of the
        // element's own in place. A reverse iterator's base lies one past its element, hence the
        // step before erasing.
        if (const auto mark = std::find(filters.rbegin(), filters.rend(), SELECTION_GLOW); mark != filters.rend())
            filters.erase(std::next(mark).base());
    }
    physMov = element;
    if (physMov) physMov->filters.push_back(SELECTION_GLOW);
}

void EditPanel::showProps(PhysicsMovie* element) {
    // Selecting comes first, since the buttons and the Enter key act on physMov.
    select(element);
    prop_txt->setText(element->getMyClass());
    property_txt->setText(fillProperty(*element));
    rot_txt->setText(shortText(element->rotation()));
    xs_txt->setText(shortText(element->scaleX()));
    ys_txt->setText(shortText(element->scaleY()));
    dens_mc->setText(shortText(element->myDensity));
}

std::string EditPanel::fillProperty(const PhysicsMovie& element) const {
    const std::vector<std::string_view> names = listedNames(element);
    ElementRecord listed;
    // Current values go in first and the typed text over them, so an element selected again shows
    // what was typed for it.
    for (const std::string_view attribute : names) listed.set(attribute, element.valueProp(attribute));
    if (const auto typed = rememberOb.find(&element); typed != rememberOb.end())
        PropertyText::applyNamed(typed->second, names, listed);
    return PropertyText::write(listed);
}

void EditPanel::fillPropertyLevel() {
    // While the pointer is over the selected element, the selection stays.
    if (physMov && physMov->hitTestPoint(stage()->pointer(), true)) return;
    // Showing the level again starts from its entry: a level text typed before is dropped.
    levelText_ = entryText_;
    showLevel();
}

void EditPanel::showLevel() {
    // With no element selected, Enter in the property text stores it for the level.
    select(nullptr);
    for (TextField* field : {rot_txt, xs_txt, ys_txt}) field->setText("");
    dens_mc->setText("");
    prop_txt->setText("level");
    property_txt->setText(levelText_);
}

std::optional<ElementRecord> EditPanel::recordOf(PhysicsMovie& element) const {
    std::optional<ElementRecord> record = element.getObjectInfo();
    // An element may give no record; its typed text is then left out as well. Otherwise only the
    // listed names are taken from that text.
    if (const auto typed = rememberOb.find(&element); record && typed != rememberOb.end())
        PropertyText::applyNamed(typed->second, listedNames(element), *record);
    return record;
}

ElementRecord EditPanel::levelRecord() const {
    // The frame is the one on view now, so changes made by changeFon reach the record.
    ElementRecord record{"world", {{"backFrame", std::to_string(world_.levelFonFrame())}}};
    PropertyText::applyPairs(levelText_, record);
    std::erase_if(record.attributes, [](const auto& pair) { return pair.first == "quality"; });
    return record;
}

void EditPanel::onMyBtnClick(DisplayObject* clicked) {
    if (clicked == xToY_btn || clicked == yToX_btn) {
        xToY(clicked == xToY_btn);
    } else if (clicked == fon_btn) {
        changeFon();
    } else if (clicked == depthMinus_btn || clicked == depthPlus_btn) {
        changeDepth(clicked == depthPlus_btn ? 1 : -1);
    } else if (clicked == del_btn) {
        delElement();
    }
}

void EditPanel::onKey(const KeyboardEvent& event) {
    if (event.keyCode != key::ENTER && event.keyCode != key::NUMPAD_ENTER) return;
    // Enter in the property text only stores it; in any other field it applies the numbers to the
    // element.
    if (event.target != property_txt.get()) return changeProp();
    (physMov ? rememberOb[physMov] : levelText_) = property_txt->text();
}

void EditPanel::changeProp() {
    if (!physMov) return;
    // A field that holds no number, or the one that it was given, leaves its property alone.
    const auto typed = [](const std::string& text, double current) {
        // The fields show thousandths. A rotation of 33.33333 appears as "33.333", and without
        // this comparison a change of scale would write the rounded rotation back.
        return text == shortText(current) ? current : MyFunc::toNumber(text).value_or(current);
    };
    physMov->setRotation(typed(rot_txt->text(), physMov->rotation()));
    physMov->setScaleX(typed(xs_txt->text(), physMov->scaleX()));
    physMov->setScaleY(typed(ys_txt->text(), physMov->scaleY()));
    physMov->myDensity = typed(dens_mc->text(), physMov->myDensity);
}

// Copies one scale field into the other as text, then applies all the number fields, including any
// edits not yet confirmed.
void EditPanel::xToY(bool fromX) {
    (fromX ? ys_txt : xs_txt)->setText((fromX ? xs_txt : ys_txt)->text());
    changeProp();
}

void EditPanel::delElement() {
    if (!physMov) return;
    PhysicsMovie* const doomed = physMov;
    // The mark is taken off while the element still exists. This also clears physMov, hence the
    // copy above.
    showLevel();
    editor_.deleteObj(doomed);
}

void EditPanel::changeDepth(int step) {
    if (!physMov) return;
    const Container& layer = *world_.objectsMc;
    // A neighbour that is no PhysicsMovie fails the cast, and the order stays as it is.
    if (auto* neighbour = dynamic_cast<PhysicsMovie*>(layer.childAt(layer.childIndex(physMov) + step)))
        editor_.swapObjs(physMov, neighbour);
}

void EditPanel::changeFon() {
    MovieClip& background = *world_.levelFonPublic();
    // Frames count from 1 and wrap round: of 5 frames, 4 leads to 5 and 5 to 1.
    background.gotoAndStop(background.currentFrame() % background.totalFrames() + 1);
}

void EditPanel::addItem() {
    const std::string tag = list_mc->text();
    list_mc->setText("");
    if (tag.empty()) return;
    // An element still exactly where it appeared counts as not yet placed, and the new one
    // replaces it. Once moved, it is kept.
    if (lastAddedObj && lastAddedObj->position() == pointXY) editor_.deleteObj(lastAddedObj);
    lastAddedObj = editor_.addObjAndEdit(tag, pointXY);
    showProps(lastAddedObj);
}

void EditPanel::dragPanel(bool on) {
    // The exchange yields the former state, so a repeated call does nothing. Otherwise every
    // release of the mouse on the stage would call stopDrag.
    if (std::exchange(dragging_, on) == on) return;
    on ? stage()->startDrag(clip_) : stage()->stopDrag();
    setAlpha(on ? DRAGGED_ALPHA : RESTING_ALPHA);
}

}  // namespace kibbo

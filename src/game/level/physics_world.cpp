/*
 * Builds a level from its entry, then drives it frame by frame and answers searches for its
 * elements. Switching the listeners on builds the field and runs initLevel, which creates the
 * physics world before the elements, since their bodies are made in it. Elements pass through
 * three rounds: made and given attributes, lateInit, then body and final setup. After that each
 * tick steps the simulation and copies the bodies' places to the clips. Contacts go out as events
 * on the world, for elements to pick out their own.
 */
#include "game/level/physics_world.h"

#include <pugixml.hpp>

#include "engine/display/stage.h"
#include "game/app/game.h"
#include "game/frame/design_space.h"
#include "game/frame/my_func.h"
#include "game/level/editor/level_editor.h"

namespace kibbo {
namespace {

constexpr Rect WORLD_BOX = Rect::fromEdges(-10, -7.5, 30, 22.5);          // metres
// The pixel factor cancels out, leaving 10 downwards.
constexpr Point GRAVITY{0, PhysicsWorld::GRAVITY_PX / PIXELS_PER_METRE};  // metres a second squared
constexpr int STEPS_PER_FRAME = 2;
constexpr int WEB_ITERATIONS = 10;
constexpr int PHONE_ITERATIONS = 3;

bool hasTag(const PhysicsMovie* element, std::string_view tag) {
    return tag.empty() || element->classS == tag;
}

template <class Test>
PhysicsMovie* firstOf(const std::vector<PhysicsMovie*>& elements, Test test) {
    const auto found = std::find_if(elements.begin(), elements.end(), test);
    return found == elements.end() ? nullptr : *found;
}

template <class Test>
std::vector<PhysicsMovie*> allOf(const std::vector<PhysicsMovie*>& elements, Test test) {
    std::vector<PhysicsMovie*> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found), test);
    return found;
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // A newer world may have put itself here already, and clearing it then would cut that one off.
    if (iAm == this) iAm = nullptr;
}

void PhysicsWorld::setEventListeners(bool on) {
    Base::setEventListeners(on);
    // Ahead of every element's tick, so that nothing moves itself or ends the level while it is being edited.
    const auto holdWhileEditing = [this](Event& tick) {
        if (isEditLevel) tick.stopImmediatePropagation();
    };
    addRemFrameTick(holdWhileEditing, on);
    if (on) {
        // Set before the build, because elements made in initLevel join the world found here.
        iAm = this;
        buildField();
        initLevel();
        if (Game::isDevelop) editor = addChild(make<LevelEditor>(*this, editPanelElements));
    }
    addRemFrameTick(&PhysicsWorld::showWorld, on);
    const auto onBackgroundPress = [this] {
        if (!isEditLevel) onMouseDownLevel();
    };
    addRemEvList(levelFon_, MOUSE_DOWN, onBackgroundPress, on);
    addRemEvList(field_mc, MOUSE_UP, &PhysicsWorld::onMouseUpLevel, on);
    addRemEvList(stage(), KEY_DOWN, &PhysicsWorld::onKeyDown, on);
}

void PhysicsWorld::buildField() {
    // Without a clip name the background starts empty, and WorkZone::initLevel puts its own
    // drawing into it.
    levelFon_ = Game::LevelFons->empty() ? make<MovieClip>() : makeClip(*Game::LevelFons);
    levelFon_->stop();
    levelFon_->mouseChildren = false;
    objectsMc->mouseEnabled = false;
    addChild(field_mc);
    field_mc->addChild(levelFon_);
    field_mc->addChild(objectsMc);
    field_mc->addChild(underObjsMc);
}

void PhysicsWorld::initLevel() {
    levelXml = ElementRecord::of(Game::iAm->getLevelXml(levelNumber));

    // A rate below 1 falls back to the default, which also keeps the division below from meeting
    // zero. At 30 frames a second a step lasts 1/60 second, so the two steps fill the frame.
    const double frameRate = stage()->frameRate() >= 1 ? stage()->frameRate() : Stage::DEFAULT_FRAME_RATE;
    stepSeconds_ = 1 / (STEPS_PER_FRAME * frameRate);
    iterations_ = Game::isWebLayout ? WEB_ITERATIONS : PHONE_ITERATIONS;
    stage_mouse_up = worldAttribute("stage_mouse_up") == "1";
    // A missing attribute leaves the default of 1, and text that is no number gives 1 as well.
    if (const std::string gravity = worldAttribute("gravity"); !gravity.empty())
        gravityLevel = MyFunc::toNumber(gravity).value_or(1);
    // Only the picture is turned: the simulation keeps the same GRAVITY whatever the sign.
    if (gravityLevel < 0) invertGravityClip(field_mc);

    m_world = std::make_unique<physics::World>(WORLD_BOX, GRAVITY);
    m_world->setContactListener([this](const physics::ContactPoint& point) {
        dispatchEvent(EventAddContact::CHAR_CONTACT, EventAddContact(point));
    });
    // A subclass has to set the filter before this point, as WorkZone does in its constructor.
    if (contactFilter) m_world->setContactFilter(contactFilter);

    levelFonFrame_ = Game::iAm->getLevelXml(levelNumber).attribute("backFrame").as_int();
    levelFon_->gotoAndStop(levelFonFrame_);
    buildElements();
}

// Every element of the entry exists before the first lateInit, so an element can find its partner
// whichever of them the entry lists first.
void PhysicsWorld::buildElements() {
    for (const pugi::xml_node node : Game::iAm->getLevelXml(levelNumber).children()) {
        PhysicsMovie* element = addPhysMovie(ElementRecord::of(node));
        // This is the one place that fills families_, so companions added later are not in it.
        families_[element->classGeneral()].push_back(element);
    }
    // By index: elements add companions meanwhile.
    for (std::size_t i = 0; i < physObjs.size(); ++i) physObjs[i]->lateInit();
    // The size is read anew each time round, so an element appended by an earlier one is finished
    // in the same loop.
    for (std::size_t i = 0; i < physObjs.size(); ++i) {
        if (!finished_.contains(physObjs[i])) finalInitObj(physObjs[i]);
    }
}

PhysicsMovie* PhysicsWorld::addPhysMovie(const ElementRecord& record, bool finish) {
    const Ref<PhysicsMovie> element = findClass(record.tag);
    element->initMe();
    objectsMc->addChild(element);
    uniqueIdsMovies[element->uniqueId()] = element;
    // The record is good for this call only, since callers such as buildElements pass a temporary.
    element->setObjectInfo(&record);
    if (finish) finalInitObj(element);
    return element;
}

PhysicsMovie* PhysicsWorld::addPhysMovie(std::string_view tag, bool finish) {
    return addPhysMovie(ElementRecord{std::string(tag), {}}, finish);
}

void PhysicsWorld::finalInitObj(PhysicsMovie* element) {
    finished_.insert(element);
    element->createMyObject();
    // Comes after createMyObject, so it can use what that has made.
    element->afterInitAllObjs();
}

// Nothing here takes an element out of owned_, so after deletePhysObj the pointers in
// uniqueIdsMovies, families_ and finished_ still lead to a living object.
void PhysicsWorld::join(PhysicsMovie* element) {
    owned_.emplace_back(element);
    physObjs.push_back(element);
}

void PhysicsWorld::deletePhysObj(PhysicsMovie* element) {
    MyFunc::removeArrElement(physObjs, element);
}

// No id finds nothing here, whereas getPairById2 takes a missing id as a match for any element.
PhysicsMovie* PhysicsWorld::getById(std::optional<int> id) const {
    return id ? getPairById2(id) : nullptr;
}

PhysicsMovie* PhysicsWorld::getPairById(const PhysicsMovie* element, std::string_view tag) const {
    const std::optional<int> id = element ? element->id : std::nullopt;
    return firstOf(physObjs,
                   [&](auto* other) { return other != element && (!id || other->id == id) && hasTag(other, tag); });
}

PhysicsMovie* PhysicsWorld::getPairById2(std::optional<int> id, std::string_view tag) const {
    return firstOf(physObjs, [&](auto* other) { return (!id || other->id == id) && hasTag(other, tag); });
}

std::vector<PhysicsMovie*> PhysicsWorld::getPairsById(const PhysicsMovie* element) const {
    // The id is checked for presence first, because two empty optionals compare equal and would
    // pair all elements without an id.
    return allOf(physObjs, [&](auto* other) { return other != element && element->id && other->id == element->id; });
}

std::vector<PhysicsMovie*> PhysicsWorld::getClassS(std::string_view tag) const {
    return allOf(physObjs, [&](auto* element) { return hasTag(element, tag); });
}

const std::vector<PhysicsMovie*>& PhysicsWorld::getClassG(Family family) const {
    // The result is a reference, so a family without elements needs an empty list that outlives
    // the call.
    static const std::vector<PhysicsMovie*> none;
    const auto found = families_.find(family);
    return found == families_.end() ? none : found->second;
}

// Negating both scales is a half turn about the origin, and the new position brings the picture
// back into view. For a clip at scale 1, the point (100, 50) lands 100 left of the right edge and
// 50 above the bottom.
void PhysicsWorld::invertGravityClip(DisplayObject* object) {
    object->setScaleX(-object->scaleX());
    object->setScaleY(-object->scaleY());
    object->setPosition({DESIGN_WIDTH, DESIGN_HEIGHT});
}

std::string PhysicsWorld::worldAttribute(std::string_view attribute) const {
    const std::string* value = levelXml.find(attribute);
    // A missing attribute and an empty one look the same to the caller.
    return value ? *value : std::string();
}

void PhysicsWorld::watchForEditor(PhysicsMovie* element) {
    if (editor) editor->setMouseEditEvents(element);
}

void PhysicsWorld::showWorld() {
    for (int step = 0; step < STEPS_PER_FRAME; ++step) m_world->step(stepSeconds_, iterations_);
    for (const physics::Body* body : m_world->bodies()) {
        PhysicsMovie* element = elementOf(*body);
        // Some bodies have no element, such as the one createPin makes for a pin.
        if (!element) continue;
        const Point at = body->position() * myScale;
        element->setPosition({MyFunc::roundTo(at.x, 10), MyFunc::roundTo(at.y, 10)});
        if (!element->dontRotateMyMovie) element->setRotation(MyFunc::roundTo(toDegrees(body->angle()), 10));
        // This gets the exact position in metres, not the rounded pixels.
        element->setPositionSpecial(body->position());
    }
}

void PhysicsWorld::onKeyDown(const KeyboardEvent& event) {
    if (isEditLevel) return;
    if (event.keyCode == 'R') {
        onRestart();
    } else if (event.keyCode == '9' || event.keyCode == key::ESCAPE) {
        onExit();
    }
}

}  // namespace kibbo

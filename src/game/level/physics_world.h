#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/level/physics_movie.h"

namespace kibbo {

class LevelEditor;

/// The world of one attempt at a level: it builds the elements of one entry, owns them and their bodies, steps the
/// physics twice in every frame and moves each element to its body.
class PhysicsWorld : public Base {
public:
    /// Presses and releases on the play field, dispatched on the world.
    static constexpr EventType<> WORLD_MOUSE_DOWN{"WORLD_MOUSE_DOWN"};
    static constexpr EventType<> WORLD_MOUSE_UP{"WORLD_MOUSE_UP"};

    static constexpr double myScale = PIXELS_PER_METRE;
    /// Pixels a second squared, downwards in the world's own frame.
    static constexpr double GRAVITY_PX = 10 * PIXELS_PER_METRE;

    /// The world that new elements join.
    static inline PhysicsWorld* iAm = nullptr;

    /// Seconds of one physics step; a frame takes several.
    double stepSeconds() const { return stepSeconds_; }

    explicit PhysicsWorld(int entryNumber) : levelNumber(entryNumber) {}
    ~PhysicsWorld() override;

    // Making elements.

    /// Makes an element and adds it on top of the element layer. With `finish` it gets its body at once.
    PhysicsMovie* addPhysMovie(const ElementRecord& record, bool finish = false);
    PhysicsMovie* addPhysMovie(std::string_view tag, bool finish = false);
    void finalInitObj(PhysicsMovie* element);
    std::string findNameClass(std::string_view tag) const { return clipPrefix + std::string(tag) + clipPostfix; }

    /// Keeps the element for the rest of the attempt, and lists it in `physObjs`.
    void join(PhysicsMovie* element);
    /// Takes the element off `physObjs`, and nothing else.
    void deletePhysObj(PhysicsMovie* element);

    // Finding elements, in the order of `physObjs`. An empty tag matches any.

    PhysicsMovie* getById(std::optional<int> id) const;
    /// The first other element with the same id; with any id when there is no element or it has none.
    PhysicsMovie* getPairById(const PhysicsMovie* element, std::string_view tag = {}) const;
    /// The first element with the id; with any id when none is given.
    PhysicsMovie* getPairById2(std::optional<int> id, std::string_view tag = {}) const;
    /// Every other element with the same id; none for an element without one.
    std::vector<PhysicsMovie*> getPairsById(const PhysicsMovie* element) const;
    std::vector<PhysicsMovie*> getClassS(std::string_view tag) const;

    /// Null too when the partner is not of the class.
    template <class T>
    T* getPairById(const PhysicsMovie* element, std::string_view tag) const {
        return dynamic_cast<T*>(getPairById(element, tag));
    }

    /// Every element of the class or of a subclass.
    template <class T>
    std::vector<T*> getInherited() const {
        return only<T>(physObjs);
    }

    /// The family's elements that the level data holds: never those that were made later.
    const std::vector<PhysicsMovie*>& getClassG(Family family) const;
    template <class T>
    std::vector<T*> getClassG() const {
        return only<T>(getClassG(typeid(T)));
    }

    // Events.

    /// While on, `onElementsEvent` hears the element's events of that type.
    template <class E>
    void addElementEvent(PhysicsMovie* element, EventType<E> type, bool on) {
        addRemEvList(element, type, &PhysicsWorld::onElementsEvent, on);
    }

    void onMouseDownLevel() { dispatchEvent(WORLD_MOUSE_DOWN); }
    void onMouseUpLevel() { dispatchEvent(WORLD_MOUSE_UP); }

    virtual void onRestart() {}
    virtual void onExit() {}
    virtual void onCompleteLevel(bool /*victory*/ = true, std::optional<double> /*delayMs*/ = {}) {}

    // The field.

    void moveDownLayer(DisplayObject* element) { element->parent()->addChildAt(element, 0); }
    static void invertGravityClip(DisplayObject* object);
    MovieClip* levelFonPublic() const { return levelFon_; }
    /// The entry's `backFrame`: its background, and the identity on which per-level behaviour hangs.
    int levelFonFrame() const { return levelFonFrame_; }
    /// An attribute of the level entry; empty when it has none of that name.
    std::string worldAttribute(std::string_view attribute) const;

    // For the level editor.

    /// Lets the developer drag and duplicate the element.
    void watchForEditor(PhysicsMovie* element);
    void stopAllPhysics() { addRemFrameTick(&PhysicsWorld::showWorld, false); }

    const int levelNumber;
    std::unique_ptr<physics::World> m_world;
    Ref<Container> field_mc = make<Container>();
    Ref<Container> objectsMc = make<Container>();    ///< the element layer
    Ref<Container> underObjsMc = make<Container>();  ///< above the elements, and turned with the field

    std::vector<PhysicsMovie*> physObjs;  ///< in making order; it may grow during any call into an element
    std::map<int, PhysicsMovie*> uniqueIdsMovies;
    int movieIds = 0;
    std::set<std::string> inventory;  ///< the items taken in this attempt

    double gravityLevel = 1;      ///< negative: the field is shown upside down
    bool stage_mouse_up = false;  ///< heroes take releases from the whole stage
    bool mouseBusy = false;       ///< the pointer is on a control, so heroes ignore it
    bool mouseWindow = false;     ///< a help window is open
    bool isEditLevel = false;
    PhysicsMovie* objectUnderMouse = nullptr;

protected:
    void setEventListeners(bool on) override;

    virtual void initLevel();
    virtual Ref<PhysicsMovie> findClass(std::string_view tag) { return make<PhysicsMovie>(tag); }
    /// The element is the event's `currentTarget`.
    virtual void onElementsEvent(Event& /*event*/) {}

    physics::ContactFilter contactFilter;
    std::string clipPrefix;
    std::string clipPostfix = "_clip";
    std::vector<std::string> editPanelElements;  ///< the tags that the editor offers
    LevelEditor* editor = nullptr;               ///< in developer mode only

private:
    template <class T>
    static std::vector<T*> only(const std::vector<PhysicsMovie*>& elements) {
        std::vector<T*> found;
        for (PhysicsMovie* element : elements) {
            if (auto* typed = dynamic_cast<T*>(element)) found.push_back(typed);
        }
        return found;
    }

    void buildField();
    void buildElements();
    void showWorld();
    void onKeyDown(const KeyboardEvent& event);

    ElementRecord levelXml;  // the entry's own attributes
    Ref<MovieClip> levelFon_;
    int levelFonFrame_ = 0;
    double stepSeconds_ = 0;
    int iterations_ = 0;
    std::vector<Ref<PhysicsMovie>> owned_;
    std::set<const PhysicsMovie*> finished_;  // one that is made and finished during the build gets no second body
    std::map<Family, std::vector<PhysicsMovie*>> families_;
};

}  // namespace kibbo

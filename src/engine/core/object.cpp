#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

int dispatchDepth = 0;

/// Never destroyed: handles in static storage may still be released while the program exits.
std::vector<Object*>& abandonedObjects() {
    static auto* const objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

Life Owner::life() const {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

Object::~Object() {
    if (abandoned_) std::erase(abandonedObjects(), this);  // its constructor threw
}

void Object::release() {
    if (--references_ > 0 || abandoned_) return;
    abandoned_ = true;
    abandonedObjects().push_back(this);
}

Dispatch::Dispatch() {
    ++dispatchDepth;
}

Dispatch::~Dispatch() {
    std::vector<Object*>& objects = abandonedObjects();
    while (dispatchDepth == 1 && !objects.empty()) {
        Object* object = objects.back();
        objects.pop_back();
        object->abandoned_ = false;
        if (object->references_ == 0) delete object;
    }
    --dispatchDepth;
}

}  // namespace engine

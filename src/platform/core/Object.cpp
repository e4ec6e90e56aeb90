#include "platform/core/Object.h"

#include <vector>

#include "platform/core/TypeName.h"

namespace platform {
namespace {

thread_local std::vector<Object*> unreferencedObjects;
thread_local int liveObjects = 0;

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
    if (_watch) *_watch = nullptr;
    // A constructor that threw, or a destructor that briefly referred to its own object.
    if (_queued) std::erase(unreferencedObjects, this);
}

std::string Object::className() const {
    return typeName(typeid(*this));
}

void Object::collect() {
    while (!unreferencedObjects.empty()) {
        Object* object = unreferencedObjects.back();
        unreferencedObjects.pop_back();
        object->_queued = false;
        if (object->_refs > 0) continue;
        if (object->_watch) *object->_watch = nullptr;
        object->cancelBindings();  // While the object is still whole: its coroutines' locals may look at it.
        delete object;
    }
}

int Object::liveCount() {
    return liveObjects;
}

void Object::queueForCollection() {
    if (!std::exchange(_queued, true)) unreferencedObjects.push_back(this);
}

const std::shared_ptr<Object*>& Object::watch() {
    if (!_watch) _watch = std::make_shared<Object*>(this);
    return _watch;
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Owner.h"

namespace platform {

template <class T>
class Ref;

/// Counted by Ref, watched by WeakRef, created by make() and freed between frames:
/// `this` stays valid to the end of the frame, whatever a handler does.
class Object : public Owner {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The name of the most derived class, without its namespace.
    std::string className() const;

    /// Frees every object that nothing refers to. The frame loop calls it.
    static void collect();
    static int liveCount();

protected:
    /// Runs right after construction, for what would be a virtual call from a constructor.
    virtual void setUp() {}

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);

    void retain() { ++_refs; }
    void release() {
        if (--_refs == 0) queueForCollection();
    }
    void queueForCollection();
    const std::shared_ptr<Object*>& watch();

    std::shared_ptr<Object*> _watch;
    int _refs = 0;
    bool _queued = false;
};

/// Keeps an object alive. Converts to and from a plain pointer, which is what parameters take.
/// `T` may be incomplete wherever the reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) { retain(); }
    Ref(const Ref& other) : _object(other._object) { retain(); }
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~Ref() {
        if (_object) _object->release();
    }

    T* get() const { return static_cast<T*>(_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return _object != nullptr; }

private:
    void retain() {
        if (_object) _object->retain();
    }

    Object* _object = nullptr;
};

/// Points up or sideways: null once the object has been freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) {
        if (object) _watch = static_cast<Object*>(object)->watch();
    }
    template <std::derived_from<T> U>
    WeakRef(const Ref<U>& object) : WeakRef(object.get()) {}

    T* get() const { return _watch ? static_cast<T*>(*_watch) : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return _watch && *_watch; }

private:
    std::shared_ptr<Object*> _watch;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    static_cast<Object*>(object.get())->setUp();
    return object;
}

/// The object as a `T`, or null when it is none.
template <class T>
T* as(Object* object) {
    return dynamic_cast<T*>(object);
}

}  // namespace platform

#pragma once

#include "orvel/Prelude.h"

namespace orvel {

/// The back key: it runs the newest stacked function, or else pops the current scene.
class BackKeyHandler {
public:
    BackKeyHandler() = delete;

    /// Starts listening to the key, on the devices that have one.
    static void initialize();
    /// One press. False when the key is the operating system's to handle.
    static bool handle();

    /// A press takes the function off the stack and calls it. It also leaves the stack with its owner.
    template <class Self, class Handler>
    static void addBackKeyFunc(Self* owner, Handler handler) {
        push({owner, handler}, asHandler<>(owner, handler));
    }
    template <class Method>
    static void removeBackKeyFunc(const Owner* owner, Method method) {
        removeIf([id = HandlerId(owner, method)](const HandlerId& stacked) { return stacked == id; });
    }
    /// Removes all of that owner's functions.
    static void removeBackKeyFunc(const Owner* owner) {
        removeIf([owner](const HandlerId& stacked) { return stacked.owner() == owner; });
    }
    /// Stacks a function that stays, and does nothing, until the owner's functions are removed.
    static void swallowBackKey(Owner* owner) {
        addBackKeyFunc(owner, [owner] { swallowBackKey(owner); });
    }

    static void clearKeyFuncs();

    /// While it is off the key pops no scene; stacked functions still run.
    static bool enableBackKey();
    static void setEnableBackKey(bool enabled);

private:
    static void push(HandlerId id, std::function<void()> function);
    static void removeIf(const std::function<bool(const HandlerId&)>& matches);
};

}  // namespace orvel

#pragma once

#include <functional>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/input/Touch.h"

namespace platform {

/// The signals of one object, which can be counted and cleared together.
class AbstractSignalSet {
public:
    /// A signal that belongs to a set.
    template <class... Args>
    class Member : public Signal<Args...> {
    public:
        explicit Member(AbstractSignalSet* set) {
            set->_members.push_back({[this] { return this->numListeners(); },  //
                                     [this] { this->removeAll(); }});
        }
    };

    AbstractSignalSet() = default;
    AbstractSignalSet(const AbstractSignalSet&) = delete;
    virtual ~AbstractSignalSet() = default;

    int numListeners() const;
    void removeAll();

private:
    struct MemberAccess {
        std::function<int()> numListeners;
        std::function<void()> removeAll;
    };

    std::vector<MemberAccess> _members;
};

struct DisplayObjectSignalSet : AbstractSignalSet {
    /// The object got a parent.
    Member<> added{this};
    /// The object is about to lose its parent.
    Member<> removed{this};
    /// The object, or a container above it, was connected to the stage. Parents hear it before their children.
    Member<> addedToStage{this};
    /// The object is being disconnected from the stage; its ancestors can still be asked for.
    Member<> removedFromStage{this};
    /// Each frame while on the stage, with the seconds passed.
    Member<double> enterFrame{this};
    /// A touch on the object or on anything inside it.
    Member<const TouchEvent&> touch{this};
    /// While on the stage, with the key's code.
    Member<int> keyDown{this};
    Member<int> keyUp{this};
    /// A sprite was flattened.
    Member<> flatten{this};
};

using SpriteSignalSet = DisplayObjectSignalSet;
using QuadSignalSet = DisplayObjectSignalSet;
using ImageSignalSet = QuadSignalSet;
using STextFieldSignalSet = DisplayObjectSignalSet;

}  // namespace platform

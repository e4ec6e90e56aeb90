#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// Owns an ordered list of children; later ones are drawn above earlier ones. A bad index throws.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Takes a `Ref` or a pointer and hands it back. The child leaves its former parent; one that is here already is
    /// only moved, without signals.
    template <class Child>
    Child addChild(Child child) {
        insertChild(child, numChildren());
        return child;
    }
    template <class Child>
    Child addChildAt(Child child, int index) {
        insertChild(child, index);
        return child;
    }

    /// Does nothing when the object is no child of this container.
    void removeChild(DisplayObject* child, bool dispose = false);
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
    /// Removes the children from `first` to `last` inclusive; a negative `last` stands for the final child.
    void removeChildren(int first = 0, int last = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(_childNodes.size()); }
    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return _childNodes; }
    DisplayObject* getChildAt(int index) const;
    /// The first child of that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    /// -1 when the object is no child of this container.
    int getChildIndex(const DisplayObject* child) const;
    /// Whether the object is this container or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(const DisplayObject* first, const DisplayObject* second);
    /// A stable sort; `isBelow` says whether its first argument is to be drawn before its second.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow);

    DisplayObject* hitTest(Point local) override;
    void dispose() override;

protected:
    Rectangle contentBounds(const Matrix& matrix) const override;
    void paintContent(Painter& painter, const PaintState& state) override;

private:
    DisplayObjectContainer* asContainer() final { return this; }
    void insertChild(DisplayObject* child, int index);
    void unlink(DisplayObject* child);
    static void connectTree(DisplayObject& object);
    static void disconnectTree(DisplayObject& object);

    std::vector<Ref<DisplayObject>> _childNodes;
};

}  // namespace platform

/*
 * Keeps the child list and the children's parent pointers in step and sends the signals that go
 * with a change. `insertChild` takes the child from its former parent, links it, sends `added` and
 * lets `connectTree` carry the stage connection down the subtree. `removeChild` signals while the
 * child is still linked and unlinks it last. Listeners run in the middle of both and may change
 * the tree, so state is checked again after a dispatch and the signalling walks loop over copies
 * of the child lists.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <fmt/format.h>

#include "platform/display/render/Painter.h"

namespace platform {

namespace {

// The upper bound is exclusive. With 3 children, `getChildAt` accepts 0 to 2, while `insertChild`
// passes a count of 4 so that index 3 appends.
void checkChildIndex(int index, int count) {
    if (index < 0 || index >= count) throw ArgumentError(fmt::format("Invalid child index {}", index));
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A `Ref` held elsewhere can keep a child alive, and its parent pointer would then dangle. No
    // removal signals are sent here.
    for (DisplayObject* child : _childNodes) child->_parentNode = nullptr;
}

void DisplayObjectContainer::insertChild(DisplayObject* child, int index) {
    if (!child) throw ArgumentError("A child cannot be null");
    // An ancestor as a child would close a cycle, and recursive walks such as painting would never
    // end.
    if (isWithin(child)) throw ArgumentError("An object cannot be added to itself or to one of its children");
    checkChildIndex(index, numChildren() + 1);
    // The index may equal the child count here; `setChildIndex` clamps it once the child has been
    // taken out.
    if (child->_parentNode == this) return setChildIndex(child, index);

    // A listener of the removal may give the child yet another parent, or change this container.
    while (child->_parentNode) child->removeFromParent();
    // Listeners of the removal may have shrunk this list since the index was checked, so it is
    // capped again.
    _childNodes.insert(_childNodes.begin() + std::min(index, numChildren()), child);
    child->_parentNode = this;
    if (child->_signalSet) child->_signalSet->added.dispatch();
    connectTree(*child);
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    if (!child || child->_parentNode != this) return;
    // The flag marks a removal under way. If a listener removes the same child again, the nested
    // call finds it set, sends no second `removed` and completes the unlinking; the outer call
    // then finds it cleared and skips both steps.
    const bool isFirstAttempt = !std::exchange(child->_isLeavingParent, true);
    if (isFirstAttempt && child->_signalSet) child->_signalSet->removed.dispatch();
    // Each listener may have finished the removal itself.
    if (child->_isLeavingParent) disconnectTree(*child);
    if (child->_isLeavingParent) unlink(child);
    if (dispose) child->dispose();
}

void DisplayObjectContainer::unlink(DisplayObject* child) {
    child->_isLeavingParent = false;
    child->_parentNode = nullptr;
    // The index is looked up only now, because listeners may have reordered the list since the
    // removal began.
    _childNodes.erase(_childNodes.begin() + getChildIndex(child));
}

void DisplayObjectContainer::connectTree(DisplayObject& object) {
    // Under a parent that is off the stage nothing happens; the subtree is connected later, when
    // that parent is.
    if (object._isConnected || !object._parentNode || !object._parentNode->_isConnected) return;
    object._isConnected = true;
    if (object._signalSet) object._signalSet->addedToStage.dispatch();
    if (const DisplayObjectContainer* container = object.asContainer())
        for (const auto children = container->_childNodes; DisplayObject * child : children) connectTree(*child);
}

void DisplayObjectContainer::disconnectTree(DisplayObject& object) {
    // The flag is cleared before the dispatch, so a nested removal cannot send the signal twice.
    if (std::exchange(object._isConnected, false) && object._signalSet) object._signalSet->removedFromStage.dispatch();
    const DisplayObjectContainer* container = object.asContainer();
    if (!container) return;
    // A listener may have moved a child elsewhere or put this object back on the stage, so both
    // are checked before each descent.
    for (const auto children = container->_childNodes; DisplayObject * child : children)
        if (child->_isConnected && child->_parentNode == container && !object._isConnected) disconnectTree(*child);
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    // This reference keeps the child alive after the list has dropped it, through `dispose` and up
    // to the caller.
    Ref<DisplayObject> child = getChildAt(index);
    removeChild(child, dispose);
    return child;
}

void DisplayObjectContainer::removeChildren(int first, int last, bool dispose) {
    if (last < 0 || last >= numChildren()) last = numChildren() - 1;
    // An empty container ends here, since `last` has become -1; the index check below would throw.
    if (first > last) return;
    checkChildIndex(first, numChildren());
    // Fixes the choice before the first removal shifts the indices, and holds the children while
    // they leave.
    const std::vector leaving(_childNodes.begin() + first, _childNodes.begin() + last + 1);
    for (DisplayObject* child : leaving) removeChild(child, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    checkChildIndex(index, numChildren());
    return _childNodes[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (DisplayObject* child : _childNodes)
        if (child->name() == name) return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int index = 0; index < numChildren(); ++index)
        if (_childNodes[index].get() == child) return index;
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    return object && object->isWithin(this);
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int formerIndex = getChildIndex(child);
    if (formerIndex < 0) throw ArgumentError("Not a child of this container");
    Ref<DisplayObject> moved = std::move(_childNodes[formerIndex]);
    _childNodes.erase(_childNodes.begin() + formerIndex);
    // The index counts places after the child was taken out: in A B C, moving A to 1 gives B A C,
    // and moving it to 3 is clamped to 2, the end.
    _childNodes.insert(_childNodes.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* first, const DisplayObject* second) {
    const int firstIndex = getChildIndex(first);
    const int secondIndex = getChildIndex(second);
    if (firstIndex < 0 || secondIndex < 0) throw ArgumentError("Not a child of this container");
    std::swap(_childNodes[firstIndex], _childNodes[secondIndex]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) {
    // `isBelow` must be a strict ordering, false for equal objects, and must not change the list
    // while it is being sorted.
    std::stable_sort(_childNodes.begin(), _childNodes.end(),
                     [&](const auto& first, const auto& second) { return isBelow(*first, *second); });
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!admitsTouchAt(local)) return nullptr;
    // Runs from the topmost child down, so the first hit is the one in front. The container never
    // returns itself.
    for (int index = numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = *_childNodes[index];
        // The point is in this container's coordinates; the inverse of the child's matrix takes it
        // into the child's own.
        if (DisplayObject* hit = child.hitTest(child.transformationMatrix().inverted().apply(local))) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::dispose() {
    // Children go before their container, and this loop does not unlink them.
    for (const auto children = _childNodes; DisplayObject * child : children) child->dispose();
    DisplayObject::dispose();
}

Rectangle DisplayObjectContainer::contentBounds(const Matrix& matrix) const {
    return unionOf(_childNodes, matrix.boundsOf({}), [&](const DisplayObject* child) {
        // The child's own matrix applies first and the requested one after it; swapping them would
        // misplace the bounds.
        return child->boundsUnder(child->transformationMatrix().then(matrix));
    });
}

void DisplayObjectContainer::paintContent(Painter& painter, const PaintState& state) {
    // Loops over the live list, so painting must not add or remove children.
    for (DisplayObject* child : _childNodes) painter.paint(*child, state);
}

}  // namespace platform

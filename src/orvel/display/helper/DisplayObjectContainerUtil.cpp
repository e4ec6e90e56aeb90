/*
 * Walks the display tree: down to gather descendants, up to find the enclosing scene, and one
 * level down to remove a child by name.
 */
#include "orvel/display/helper/DisplayObjectContainerUtil.h"

#include "orvel/core/scene/Scene.h"

namespace orvel {

std::vector<DisplayObject*> DisplayObjectContainerUtil::getAllChildren(const DisplayObjectContainer* container) {
    std::vector<DisplayObject*> all;
    for (const auto& child : container->children()) {
        all.push_back(child);
        // A container is followed at once by its own descendants: a root holding A (with B inside)
        // and C gives A, B, C.
        if (const auto* inner = as<DisplayObjectContainer>(child))
            std::ranges::copy(getAllChildren(inner), std::back_inserter(all));
    }
    return all;
}

Scene* DisplayObjectContainerUtil::getParentScene(const DisplayObject* object) {
    // The search starts at the parent, so a scene passed in never gets itself back.
    for (DisplayObject* above = object->parent(); above; above = above->parent())
        if (auto* scene = as<Scene>(above)) return scene;
    return nullptr;
}

void DisplayObjectContainerUtil::removeChildByName(DisplayObjectContainer* container, std::string_view name,
                                                   bool dispose) {
    if (DisplayObject* child = container->getChildByName(name)) container->removeChild(child, dispose);
}

}  // namespace orvel

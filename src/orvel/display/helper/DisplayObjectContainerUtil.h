#pragma once

#include "orvel/Prelude.h"
#include "platform/display/DisplayObjectContainer.h"

namespace orvel {

class Scene;

struct DisplayObjectContainerUtil {
    DisplayObjectContainerUtil() = delete;

    /// All descendants, depth first.
    static std::vector<DisplayObject*> getAllChildren(const DisplayObjectContainer* container);
    /// The nearest scene above the object, or null.
    static Scene* getParentScene(const DisplayObject* object);
    static void removeChildByName(DisplayObjectContainer* container, std::string_view name, bool dispose = false);

    /// Direct children only; they are not disposed.
    template <class T>
    static void removeChildrenWithType(DisplayObjectContainer* container) {
        for (const auto children = container->children(); const auto& child : children)
            if (as<T>(child)) container->removeChild(child);
    }
};

}  // namespace orvel

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/Prelude.h"
#include "orvel/core/Orvel.h"
#include "platform/display/Stage.h"

namespace game {
class MapEventScene;
}

/// What a player sees at a glance. The pointers are valid to the end of the frame.
namespace drive::Sight {

/// A button that a finger can reach.
struct Control {
    DisplayObject* object = nullptr;
    /// All its texts, run together.
    std::string label;
    Point point;
};

/// Null during a change of scenes, and when the scene is of another kind.
template <class Kind = Scene>
Kind* scene() {
    return $o() && !$o()->container()->isChanging() ? as<Kind>($o()->container()->currentScene()) : nullptr;
}

void visitShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);

/// The topmost object of that kind that is shown, covered or not.
template <class Kind>
Kind* find() {
    Kind* found = nullptr;
    visitShown(platform::Stage::current(), [&](DisplayObject& object) {
        if (auto* match = as<Kind>(&object)) found = match;
    });
    return found;
}

/// All of that kind below `root`, also those that a list has hidden out of view.
template <class Kind>
std::vector<Kind*> all(DisplayObject* root) {
    if (auto* match = as<Kind>(root)) return {match};
    std::vector<Kind*> found;
    if (const auto* container = as<DisplayObjectContainer>(root)) {
        for (DisplayObject* child : container->children())
            std::ranges::copy(all<Kind>(child), std::back_inserter(found));
    }
    return found;
}

/// A point of the area at which a touch goes to the object.
std::optional<Point> openPoint(const DisplayObject& object, const Rectangle& area);
std::optional<Point> openPoint(const DisplayObject& object);

/// From the topmost down.
std::vector<Control> controls();
/// The control nearest to the tip of a tutorial's finger within `root`.
std::optional<Control> pointedAt(DisplayObject& root);

bool isOnFieldMap();
/// No script runs on the map, and no window lies over it.
bool isOpen(const MapEventScene& map);

}  // namespace drive::Sight

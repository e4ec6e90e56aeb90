/*
 * Finds what a finger could press by walking the visible display tree and hit-testing points on
 * it. A control or an area counts as reachable only if the stage's own hit test lands on it or on
 * something inside it, so whatever is covered drops out. Nothing is cached: each call looks at the
 * stage as it stands.
 */
#include "drive/player/Sight.h"

#include "game/assets/Atlases.h"
#include "game/scenes/map/MapEventScene.h"
#include "orvel/display/button/IButton.h"
#include "platform/text/TextField.h"

namespace drive::Sight {
namespace {

/// Fractions of an area's size, in the order in which they are tried.
constexpr Point SPOTS_OF_AN_AREA[] = {{0.5, 0.5}, {0.5, 0.15}, {0.5, 0.85}, {0.1, 0.5}, {0.9, 0.5}};

// Zero inside the area. With edges at 10 and 50, a point at x 62 and level with the area is 12
// away.
double distanceTo(const Rectangle& area, Point point) {
    return std::hypot(std::clamp(point.x, area.left(), area.right()) - point.x,
                      std::clamp(point.y, area.top(), area.bottom()) - point.y);
}

}  // namespace

// A hidden object hides its whole subtree. Parents come before children, so later visits generally
// lie higher, which `find` and `controls` rely on.
void visitShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (!object.visible()) return;
    visit(object);
    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        for (DisplayObject* child : container->children()) visitShown(*child, visit);
    }
}

std::optional<Point> openPoint(const DisplayObject& object, const Rectangle& area) {
    platform::Stage& stage = platform::Stage::current();
    for (const Point& spot : SPOTS_OF_AN_AREA) {
        const Point point{area.x + spot.x * area.width, area.y + spot.y * area.height};
        if (!Rectangle{0, 0, stage.stageWidth(), stage.stageHeight()}.contains(point)) continue;
        // The hit is often a label or picture inside the button, hence `isWithin`.
        if (const DisplayObject* hit = stage.hitTest(point); hit && hit->isWithin(&object)) return point;
    }
    return {};
}

std::optional<Point> openPoint(const DisplayObject& object) {
    return openPoint(object, object.globalBounds());
}

std::vector<Control> controls() {
    std::vector<Control> found;
    visitShown(platform::Stage::current(), [&](DisplayObject& object) {
        if (!object.hearsTouches() || !dynamic_cast<const IButton*>(&object)) return;
        const std::optional<Point> point = openPoint(object);
        if (!point) return;
        // The reference stays valid because the inner walk adds nothing to `found`.
        Control& control = found.emplace_back(Control{.object = &object, .point = *point});
        visitShown(object, [&](DisplayObject& part) {
            if (const auto* field = as<TextField>(&part)) control.label += field->text();
        });
    });
    std::ranges::reverse(found);
    return found;
}

std::optional<Control> pointedAt(DisplayObject& root) {
    constexpr Point FINGERTIP{12, 0};
    constexpr double REACH = 24;
    std::optional<Point> tip;
    visitShown(root, [&](DisplayObject& object) {
        const auto* image = as<Image>(&object);
        // A fully transparent finger does not count; of several shown, the last visited wins.
        if (image && image->alpha() > 0 && image->texture() == Atlas_component_new::finger0000())
            tip = image->localToGlobal(FINGERTIP);
    });
    if (!tip) return {};
    const auto distance = [&](const Control& control) { return distanceTo(control.object->globalBounds(), *tip); };
    const std::vector<Control> all = controls();
    const auto nearest = std::ranges::min_element(all, {}, distance);
    // The end check must come first, since there may be no controls.
    return nearest != all.end() && distance(*nearest) < REACH ? std::optional(*nearest) : std::nullopt;
}

bool isOnFieldMap() {
    const auto* map = scene<MapEventScene>();
    return map && !map->isWorldMap();
}

bool isOpen(const MapEventScene& map) {
    const platform::Stage& stage = platform::Stage::current();
    // Only the middle third is probed, for example y 160 to 320 of 480, and one open spot is
    // enough.
    return map.mapController->playable() && !map.eventController->scriptRunning() && !map.isOver() &&
           openPoint(*map.map, {0, stage.stageHeight() / 3, stage.stageWidth(), stage.stageHeight() / 3});
}

}  // namespace drive::Sight

#include "platform/host/headless/ScreenText.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/VisibleTexts.h"

namespace platform {
namespace {

/// Child indices from the stage down: what compares greater is drawn later.
std::vector<int> drawingOrderOf(const DisplayObject* object) {
    std::vector<int> path;
    for (; object->parent(); object = object->parent())
        path.insert(path.begin(), object->parent()->getChildIndex(object));
    return path;
}

/// Small enough to be one control, such as a button or a row of a list.
bool isControlSized(const DisplayObject* object) {
    const Rectangle bounds = object->globalBounds();
    return bounds.width * bounds.height < Stage::current().stageWidth() * Stage::current().stageHeight() / 4;
}

/// Smaller than half the screen: a window, a plate or a panel, not a backdrop, a layer or a scene.
bool isWindowSized(const DisplayObject* object) {
    const Rectangle bounds = object->globalBounds();
    return bounds.width * bounds.height < Stage::current().stageWidth() * Stage::current().stageHeight() / 2;
}

/// The stage, or one of the layers on it, which hold everything of a screen.
bool isStageOrLayer(const DisplayObject* object) {
    return !object->parent() || !object->parent()->parent();
}

/// What is drawn last before a text at a point, and how opaque it is drawn.
struct Drawn {
    const DisplayObject* object = nullptr;
    double alpha = 0;
};

/// Walks the display tree in drawing order up to `field`, keeping the last picture or quad whose bounds hold the point,
/// and leaving out texts and what shows nothing, as a touch area does.
bool walkUnder(const DisplayObject& object, double alpha, Point point, const DisplayObject& field, Drawn& drawn) {
    if (&object == &field) return true;
    alpha *= object.alpha();
    if (!object.visible() || alpha < 0.05) return false;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const DisplayObject* child : container->children())
            if (walkUnder(*child, alpha, point, field, drawn)) return true;
    } else if (!dynamic_cast<const TextField*>(&object) && object.globalBounds().contains(point)) {
        drawn = {&object, alpha};
    }
    return false;
}

Drawn drawnUnder(const DisplayObject& field, Point point) {
    Drawn drawn;
    for (const DisplayObject* child : Stage::current().children())
        if (walkUnder(*child, 1, point, field, drawn)) break;
    return drawn;
}

/// The nearest that listens for touches, the stage aside.
const DisplayObject* touchListenerOf(const DisplayObject* object) {
    for (; object->parent(); object = object->parent()) {
        if (object->hearsTouches()) return object;
    }
    return nullptr;
}

/// Whether anything on the way from what the touch comes down on up to the stage listens, as the touch is delivered.
bool isHeard(const DisplayObject* hit) {
    for (; hit; hit = hit->parent()) {
        if (hit->hearsTouches()) return true;
    }
    return false;
}

/// The smallest of the field and its ancestors that reaches the point: the field itself for a point on its text, its
/// row or its window for a point beside it.
const DisplayObject* smallestAround(const DisplayObject* field, Point point) {
    while (field->parent() && !field->globalBounds().contains(point)) field = field->parent();
    return field;
}

const DisplayObject* commonAncestor(const DisplayObject* first, const DisplayObject* second) {
    while (!second->isWithin(first)) first = first->parent();
    return first;
}

/// Of the objects that hold `hit`, the outermost that does not hold `field`: the popup, the tab bar or the banner.
const DisplayObject* branchOver(const DisplayObject* hit, const DisplayObject* field) {
    while (hit->parent() && !field->isWithin(hit->parent())) hit = hit->parent();
    return hit;
}

std::string describeCover(const DisplayObject* hit, const DisplayObject* covered, Point point,
                          const std::vector<VisibleText>& texts) {
    const DisplayObject* taker = touchListenerOf(hit);
    if (!taker) taker = hit;
    std::string cover = taker->className();
    if (!taker->name().empty()) cover += fmt::format(" named {}", taker->name());

    const DisplayObject* branch = branchOver(hit, covered);
    const VisibleText* nearest = nullptr;
    const auto distance = [&](const VisibleText& text) {
        const Point offset = text.rect.center() - point;
        return std::hypot(offset.x, offset.y);
    };
    for (const VisibleText& text : texts) {
        if (text.field->isWithin(covered) || !text.field->isWithin(branch)) continue;
        if (!nearest || distance(text) < distance(*nearest)) nearest = &text;
    }
    if (nearest) cover += fmt::format(" near \"{}\"", nearest->text);
    return cover;
}

/// The touch has to reach the text's own part of the screen: the control that the text belongs to, which is the
/// nearest of its ancestors that listens (the button under a label, the list around a row, whatever part of it takes
/// the touch); the smallest thing around the text that reaches the finger (the text itself, or its row for a switch
/// beside it); or one small control that holds the text (a button with its own touch area over its label). Anything
/// else that takes the touch there and is drawn over the text covers it, seen or not.
ScreenText measure(const VisibleText& visible, Point point, const std::vector<VisibleText>& texts) {
    using enum ScreenText::Reach;
    ScreenText text{.text = visible.text, .rect = visible.rect, .point = point};
    DisplayObject* hit = Stage::current().hitTest(point);
    text.heard = isHeard(hit);
    if (!hit || !hit->parent()) return text;

    const DisplayObject* listener = touchListenerOf(hit);
    const DisplayObject* control = touchListenerOf(visible.field);
    const bool reachesText = (control && hit->isWithin(control)) ||
                             hit->isWithin(smallestAround(visible.field, point)) ||
                             isControlSized(commonAncestor(hit, visible.field));
    if (reachesText) {
        text.reach = listener ? TAPPABLE : INERT;
    } else if (drawingOrderOf(hit) > drawingOrderOf(visible.field)) {
        text.reach = COVERED;
        text.cover = describeCover(hit, visible.field, point, texts);
    } else {
        // What lies under the text takes the touch through it, as a button under a label that is not its own.
        text.reach = listener && isControlSized(listener) ? TAPPABLE : INERT;
    }
    return text;
}

std::optional<ScreenText> findAt(std::string_view part, std::optional<double> x) {
    const auto rank = [&](const ScreenText& text) {
        return std::tuple(text.reach != ScreenText::Reach::COVERED, text.text == part, text.reach);
    };
    const std::vector<VisibleText> texts = findVisibleTexts(Stage::current());
    std::optional<ScreenText> best;
    for (const VisibleText& visible : texts) {
        if (visible.text.find(part) == std::string::npos) continue;
        const Point middle = visible.rect.center();
        ScreenText candidate = measure(visible, middle, texts);
        // A finger beside the text goes by the text, which has to be in sight as well.
        if (x && candidate.reach != ScreenText::Reach::COVERED) candidate = measure(visible, {*x, middle.y}, texts);
        if (!best || rank(candidate) >= rank(*best)) best = std::move(candidate);
    }
    return best;
}

}  // namespace

std::vector<ScreenText> ScreenText::all() {
    const std::vector<VisibleText> texts = findVisibleTexts(Stage::current());
    std::vector<ScreenText> measured;
    for (const VisibleText& visible : texts) measured.push_back(measure(visible, visible.rect.center(), texts));
    return measured;
}

std::optional<ScreenText> ScreenText::find(std::string_view part) {
    return findAt(part, std::nullopt);
}

std::optional<ScreenText> ScreenText::findBeside(std::string_view part, double x) {
    return findAt(part, x);
}

std::string ScreenText::coverOf(const DisplayObject& target, Point point) {
    const DisplayObject* hit = Stage::current().hitTest(point);
    if (!hit || hit->isWithin(&target) || drawingOrderOf(hit) < drawingOrderOf(&target)) return "";
    return describeCover(hit, &target, point, findVisibleTexts(Stage::current()));
}

std::optional<std::string> ScreenText::whyUnboxed(std::string_view part) {
    const std::optional<ScreenText> found = find(part);
    if (!found) return "no visible text holds it";
    const DisplayObject* field = nullptr;
    for (const VisibleText& visible : findVisibleTexts(Stage::current()))
        if (visible.text == found->text && visible.rect == found->rect) field = visible.field;
    constexpr double BEYOND = 4;
    // Drawn at least this opaque, the box hides what lies behind it.
    constexpr double OPAQUE = 0.9;
    const Rectangle& rect = found->rect;
    const double middle = rect.y + rect.height / 2;
    for (const Point point : {Point{rect.x - BEYOND, middle}, rect.center(), Point{rect.right() + BEYOND, middle}}) {
        const Drawn under = drawnUnder(*field, point);
        const auto at = fmt::format("({}, {})", std::round(point.x), std::round(point.y));
        if (!under.object) return fmt::format("nothing is drawn under it at {}", at);
        if (under.alpha < OPAQUE || !isWindowSized(under.object) || isStageOrLayer(commonAncestor(under.object, field)))
            return fmt::format("at {} it stands on {} of {} × {} at alpha {:.2f}, which is not a box of its own", at,
                               under.object->className(), std::round(under.object->globalBounds().width),
                               std::round(under.object->globalBounds().height), under.alpha);
    }
    return std::nullopt;
}

}  // namespace platform

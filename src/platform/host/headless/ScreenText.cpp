#include "platform/host/headless/ScreenText.h"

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

bool showsAnything(const DisplayObject* object) {
    double alpha = 1;
    for (; object; object = object->parent()) alpha *= object->alpha();
    return alpha > 0.05;
}

/// Small enough to be one control, such as a button or a row of a list.
bool isControlSized(const DisplayObject* object) {
    const Rectangle bounds = object->globalBounds();
    return bounds.width * bounds.height < Stage::current().stageWidth() * Stage::current().stageHeight() / 4;
}

const DisplayObject* commonAncestor(const DisplayObject* first, const DisplayObject* second) {
    while (!second->isWithin(first)) first = first->parent();
    return first;
}

/// The nearest that listens for touches, the stage aside.
DisplayObject* touchListenerOf(DisplayObject* object) {
    for (; object->parent(); object = object->parent()) {
        if (object->hearsTouches()) return object;
    }
    return nullptr;
}

ScreenText::Reach reachOf(const VisibleText& visible) {
    using enum ScreenText::Reach;
    DisplayObject* hit = Stage::current().hitTest(visible.rect.center());
    if (!hit || !hit->parent()) return INERT;
    const bool liesAbove = drawingOrderOf(hit) > drawingOrderOf(visible.field);
    const bool inOneControl = isControlSized(commonAncestor(hit, visible.field));
    if (liesAbove && showsAnything(hit) && !inOneControl) return COVERED;

    const DisplayObject* listener = touchListenerOf(hit);
    const bool answers = listener && (liesAbove || visible.field->isWithin(listener) || isControlSized(listener));
    return answers ? TAPPABLE : INERT;
}

}  // namespace

std::vector<ScreenText> ScreenText::all() {
    std::vector<ScreenText> texts;
    for (const VisibleText& visible : findVisibleTexts(Stage::current())) {
        texts.push_back({visible.text, visible.rect, reachOf(visible)});
    }
    return texts;
}

std::optional<ScreenText> ScreenText::find(std::string_view part) {
    const auto rank = [&](const ScreenText& text) {
        return std::tuple(text.reach != Reach::COVERED, text.text == part, text.reach);
    };
    std::optional<ScreenText> best;
    for (const VisibleText& visible : findVisibleTexts(Stage::current())) {
        if (visible.text.find(part) == std::string::npos) continue;
        ScreenText candidate{visible.text, visible.rect, reachOf(visible)};
        if (!best || rank(candidate) >= rank(*best)) best = std::move(candidate);
    }
    return best;
}

}  // namespace platform

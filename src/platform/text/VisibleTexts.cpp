/*
 * Walks the display tree depth first, carrying down the matrix to the stage and the window still
 * open, and collects the text fields with some area left inside it.
 */
#include "platform/text/VisibleTexts.h"

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

void gatherTexts(DisplayObject& object, const Matrix& toStage, Rectangle window, std::vector<VisibleText>& found) {
    if (!object.visible() || object.alpha() == 0) return;
    // `window` is a copy, so narrowing it binds this object and its descendants, not its siblings:
    // unscaled at x = 700 on a stage 800 wide, a clip from 0 to 200 leaves 700 to 800.
    if (const auto clip = object.clipRect()) window = window.intersection(toStage.boundsOf(*clip));
    if (const auto masked = object.maskBounds(toStage)) window = window.intersection(*masked);

    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        for (DisplayObject* child : container->children())
            gatherTexts(*child, child->transformationMatrix().then(toStage), window, found);
    } else if (auto* field = as<TextField>(&object); field && !field->text().empty()) {
        const Rectangle shown = toStage.boundsOf(field->textBounds()).intersection(window);
        // A field wholly outside the window leaves here, before its defects are reported.
        if (shown.isEmpty()) return;
        field->reportDefects();
        found.push_back({field->text(), shown, field});
    }
}

}  // namespace

std::vector<VisibleText> findVisibleTexts(const Stage& stage) {
    std::vector<VisibleText> found;
    for (DisplayObject* child : stage.children())
        gatherTexts(*child, child->transformationMatrix(), {0, 0, stage.stageWidth(), stage.stageHeight()}, found);
    return found;
}

}  // namespace platform

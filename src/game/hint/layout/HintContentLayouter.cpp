/*
 * Loads the page's pictures, then runs the commands in order, queueing objects on one line until a
 * command ends it. breakLine() then places the queue from lineStart() onwards, adds the objects to
 * the content and moves _nextPlaceY down. Until that moment an object's x and y hold only its
 * offsets. The state belongs to a layouter made for one page, so alignment and gaps do not carry
 * over to the next.
 */
#include "game/hint/layout/HintContentLayouter.h"

#include "game/ui/Ui.h"
#include "game/view/ui/Headers.h"

namespace game {

HintPage HintContentLayouter::createContent(std::vector<LayoutCommand> commands) {
    HintContentLayouter layouter;
    co_await layouter.loadPictures(commands);
    for (const LayoutCommand& command : commands)
        std::visit([&layouter](const auto& step) { layouter.execute(step); }, command);
    layouter.breakLine();

    // Lets the last line scroll well clear of the window's edge.
    $area(50, 100).y(layouter._nextPlaceY).addTo(layouter._content);
    layouter._content->flatten();
    co_return layouter._content;
}

Future<> HintContentLayouter::loadPictures(const std::vector<LayoutCommand>& commands) const {
    for (const LayoutCommand& command : commands) {
        const auto* picture = std::get_if<ImagePathCommand>(&command);
        if (picture && !picture->path.empty()) _content->assets->enqueue(picture->path);
    }
    return _content->assets->numQueuedAssets() > 0 ? _content->assets->loadQueueAsync() : Futures::success();
}

void HintContentLayouter::execute(const CaptionCommand& command) {
    breakLine();
    const auto strip = make<HintCaption>();
    strip->tfCaption->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    strip->tfCaption->setText(command.text);
    strip->tfCaption->setColor(command.color);
    _queue.push_back({strip});
    breakLine(/*indent=*/false);
}

void HintContentLayouter::execute(const TextCommand& command) {
    const auto grows = command.width > 0 ? TextFieldAutoSize::VERTICAL : TextFieldAutoSize::BOTH_DIRECTIONS;
    _queue.push_back({$label(command.text, command.width, 0, command.size)
                          .color(command.color)
                          .autoSize(grows)
                          .pos(command.offsetX, command.offsetY)
                          .toTextField()});
}

void HintContentLayouter::execute(const ImagePathCommand& command) {
    const TexturePtr texture = _content->assets->getTexture(command.name);
    // A picture that did not load is not queued, and takes up no room on its line.
    if (!texture || _content->assets->isLeftOut(command.name)) return;
    _queue.push_back({$t(texture)
                          .pos(command.offsetX, command.offsetY)
                          .scale(command.scale == 0 ? TEXT_WIDTH / texture->width() : command.scale)
                          .smoothing(command.textureSmoothing ? TextureSmoothing::BILINEAR : TextureSmoothing::NONE)
                          .get()});
}

void HintContentLayouter::execute(const AlignCommand& command) {
    breakLine();
    _align = command.align;
}

void HintContentLayouter::breakLine(bool indent) {
    // An empty queue adds no height and no gap, so ending a line twice leaves no blank line.
    if (_queue.empty()) return;
    int cursor = lineStart(indent);
    double lineHeight = 0;
    for (const Queued& entry : std::exchange(_queue, {})) {
        // Worked out before setPosition(), because advance() reads x while it still holds the
        // offset.
        const int next = toInt32(cursor + entry.advance() + _gapH);
        if (const Ref<DisplayObject>& object = entry.object) {
            object->setPosition(cursor + object->x(), _nextPlaceY + object->y());
            _content->addObj(object);
            lineHeight = std::max(lineHeight, object->height());
        }
        cursor = next;
    }
    _nextPlaceY = toInt32(_nextPlaceY + lineHeight + _gapV);
}

// Starting at -_gapH leaves one gap fewer than there are entries. Entries of 100 and 50 with a gap
// of 4 give -4 + 104 + 54 = 154, so a centred line starts at 73 and a right-aligned one at 300 -
// 154 - 15 = 131. It reads the queue, so breakLine() has to call it before emptying that.
int HintContentLayouter::lineStart(bool indent) const {
    double width = -_gapH;
    for (const Queued& entry : _queue) width += entry.advance() + _gapH;

    if (_align == HAlign::CENTER) return toInt32((WIDTH - width) / 2);
    if (!indent) return 0;
    return _align == HAlign::LEFT ? MARGIN_LEFT : toInt32(WIDTH - width - MARGIN_RIGHT);
}

}  // namespace game

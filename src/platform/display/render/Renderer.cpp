/*
 * Redraws the stage only where its picture differs from the one shown. Each frame is painted into
 * a working list and compared with the list of the shown picture; a change is drawn, in full or by
 * areas, and then the two lists trade places. Captures use the same working list but draw off
 * screen, so they leave the record of what is shown alone.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/render/GlDevice.h"
#include "platform/display/render/Painter.h"

namespace platform {

namespace {

std::uint32_t backgroundOf(const Stage& stage) {
    return 0xFF000000 | stage.color();
}

}  // namespace

struct Renderer::State {
    State(UploadedPixels uploaded, const FilePath& programCache)
        : device(uploaded == UploadedPixels::DROPPED, programCache) {}

    // The list is reset first, as the painter takes its clip from the list's size. Layers come
    // from lists of their own, so this one may be half filled while they are drawn. The painter
    // refers to this state and must not outlive it.
    Painter startPainting(int width, int height, bool isStill) {
        list.reset(width, height);
        return Painter(list, [this](const DrawList& layer) { return device.drawToBitmap(layer, 0); }, isStill);
    }

    void paintStage(Stage& stage, int width, int height, bool isStill) {
        const Matrix toPixels = stage.surfaceMatrix(width, height);
        Painter painter = startPainting(width, height, isStill);
        painter.narrowClip(toPixels.boundsOf({0, 0, stage.stageWidth(), stage.stageHeight()}));
        painter.paint(stage, {toPixels});
        drawCallCount = static_cast<int>(list.batches.size());
    }

    /// False when the picture equals what the surface shows.
    bool paintChange(Stage& stage, int width, int height) {
        paintStage(stage, width, height, false);
        // With no background on record, as at the start or after `invalidate`, this is a change
        // even when the lists are equal.
        return shownBackground != backgroundOf(stage) || shownList != list;
    }

    /// Where the surface still shows the picture before, the pixels that the new one changes; otherwise all of them.
    std::optional<std::vector<Rectangle>> changedPixels(const Stage& stage) const {
        // After `batchFrame` the lists tell of a picture that the surface never got, and after a
        // resize the areas would not match.
        const bool isShown = surfaceKeepsPicture && isOnSurface && shownBackground == backgroundOf(stage) &&
                             shownList.width == list.width && shownList.height == list.height;
        if (!isShown) return std::nullopt;
        return changedAreas(shownList, list);
    }

    // Call it after drawing: from here on `list` holds the previous picture, to be reset for the
    // next.
    void takeAsShown(const Stage& stage) {
        shownBackground = backgroundOf(stage);
        std::swap(shownList, list);
    }

    GlDevice device;
    DrawList list;
    int drawCallCount = 0;
    // What the surface shows. Comparing lists finds every change, where a flag in each setter could miss one.
    DrawList shownList;
    std::optional<std::uint32_t> shownBackground;
    bool surfaceKeepsPicture = false;
    /// Whether the surface was given the shown picture, rather than only told of it.
    bool isOnSurface = false;
};

Renderer::Renderer(UploadedPixels uploaded, const FilePath& programCache)
    : _state(std::make_unique<State>(uploaded, programCache)) {}

Renderer::~Renderer() = default;

bool Renderer::drawFrame(Stage& stage, int surfaceWidth, int surfaceHeight) {
    if (!_state->paintChange(stage, surfaceWidth, surfaceHeight)) return false;
    _state->device.drawToSurface(_state->list, backgroundOf(stage), _state->changedPixels(stage));
    _state->takeAsShown(stage);
    _state->isOnSurface = true;
    return true;
}

bool Renderer::batchFrame(Stage& stage, int surfaceWidth, int surfaceHeight) {
    if (!_state->paintChange(stage, surfaceWidth, surfaceHeight)) return false;
    _state->takeAsShown(stage);
    _state->isOnSurface = false;
    return true;
}

void Renderer::invalidate() {
    _state->shownBackground.reset();
    _state->isOnSurface = false;
}

void Renderer::setSurfaceKeepsPicture(bool keeps) {
    _state->surfaceKeepsPicture = keeps;
    // What the surface holds now may predate the setting, so the next change is drawn whole.
    _state->isOnSurface = false;
}

Bitmap Renderer::capture(Stage& stage) {
    _state->paintStage(stage, stage.screenWidth(), stage.screenHeight(), true);
    return _state->device.drawToBitmap(_state->list, backgroundOf(stage));
}

Bitmap Renderer::capture(DisplayObject& object, const Rectangle& area, double scale) {
    // Sizes round up: 10.2 units at a scale of 2 are 20.4 pixels, so the picture gets 21. The
    // translation moves the area's corner to the picture's.
    const Rectangle pixels = area.scaled(scale);
    _state->startPainting(static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height)), true)
        .paintInPlace(object, {Matrix::scaling(scale, scale).then(Matrix::translation(-pixels.x, -pixels.y))});
    return _state->device.drawToBitmap(_state->list, 0);
}

int Renderer::drawCallCount() const {
    return _state->drawCallCount;
}

}  // namespace platform

#pragma once

#include <memory>

#include "platform/display/geometry/Rectangle.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/io/Files.h"

namespace platform {

class DisplayObject;
class Stage;

/// What becomes of the pixels of a sheet that is never written to, once they have gone to the graphics card.
enum class UploadedPixels {
    /// For pictures that are also read in memory, as tests and the driver do.
    KEPT,
    /// A window's: they would only take up memory twice.
    DROPPED,
};

/// Draws the display tree with OpenGL ES 3. Its context must be current whenever it is made, used or destroyed.
class Renderer {
public:
    /// With a `programCache` directory, the shader programs that the driver links are kept there for later runs.
    explicit Renderer(UploadedPixels uploaded = UploadedPixels::KEPT, const FilePath& programCache = {});
    ~Renderer();

    /// Draws the stage into the context's own surface, of that size in pixels (see `Stage::surfaceMatrix`). Returns
    /// false, having drawn nothing, when the picture would equal the previous one: there is then nothing to present.
    bool drawFrame(Stage& stage, int surfaceWidth, int surfaceHeight);
    /// Does all that `drawFrame` does but the drawing, and takes the picture as shown: for measuring the frame loop.
    bool batchFrame(Stage& stage, int surfaceWidth, int surfaceHeight);
    /// Makes the next `drawFrame` draw in any case, and all of the picture, as after the window was uncovered.
    void invalidate();
    /// Whether the surface still holds the last picture drawn on it when the next is drawn, as one off screen does and
    /// a window's may. Then `drawFrame` draws only the pixels that change, such as a blinking text's; the picture
    /// is the same as when it draws all of them.
    void setSurfaceKeepsPicture(bool keeps);

    /// The whole screen as an opaque picture. It is drawn off screen.
    Bitmap capture(Stage& stage);
    /// An area of an object's own coordinates as a transparent picture with `scale` pixels to a unit.
    Bitmap capture(DisplayObject& object, const Rectangle& area, double scale);

    /// How many draw calls the latest picture of the stage took.
    int drawCallCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace platform

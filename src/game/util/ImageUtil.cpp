/*
 * Builds a second image from the source's texture and transfers its settings; the clone has no
 * parent until the caller adds it.
 */
#include "game/util/ImageUtil.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {

Ref<Image> ImageUtil::cloneImage(const Image* source) {
    return $t(source->texture())
        .smoothing(source->smoothing())
        .scaleX(source->scaleX())
        .scaleY(source->scaleY())
        .pivot(source->pivotX(), source->pivotY())
        .point(source->position())
        .alpha(source->alpha())
        .get();
}

}  // namespace game

#pragma once

#include "kestrun/Prelude.h"
#include "platform/display/Stage.h"

namespace kestrun {

/// From the stage's logical units to the pixels of the screen, in which native views are placed.
struct NativeStageUtil {
    NativeStageUtil() = delete;

    static double gpuToNativeSize(double size) {
        return size * Stage::current().viewport().width / Stage::current().stageWidth();
    }
    static Point gpuToNativePoint(Point point) {
        return Stage::current().viewport().topLeft() + point * gpuToNativeSize(1);
    }
    static Rectangle gpuToNativeRect(const Rectangle& area) {
        return area.scaled(gpuToNativeSize(1)).translated(Stage::current().viewport().topLeft());
    }
};

}  // namespace kestrun

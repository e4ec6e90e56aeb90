#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/host/headless/HeadlessPhone.h"

namespace game {

/// The y of an object at the end of each frame, from the first frame in which `find` gives it, for that many frames.
template <class Find>
std::vector<double> trackY(Find find, int frames) {
    std::vector<double> ys;
    platform::HeadlessPhone::current().waitUntil(
        [&] {
            if (const platform::DisplayObject* object = find()) ys.push_back(object->y());
            return std::ssize(ys) >= frames;
        },
        10);
    return ys;
}

}  // namespace game

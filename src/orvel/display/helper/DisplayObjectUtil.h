#pragma once

#include <fmt/format.h>

#include "orvel/Prelude.h"
#include "platform/display/DisplayObject.h"

namespace orvel {

struct DisplayObjectUtil {
    DisplayObjectUtil() = delete;

    /// Class and geometry: two objects that look alike have the same id.
    static std::string getUniqueId(const DisplayObject* object) {
        std::string id = fmt::format("[object {}]#", object->className());
        for (const double number :
             {object->x(), object->y(), object->width(), object->height(), object->alpha(), object->rotation()})
            id += numberToString(number) + "@";
        return id + (object->visible() ? "true" : "false");
    }
};

}  // namespace orvel

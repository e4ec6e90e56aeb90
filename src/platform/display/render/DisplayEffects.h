#pragma once

#include <optional>

#include "platform/core/Object.h"
#include "platform/display/render/DrawList.h"
#include "platform/display/texture/Filter.h"

namespace platform {

class DisplayObject;

/// The rarely used ways of showing a display object, kept apart so that plain objects stay small.
struct DisplayEffects {
    /// What a filtered or masked picture was made from; it is made anew only when this changes.
    struct LayerRecipe {
        DrawList content;
        DrawList mask;
        Filters filters;

        bool operator==(const LayerRecipe&) const = default;
    };

    std::optional<Rectangle> clipRect;
    Ref<DisplayObject> mask;
    Filters filters;

    LayerRecipe recipe;
    TexturePtr layer;

    /// A lone picture's texture with filters that change each pixel by itself, and what it was made from.
    TexturePtr filteredPicture;
    TexturePtr filteredFrom;
    Filters filteredBy;
};

}  // namespace platform

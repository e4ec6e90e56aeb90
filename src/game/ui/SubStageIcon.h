/*
 * Makes the image for a sub-stage type, whose icon is either the index of a character image or a
 * frame name in the component atlas.
 */
#pragma once

#include "game/assets/Atlases.h"
#include "game/display/CharaImageHelper.h"
#include "game/model/stage/SubStageType.h"

namespace game {

inline Ref<Image> createIcon(const SubStageType& type) {
    if (const int* imageIndex = std::get_if<int>(&type.icon))
        return CharaImageHelper::createCharacterImage(*imageIndex);
    return make<Image>(Atlas_component_new::frame(std::get<std::string>(type.icon)));
}

}  // namespace game

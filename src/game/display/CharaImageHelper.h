#pragma once

#include <vector>
#include "game/model/Prelude.h"
#include "game/model/event/Direction.h"
#include "platform/display/Image.h"

namespace game {

struct Job;

/// Cuts figures out of the creature sheet. A source height is in pixels of the file, two to a row of the figure.
struct CharaImageHelper {
    CharaImageHelper() = delete;

    /// The frame offset of a figure's second step, and of a ghost cell's second character.
    static constexpr int SECOND_FRAME = 12;
    static constexpr int FULL_HEIGHT = -1;
    /// Of a job that is locked in the picture book.
    static constexpr std::uint32_t LOCKED_COLOR = 0x333333;

    /// Figures that share a cell with others.
    enum : int {
        TOWN_IMAGE_INDEX = 10000,
        SWORD_IMAGE_INDEX,
        SHIELD_IMAGE_INDEX,
        ARMOR_IMAGE_INDEX,
        ROD_IMAGE_INDEX,
        POTORAN_IMAGE_INDEX,
        OBAKE_IMAGE_INDEX,
        AFURO_IMAGE_INDEX,
        HIGE_IMAGE_INDEX,
        ONI_IMAGE_INDEX,
        BLUE_ONI_IMAGE_INDEX,
        KIGURUMI_IMAGE_INDEX,
        TONO_IMAGE_INDEX,
        MAHOPIRUKE_IMAGE_INDEX,
        KOUMORI_IMAGE_INDEX,
        ANGEL_IMAGE_INDEX,
        BABY_IMAGE_INDEX,
        DARUMA_IMAGE_INDEX,
        YURUBEDEVIL_IMAGE_INDEX,
        MIRUDAKU_IMAGE_INDEX,
        UNIVERSE_IMAGE_INDEX,
        KUMA_IMAGE_INDEX,
        KEMUKUJARA_IMAGE_INDEX,
    };

    static Rectangle createImageRect(int imageIndex, int direction = Direction::DOWN, int frameOffset = 0,
                                     int sourceHeight = FULL_HEIGHT);
    static TexturePtr createTexture(int imageIndex, int direction = Direction::DOWN, int frameOffset = 0,
                                    int sourceHeight = FULL_HEIGHT);
    /// At scale 2, so 24 units wide, and not smoothed.
    static Ref<Image> createCharacterImage(int imageIndex, int direction = Direction::DOWN, int frameOffset = 0,
                                           int sourceHeight = FULL_HEIGHT);
    /// The opening, which has no picture book yet, darkens none.
    static std::vector<Ref<Image>> createCharacterImages(const std::vector<const Job*>& jobs, bool darkenLocked = true);

    /// The image index of the figure's ghost, plus 0.5 for the cell's second character; -1 when it has none.
    static double normalToGhostImage(int imageIndex);
    /// The frame offset at which such a ghost is drawn.
    static int frameOffsetOf(double ghostImage) {
        return ghostImage == static_cast<int>(ghostImage) ? 0 : SECOND_FRAME;
    }
};

}  // namespace game

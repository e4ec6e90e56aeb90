#pragma once

namespace game {

/// The faces that scripts name by number. Only those of the companions and of the guide can be shown.
struct FaceId {
    enum : int {
        KENJU_NORMAL,
        KENJU_BOSO,
        KENJU_HUMAN,
        SARUBAN_NORMAL,
        SARUBAN_ANGRY,
        SARUBAN_DERE,
        KUROE_NORMAL,
        KUROE_ANGRY,
        KUROE_TERE,
        KUROE_HUMAN,
        PIRUKE_NORMAL = 10,
        PIRUKE_TOBI_ASE,
        PIRUKE_TARE_ASE,
        PIRUKE_NAMIDA,
        PIRUKE_HIEPITA,
        YONZO_TOBI_ASE,
        YONZO_TARE_ASE,
        YONZO_NAMIDA,
        RUZAVU_NORMAL,
        RUZAVU_UP,
        YURUBE_NORMAL = 20,
        YURUBE_TOBI_ASE,
        YURUBE_TARE_ASE,
        YURUBE_NAMIDA,
        PIRUKE_TEHEHE,
        GOKU_NORMAL,
        OBAKE_NORMAL,
        METAL_NORMAL,
        OHIGE_NORMAL,
        ONI_NORMAL,
        GINKAKU = 30,
        KINKAKU,
        GYUMAO,
        KOUHOUKAI,
        RASETSUNYO,
        PIRUKE_GOD,
        KENJU_SMILE = 40,
        KUROE_SMILE,
    };
};

}  // namespace game

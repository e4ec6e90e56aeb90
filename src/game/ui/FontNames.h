#pragma once

namespace game {

struct FontNames {
    FontNames() = delete;

    static constexpr const char* STANDARD = "standard_font";
    static constexpr const char* NUMBER = "number_font";

    // Device fonts, for names that the player has typed.
    static constexpr const char* GOTHIC = "_ゴシック";
    static constexpr const char* DEFAULT_FONT =
        "Noto Sans CJK JP Regular,MotoyaLMaru,Droid Sans Japanese,DroidSansJapanese,MotoyaLCedar,Samsung "
        "Japanese,_等幅";
};

}  // namespace game

/*
 * Declares the page builders for areas 2 to 7, grouped into one struct per area that serves purely
 * as a named scope. The functions are static, take no arguments and return a finished HintPage, so
 * a caller needs no object and no set-up order among them. Because they share one signature, they
 * can be referred to through the same kind of function pointer.
 */
#pragma once

#include "game/hint/layout/HintContent.h"

namespace game {

// The pages of the catalogue, by the area in which the player first needs them.

struct HintContentArea2 {
    // Deleting the constructor keeps the struct from being instantiated. As a declared constructor
    // also stops it from being an aggregate in C++20, empty braces do not get round this. The
    // other area structs follow the same pattern.
    HintContentArea2() = delete;

    static HintPage stage2_5cave();
    static HintPage stage2_6forest();
    static HintPage stage2_7bionic_tama();
    static HintPage hintName();
    static HintPage earnGold();
    static HintPage strengthenSkill();
    static HintPage ball0();
    static HintPage gameOver();
};

struct HintContentArea3 {
    HintContentArea3() = delete;

    static HintPage stage3_4castle();
    static HintPage stage3_5_and_3_6desert();
    static HintPage stage3_7cave();
    static HintPage stage3_9genbu();
    static HintPage tadanRock();
    static HintPage pirukeLevel();
    static HintPage attributeDungeon();
    static HintPage ball1();
};

struct HintContentArea4 {
    HintContentArea4() = delete;

    static HintPage stage4_3_and_4_4();
    static HintPage stage4_5cave();
    static HintPage stage4_6_4_7beach();
    static HintPage stage4_8_4_9forest();
    static HintPage stage4_12seiryu();
    static HintPage rude();
    static HintPage ball2();
};

struct HintContentArea5 {
    HintContentArea5() = delete;

    static HintPage stage5_3_5_5forest();
    static HintPage monstil();
    static HintPage stage5_7_5_8dessert();
    static HintPage pirukeTasuke();
    static HintPage stage5_11();
    static HintPage suzaku();
    static HintPage evolution();
    static HintPage monsterJob();
    static HintPage ball3();
};

struct HintContentArea6 {
    HintContentArea6() = delete;

    static HintPage stage6_3_6_5();
    static HintPage ragadan();
    static HintPage stage6_6_6_7();
    static HintPage stage6_8();
    static HintPage byakko();
    static HintPage ball4();
};

struct HintContentArea7 {
    HintContentArea7() = delete;

    static HintPage stage7_1_7_3();
    static HintPage stage7_4();
    static HintPage stage7_5_7_6();
    static HintPage stage7_7_7_8();
    static HintPage stage7_10();
    static HintPage stage7_11();
    static HintPage stage7_12_1f();
    static HintPage stage7_12_2f();
    static HintPage stage7_12_3f();
    static HintPage stage7_12_4f();
    static HintPage stage7_12maou();
    // HintContentArea5 has a function of the same name; the two are separate pages, told apart by
    // the struct in front.
    static HintPage evolution();
    static HintPage ball5();
};

}  // namespace game

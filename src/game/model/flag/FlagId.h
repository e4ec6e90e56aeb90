#pragma once

/// The global flags that code knows by name: bits of the player record's `gflags`. Event files, hints and recipes
/// use further ids of the same range by number. Flag 0 is always on, so a requirement of 0 is no requirement.
namespace game::FlagId {

// The opening and the first companions
inline constexpr int DONE_FIRST_RUZAVU_TALK = 21;
inline constexpr int DONE_SECOND_RUZAVU_TALK = 22;
inline constexpr int UNLOCK_STRENGTHEN = 23;
inline constexpr int DONE_EXPLAIN_STRENGTHEN = 24;  // also unlocks the other kinds of fusion
inline constexpr int CLEAR_STAGE1_3 = 25;
inline constexpr int OPENING_DONE_INPUT_NAME = 26;
inline constexpr int OPENING_HERO_IS_DEAD = 27;  // the opening map is over
inline constexpr int UNLOCK_SURBAN = 28;         // opens the second party slot
inline constexpr int UNLOCK_CHLOE = 29;          // opens the third party slot
inline constexpr int EXIST_PIRUKE = 30;          // ぴるけ travels with the party
inline constexpr int CLEAR_STAGE2_1 = 31;
inline constexpr int CLEAR_STAGE2_3 = 33;
inline constexpr int TOLD_NAME = 63;  // Chloe has told her name

// Cut-scenes that have been seen
inline constexpr int DONE_DEMO_MAOU_CASTLE1 = 32;
inline constexpr int DONE_DEMO_MAOU_CASTLE2 = 95;
inline constexpr int DONE_DEMO_MAOU_CASTLE3_2 = 112;
inline constexpr int DONE_DEMO_MAOU_CASTLE3_3 = 113;
inline constexpr int DONE_DEMO_MAOU_CASTLE3_1 = 114;
inline constexpr int DONE_DEMO_MAOU_CASTLE4 = 115;
inline constexpr int DONE_DEMO_YURUBE_WAKARE = 116;
inline constexpr int DONE_DEMO_YURUBE_MEETS_GOD = 117;
inline constexpr int DONE_DEMO_AFTER3_9 = 225;
inline constexpr int DONE_DEMO_MAOU_CASTLE4_1 = 226;
inline constexpr int DONE_DEMO_MAOU_CASTLE4_2 = 227;
inline constexpr int DONE_DEMO_AFTER4_12 = 228;
inline constexpr int DONE_DEMO_MAOU_CASTLE5 = 229;
inline constexpr int DONE_DEMO_AFTER5_11 = 230;
inline constexpr int DONE_DEMO_AFTER6_8 = 231;

// The help page of each kind of sub-stage has been shown
inline constexpr int SUB_STAGE_HELP_TRAINING_LOAD = 280;
inline constexpr int SUB_STAGE_HELP_STRONG_ENEMY = 281;
inline constexpr int SUB_STAGE_HELP_FIRE_CAVE = 282;
inline constexpr int SUB_STAGE_HELP_ICE_CAVE = 283;
inline constexpr int SUB_STAGE_HELP_WIND_VALLEY = 284;
inline constexpr int SUB_STAGE_HELP_THUNDER_MOUNTAIN = 285;
inline constexpr int SUB_STAGE_HELP_PIRATE_CAVE = 286;
inline constexpr int SUB_STAGE_HELP_FAIRY_FOREST = 287;
inline constexpr int SUB_STAGE_HELP_GHOST_MOUNTAIN = 288;
inline constexpr int SUB_STAGE_HELP_SHIBARI_PLAY = 289;

// Towns that have been cleared
inline constexpr int CLEAR_SPOT_MEEFA = 350;
inline constexpr int CLEAR_SPOT_ROLAN = 351;
inline constexpr int CLEAR_SPOT_CHLOE = 352;
inline constexpr int CLEAR_SPOT_TADAN = 353;
inline constexpr int CLEAR_SPOT_RUDE = 354;
inline constexpr int CLEAR_SPOT_MONSTIL = 355;
inline constexpr int CLEAR_SPOT_RAGADAN = 356;

// Evolutions into the top jobs
inline constexpr int UNLOCK_HERO_AND_KENJA = 370;
inline constexpr int UNLOCK_MAOU = 371;
inline constexpr int UNLOCK_ANGEL = 372;
inline constexpr int UNLOCK_HAKAISHIN = 373;
inline constexpr int UNLOCK_GOD = 374;
inline constexpr int UNLOCK_TRICKSTER = 375;

// The town Rude and its ship
inline constexpr int START_GETTING_TAIBOKU = 75;
inline constexpr int COMPLETE_MAKING_SHIP = 76;
inline constexpr int DONE_RUDE_METAL_INTRO = 406;  // also unlocks the present of crystal balls
inline constexpr int DONE_GIVE_FUNADAIKU = 407;
inline constexpr int COMPLETE_TAIBOKU_EVENT = 410;
inline constexpr int ENABLE_ROOT_4_5 = 411;
inline constexpr int UNLOCK_DAILY_SHOP = 414;
inline constexpr int DONE_GIVE_SHONIN_TO_RUDE = 415;   // halves gold prices in the shop
inline constexpr int DONE_GIVE_SAMURAI_TO_RUDE = 419;  // the town's supporter hits harder

// Tutorials, hints and prompts
inline constexpr int START_SUB_STAGE_TUTORIAL = 131;
inline constexpr int DONE_GAMEOVER_HINT = 132;
inline constexpr int DONE_STAMINA_HINT = 133;
inline constexpr int DONE_SUB_STAGE_TUTORIAL = 134;
inline constexpr int DONE_RUZAVU_TALK_BALL1 = 190;
inline constexpr int DONE_TUTORIAL_BALL1 = 191;
inline constexpr int DONE_FIRST_PIRUKE_HELP = 192;
inline constexpr int NEED_TREASURE_BOX_TUTORIAL = 193;
inline constexpr int START_TREASURE_BOX_TUTORIAL = 194;
inline constexpr int DONE_TREASURE_BOX_TUTORIAL = 195;
inline constexpr int DONE_EXPLAIN_DISASSEMBLE = 196;
inline constexpr int DONE_EXPLAIN_SUPPORTER = 197;
inline constexpr int DONE_FIRST_TALK_STRENGTHEN = 198;
inline constexpr int DONE_INDUCE_REVIEW = 199;  // the review prompt has been answered
inline constexpr int UNLOCK_SUPPORTER = 250;
inline constexpr int DONE_EXPLAIN_HOW_ATTACK = 260;
inline constexpr int DONE_EXPLAIN_HOW_USE_SKILL = 261;
inline constexpr int START_TUTORIAL_EVOLUTION = 262;
inline constexpr int COMPLETE_TUTORIAL_EVOLUTION = 263;
inline constexpr int DONE_SHOW_FIRST_HINT_DIALOG = 264;
inline constexpr int DONE_SHOW_KNOWLEDGE_TUTORIAL = 265;
inline constexpr int DONE_EXPLAIN_FIND_ITEM = 266;
inline constexpr int DONE_EXPLAIN_AUTO_SAVE = 267;

// The story
inline constexpr int CLEAR_STAGE3_2 = 94;
inline constexpr int DONE_REMOVE_PIRUKE_AT_SUZAKU = 108;
inline constexpr int EXIST_YURUBE = 110;  // ゆるべぴるけ travels with the party
inline constexpr int DONE_YURUBE_SEIRYU_TAINAI_EVENT = 111;
inline constexpr int DONE_PLUCK_YURUBE = 118;  // ゆるべ has been rescued in Monstil
inline constexpr int START_YURUBE_HELP = 119;  // the player tried to change the party while ぴるけ was gone
inline constexpr int DONE_YURUBE_HELP = 120;
inline constexpr int DONE_PLUCK_PIRUKE = 121;     // ぴるけ has been rescued
inline constexpr int EXIST_RANBOU = 222;          // the ruffian follows the party on field maps
inline constexpr int INSERT_FALLING_SCENE = 251;  // the falling scene plays before the next warp
inline constexpr int HAS_HIEPITA = 302;           // key items are the flags 300 to 313
inline constexpr int ROOT_FAART_CAVE = 365;
inline constexpr int INVISIBLE_MAOU_CASTLE = 449;
inline constexpr int SHOWING_ENDING = 505;
inline constexpr int DONE_GAMECLEAR = 506;

}  // namespace game::FlagId

#pragma once

#include <string>

#include "game/model/event/JsonFields.h"
#include "game/model/event/commands/CommandList.h"

// The screen, the camera, sound and animations. Times are seconds and colours 0xRRGGBB.
namespace game::cmd {

struct FadeIn {
    COMMAND_FIELDS(FadeIn)
};

struct FadeOut {
    COMMAND_FIELDS(FadeOut)
};

struct WipeIn {
    COMMAND_FIELDS(WipeIn)
};

struct WipeOut {
    COMMAND_FIELDS(WipeOut)
};

struct ScreenFlash {
    int color = 0;
    int count = 0;
    bool wait = false;
    COMMAND_FIELDS(ScreenFlash, color, count, wait)
};

struct ScreenShake {
    double time = 0;
    COMMAND_FIELDS(ScreenShake, time)
};

struct FilterIn {
    int color = 0;
    int alpha = 0;  // 0 to 255
    double time = 0;
    COMMAND_FIELDS(FilterIn, color, alpha, time)
};

struct FilterOut {
    double time = 0;
    COMMAND_FIELDS(FilterOut, time)
};

struct ScreenScroll {
    int direction = 0;
    int distance = 0;  // rooms, or tiles once the view follows the player
    int speed = 0;
    bool wait = false;
    COMMAND_FIELDS(ScreenScroll, direction, distance, speed, wait)
};

struct ScrollReturn {
    COMMAND_FIELDS(ScrollReturn)
};

struct ScrollModeRoom {
    COMMAND_FIELDS(ScrollModeRoom)
};

struct ScrollModeSmooth {
    COMMAND_FIELDS(ScrollModeSmooth)
};

struct BgmPlay {
    std::string sound;
    bool fadeIn = false;
    COMMAND_FIELDS(BgmPlay, sound, fadeIn)
};

struct BgmStop {
    COMMAND_FIELDS(BgmStop)
};

struct BgmFadeOut {
    COMMAND_FIELDS(BgmFadeOut)
};

struct PlayMapBgm {
    COMMAND_FIELDS(PlayMapBgm)
};

struct SePlay {
    std::string sound;
    COMMAND_FIELDS(SePlay, sound)
};

struct Animation {
    static constexpr int HALIGN_LEFT = 0;
    static constexpr int HALIGN_CENTER = 1;
    static constexpr int HALIGN_RIGHT = 2;
    static constexpr int VALIGN_TOP = 0;
    static constexpr int VALIGN_MIDDLE = 1;
    static constexpr int VALIGN_BOTTOM = 2;

    std::string fileName;
    std::string timelineName;
    int scale = 100;  // percent
    double x = 0;     // tiles
    double y = 0;
    int vAlign = VALIGN_TOP;
    int hAlign = HALIGN_LEFT;
    int life = 0;  // seconds
    int id = -1;
    int layer = 0;  // 1 among the events, 2 above the tile map, anything else above all
    COMMAND_FIELDS(Animation, fileName, timelineName, scale, x, y, vAlign, hAlign, life, id, layer)
};

struct AnimationRemove {
    int id = -1;  // -1: all of them
    COMMAND_FIELDS(AnimationRemove, id)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using ScreenCommands = List<FadeIn, FadeOut, WipeIn, WipeOut, ScreenFlash, ScreenShake, FilterIn, FilterOut,
                            ScreenScroll, ScrollReturn, ScrollModeRoom, ScrollModeSmooth, BgmPlay, BgmStop, BgmFadeOut,
                            PlayMapBgm, SePlay, Animation, AnimationRemove>;

}  // namespace game::cmd

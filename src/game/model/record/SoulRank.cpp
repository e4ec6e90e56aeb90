/*
 * Looks up what a soul rank brings in a fixed table with one row per rank. All four getters go
 * through rowOfRank, so each of them accepts a rank outside the table and answers for the nearest
 * end.
 */
#include "game/model/record/SoulRank.h"

#include <algorithm>

namespace game {

namespace {

struct SoulRankRow {
    int nextExp;
    int maxStamina;
    int initialMaxLevel;
    double expHosei;
};

// The row's position is the rank; the numbers at the right are only a reading aid. A row too many
// does not compile, but one too few would leave a last row of zeros, so the rows must grow
// together with limitRank. No column falls from one row to the next, though some stand still:
// maximum stamina stays at 100 from rank 41.
constexpr SoulRankRow SOUL_RANKS[SoulRank::limitRank + 1] = {
    {0, 20, 5, 1},           // 0
    {240, 20, 5, 1},         // 1
    {255, 22, 7, 1},         // 2
    {270, 24, 9, 1},         // 3
    {290, 26, 11, 1},        // 4
    {330, 28, 13, 1},        // 5
    {420, 30, 15, 1},        // 6
    {460, 32, 17, 1},        // 7
    {500, 34, 19, 1},        // 8
    {580, 36, 21, 1},        // 9
    {640, 38, 23, 1},        // 10
    {700, 40, 25, 1},        // 11
    {780, 42, 27, 1},        // 12
    {860, 44, 29, 1},        // 13
    {1000, 46, 31, 1},       // 14
    {1130, 48, 33, 2},       // 15
    {1250, 50, 35, 2},       // 16
    {1300, 52, 37, 2},       // 17
    {1330, 54, 39, 4},       // 18
    {1400, 56, 41, 4},       // 19
    {1480, 58, 43, 4},       // 20
    {1550, 60, 45, 8},       // 21
    {1680, 62, 47, 8},       // 22
    {1810, 64, 49, 16},      // 23
    {1890, 66, 51, 16},      // 24
    {1940, 68, 53, 24},      // 25
    {2000, 70, 55, 24},      // 26
    {2040, 72, 57, 32},      // 27
    {2080, 74, 59, 32},      // 28
    {2120, 76, 62, 64},      // 29
    {2160, 78, 65, 128},     // 30
    {2200, 80, 68, 128},     // 31
    {2250, 82, 71, 192},     // 32
    {2300, 84, 74, 256},     // 33
    {2350, 86, 77, 384},     // 34
    {2400, 88, 80, 512},     // 35
    {2450, 90, 82, 768},     // 36
    {2500, 92, 84, 1024},    // 37
    {2600, 94, 87, 1536},    // 38
    {2700, 96, 89, 2048},    // 39
    {2900, 98, 92, 3072},    // 40
    {3100, 100, 94, 4096},   // 41
    {3300, 100, 96, 8192},   // 42
    {3500, 100, 98, 12288},  // 43
    {3800, 100, 99, 16384},  // 44
};

// A rank of -3 gives row 0, with a maximum stamina of 20; a rank above the limit gives the last
// row.
const SoulRankRow& rowOfRank(int rank) {
    return SOUL_RANKS[std::clamp(rank, 0, SoulRank::limitRank)];
}

}  // namespace

int SoulRank::getNextExp(int rank) {
    return rowOfRank(rank).nextExp;
}

int SoulRank::getMaxStamina(int rank) {
    return rowOfRank(rank).maxStamina;
}

int SoulRank::initialMaxLevel(int rank) {
    return rowOfRank(rank).initialMaxLevel;
}

// A double, unlike the other columns. It is 1 up to rank 14 and 2 from rank 15.
double SoulRank::getExpHosei(int rank) {
    return rowOfRank(rank).expHosei;
}

}  // namespace game

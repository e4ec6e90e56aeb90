/*
 * Holds the one table of tactics and hands out pointers into it. The named constants and getById
 * give the same addresses, which is what makes comparing by address work.
 */
#include "game/model/party/Tactics.h"

namespace game {

namespace {

// The position in the table must equal the id, since getById uses the id as an index. Weights not
// named keep their default of 1: the first row halves heal but leaves waza and magic at 1.
const Tactics ALL_TACTICS[] = {
    {0, "全力で戦え!!", {.attack = 1.2, .heal = 0.5, .stateSupport = 0.6, .stateHeal = 0.6}},
    {1, "コスパを気にしろ", {}},
    {2, "安全第一", {.heal = 1.5, .stateHeal = 1.5}},
    {3, "魔法を節約", {}},
    {4, "回復禁止", {.heal = 0}},
    {5, "魔法禁止", {.magic = 0}},
    {6, "魔法も技も使わない", {.waza = 0, .magic = 0, .heal = 0, .stateAttack = 0, .stateSupport = 0, .stateHeal = 0}},
};

}  // namespace

const Tactics* const Tactics::FULLPOWER = &ALL_TACTICS[0];
const Tactics* const Tactics::COSPA = &ALL_TACTICS[1];
const Tactics* const Tactics::ANZEN = &ALL_TACTICS[2];
const Tactics* const Tactics::SETSUYAKU = &ALL_TACTICS[3];
const Tactics* const Tactics::RESTRICT_HEAL = &ALL_TACTICS[4];
const Tactics* const Tactics::RESTRICT_MAGIC = &ALL_TACTICS[5];
const Tactics* const Tactics::RESTRICT_MAGIC_AND_WAZA = &ALL_TACTICS[6];

// With seven rows, ids 0 to 6 are found; -1 and 7 both give COSPA.
const Tactics* Tactics::getById(int id) {
    return id >= 0 && id < std::ssize(ALL_TACTICS) ? &ALL_TACTICS[id] : COSPA;
}

}  // namespace game

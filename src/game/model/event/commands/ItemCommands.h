#pragma once

#include <string>
#include <vector>

#include "game/model/event/Treasure.h"

namespace game {

/// So many of an item, as crafting uses them up.
struct MaterialAmount {
    int itemInfoId = 0;
    int num = 0;
    JSON_FIELDS(itemInfoId, num)
};

// Changing what the player has: items, money, companions and residents.
namespace cmd {

struct ItemOn {
    std::string item;  // a reference name
    bool showMsg = false;
    COMMAND_FIELDS(ItemOn, item, showMsg)
};

struct ItemOff {
    std::string item;
    COMMAND_FIELDS(ItemOff, item)
};

struct Money {
    int money = 0;
    bool showMsg = false;
    COMMAND_FIELDS(Money, money, showMsg)
};

struct MemberOn {
    int id = 0;  // a MemberId
    COMMAND_FIELDS(MemberOn, id)
};

struct MemberOff {
    int id = 0;
    COMMAND_FIELDS(MemberOff, id)
};

struct AllHeal {
    COMMAND_FIELDS(AllHeal)
};

struct OpenTreasure {
    Treasure treasure;
    bool isGot = false;  // run state
    COMMAND_FIELDS(OpenTreasure, treasure, isGot)
};

struct Shop {
    std::vector<std::string> items;
    COMMAND_FIELDS(Shop, items)
};

struct MakeItem {
    int itemInfoId = -1;
    std::vector<MaterialAmount> needMaterials;
    int needMoney = 0;
    int successFlag = 0;  // a global flag; 0 sets none
    std::string explain;
    std::string successLabel;
    std::string failedLabel;
    std::string btnLabel;
    int hintFlag = 0;  // the global flag that unlocks the hint button
    bool beforeAnimateObjectValue = false;
    COMMAND_FIELDS(MakeItem, itemInfoId, needMaterials, needMoney, successFlag, explain, successLabel, failedLabel,
                   btnLabel, hintFlag, beforeAnimateObjectValue)
};

struct Blacksmith {
    std::vector<int> recipeIds;
    COMMAND_FIELDS(Blacksmith, recipeIds)
};

struct PirukeExp {
    int exp = 0;
    COMMAND_FIELDS(PirukeExp, exp)
};

/// Asks the player to hand over a creature of one of the jobs.
struct HitogataSelect {
    std::vector<std::string> jobRefNames;
    std::string successLabel;
    std::string failedLabel;
    int saveId = -1;  // the resident's slot; negative records nobody
    COMMAND_FIELDS(HitogataSelect, jobRefNames, successLabel, failedLabel, saveId)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using ItemCommands = List<ItemOn, ItemOff, Money, MemberOn, MemberOff, AllHeal, OpenTreasure, Shop, MakeItem,
                          Blacksmith, PirukeExp, HitogataSelect>;

}  // namespace cmd

}  // namespace game

/*
 * Defines the commands that steer a script as plain records without behaviour of their own. Every
 * record names itself and its fields to COMMAND_FIELDS, and the list at the end gathers the kinds
 * for Command.h. A new kind therefore needs both its record and an entry in that list, and a new
 * field has to be added to its record's COMMAND_FIELDS as well.
 */
#pragma once

#include <string>
#include <vector>

#include "game/model/event/JsonFields.h"
#include "game/model/event/commands/CommandList.h"

// Steering a script, testing the player's progress and keeping flags. A condition that holds jumps to its label.
namespace game::cmd {

// Jumps and conditions carry a label's text and not a position, so commands can be inserted or
// moved without renumbering, but renaming a label means changing the commands that use it.
struct Label {
    std::string name;
    COMMAND_FIELDS(Label, name)
};

struct Jump {
    std::string label;
    COMMAND_FIELDS(Jump, label)
};

struct ScriptEnd {
    COMMAND_FIELDS(ScriptEnd)
};

struct Blank {
    COMMAND_FIELDS(Blank)
};

struct Comment {
    std::string comment;
    COMMAND_FIELDS(Comment, comment)
};

struct Wait {
    double time = 0;  // seconds
    COMMAND_FIELDS(Wait, time)
};

struct KeyWait {
    COMMAND_FIELDS(KeyWait)
};

struct ExeScript {
    int id = 0;
    COMMAND_FIELDS(ExeScript, id)
};

struct ExeSubScript {
    int id = 0;
    COMMAND_FIELDS(ExeSubScript, id)
};

/// Runs the story hook of that name.
struct Generic {
    std::string id;
    COMMAND_FIELDS(Generic, id)
};

struct IfGFlagOn {
    int flagId = 0;
    std::string label;
    COMMAND_FIELDS(IfGFlagOn, flagId, label)
};

// On and off are separate kinds, so neither record holds a wanted value.
struct IfGFlagOff {
    int flagId = 0;
    std::string label;
    COMMAND_FIELDS(IfGFlagOff, flagId, label)
};

struct IfLFlagOn {
    int flagId = 0;
    std::string label;
    COMMAND_FIELDS(IfLFlagOn, flagId, label)
};

struct IfLFlagOff {
    int flagId = 0;
    std::string label;
    COMMAND_FIELDS(IfLFlagOff, flagId, label)
};

// Four lists, empty by default, let one command name flags of both families, wanted on or off,
// where the four kinds above take a single flag each.
struct IfFlags {
    std::vector<int> onGFlags;
    std::vector<int> offGFlags;
    std::vector<int> onLFlags;
    std::vector<int> offLFlags;
    std::string label;
    COMMAND_FIELDS(IfFlags, onGFlags, offGFlags, onLFlags, offLFlags, label)
};

struct IfMoney {
    int money = 0;
    std::string label;
    COMMAND_FIELDS(IfMoney, money, label)
};

struct IfMember {
    int member = 0;  // a MemberId
    std::string label;
    COMMAND_FIELDS(IfMember, member, label)
};

// The prefix decides how the text is taken: "ID:12" means the item with id 12, and other text is a
// reference name.
struct IfItemOn {
    std::string itemId;  // a reference name, or "ID:" and the id
    std::string label;
    COMMAND_FIELDS(IfItemOn, itemId, label)
};

struct IfItemOff {
    std::string itemId;
    std::string label;
    COMMAND_FIELDS(IfItemOff, itemId, label)
};

struct IfStageClear {
    int stageId = -1;  // -1: the stage in play
    std::string label;
    COMMAND_FIELDS(IfStageClear, stageId, label)
};

struct IfStageNotClear {
    int stageId = -1;
    std::string label;
    COMMAND_FIELDS(IfStageNotClear, stageId, label)
};

// Unlike the two kinds above, its stageId starts at 0 and not at -1, so a new record does not
// stand for the stage in play.
struct IfStage {
    int stageId = 0;
    std::string label;
    COMMAND_FIELDS(IfStage, stageId, label)
};

struct IfSkillLearned {
    int skillId = 0;
    std::string label;
    COMMAND_FIELDS(IfSkillLearned, skillId, label)
};

// The field is `flag` here and in the three kinds below, but `flagId` in the conditions, so code
// that reaches it by name has to tell them apart.
struct GFlagOn {
    int flag = 0;
    COMMAND_FIELDS(GFlagOn, flag)
};

struct GFlagOff {
    int flag = 0;
    COMMAND_FIELDS(GFlagOff, flag)
};

struct LFlagOn {
    int flag = 0;
    COMMAND_FIELDS(LFlagOn, flag)
};

struct LFlagOff {
    int flag = 0;
    COMMAND_FIELDS(LFlagOff, flag)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using FlowCommands = List<Label, Jump, ScriptEnd, Blank, Comment, Wait, KeyWait, ExeScript, ExeSubScript, Generic,
                          IfGFlagOn, IfGFlagOff, IfLFlagOn, IfLFlagOff, IfFlags, IfMoney, IfMember, IfItemOn, IfItemOff,
                          IfStageClear, IfStageNotClear, IfStage, IfSkillLearned, GFlagOn, GFlagOff, LFlagOn, LFlagOff>;

}  // namespace game::cmd

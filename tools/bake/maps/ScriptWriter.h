#pragma once

#include "bake/maps/Arguments.h"
#include "bake/maps/MapScope.h"
#include "game/model/event/Command.h"

namespace bake {

namespace cmd = game::cmd;

/// Turns the statements below an event into its commands. It knows talk and control flow; the rest is in Verbs.h.
class ScriptWriter {
public:
    /// `self` is the id of the script's event. `once` is the flag to set on every way out of the script.
    ScriptWriter(MapScope& scope, int self, Speaker ownVoice, std::optional<FlagRef> once);

    game::Script write(const Outline& statements);

    MapScope& scope;

    void add(cmd::Any command) { _script.push_back(game::makeCommand(std::move(command))); }
    /// Adds a command after which the script ends, or goes on without its map.
    void addLeaving(cmd::Any command);
    void setFlag(FlagRef flag, bool isOn);
    /// The next page shows the face that the hook puts up, whoever speaks it.
    void noteHookedFace() { _hasHookedFace = true; }

    /// The id of an event that a command moves or hides.
    int movedEvent(const std::string& name, const SourceLine& line);
    /// These two count towards the spot's lists, under the first global flag that is set in or around their block.
    void noteGift(const game::TreasureContent& gift) { _blocks.back().gifts.push_back(gift); }
    void noteCompanionExp() { _blocks.back().givesCompanionExp = true; }

    std::string newLabel() { return fmt::format("_{}", ++_labelCount); }
    /// Writes each of the bodies behind its label; all go on at one place afterwards.
    void addBranches(const std::vector<std::pair<std::string, const Outline*>>& branches);

private:
    struct Block {
        std::optional<int> flag;
        std::vector<game::TreasureContent> gifts;
        bool givesCompanionExp = false;
    };

    void writeBlock(const Outline& statements);
    void closeBlock();
    void writeStatement(const Statement& statement);
    void writeTalk(const Statement& statement);
    void writeChoice(const Statement& statement);
    void writeConditional(std::span<const Statement> branches);
    void jumpUnless(const std::string& condition, const std::string& label, const SourceLine& line);
    void addLabel(const std::string& name);

    int _self;
    Speaker _ownVoice;
    Speaker _lastSpeaker;
    std::optional<FlagRef> _once;
    game::Script _script;
    std::vector<Block> _blocks;
    int _labelCount = 0;
    std::set<std::string> _labels;
    std::map<std::string, Place> _jumps;
    bool _mayShowFace = false;
    bool _hasHookedFace = false;
    bool _hasLeftForAnotherMap = false;
};

}  // namespace bake

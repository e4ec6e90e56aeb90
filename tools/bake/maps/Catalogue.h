#pragma once

#include "bake/figures/FigureSheet.h"
#include "bake/master/LoadedMaster.h"
#include "bake/tiles/TileSet.h"
#include "game/model/master/EventIndex.h"

#include <map>

namespace game {
class ItemInfo;
}

namespace bake {

/// A figure as an event shows it.
struct FigureRef {
    const SheetEntry* entry = nullptr;
    bool isObject = false;

    bool isGhost() const { return entry->name.ends_with("_ghost"); }
    /// It shares its cell with others, so it may not turn, or not step.
    bool canTurn() const { return !entry->direction && !isObject; }
    bool canStep() const { return !entry->step; }
    /// Such as "LEFT1".
    std::string facing(int direction) const;
    /// The key that makes the message window show its bust.
    std::string talkerKey() const;
};

/// All that maps can name outside themselves. An unknown name is a ContentError at `line`.
class Catalogue {
public:
    explicit Catalogue(Sources& sources);

    Sources& sources() const { return _sources; }
    const FigureSheet& figureSheet(bool isObject) const { return isObject ? _objects : _creatures; }

    const TileSet& tileSet(const std::string& name, const SourceLine& line);
    FigureRef figure(const std::string& name, const SourceLine& line) const;
    int globalFlag(const std::string& name, const SourceLine& line) const;
    /// By name, reference name or id.
    const game::ItemInfo& item(const std::string& word, const SourceLine& line) const;
    /// How event files name that item.
    std::string itemReference(const std::string& word, const SourceLine& line) const;
    /// An item, "120G" or "5C".
    game::TreasureContent treasure(const std::string& word, const SourceLine& line) const;
    /// Names or ids, each perhaps with a count: "おおかみ*2".
    std::vector<int> enemies(const std::vector<std::string>& words, const SourceLine& line) const;
    /// "forest" gives "bgm_forest.mp3".
    std::string music(const std::string& name, const SourceLine& line) const;
    /// "door" gives "se_door.mp3".
    std::string sound(const std::string& name, const SourceLine& line) const;
    /// How many seconds a timeline of effect/BUNDLE.anim plays; none when it loops.
    std::optional<double> animationLength(const std::string& bundle, const std::string& timeline,
                                          const SourceLine& line) const;

private:
    Sources& _sources;
    LoadedMaster _master;
    FigureSheet _creatures;
    FigureSheet _objects;
    std::map<std::string, int> _flags;
    std::map<std::string, TileSet> _tileSets;
};

/// "薬草*3" gives the name and 3; without a star the count is 1.
std::pair<std::string, int> splitCount(const std::string& word, const SourceLine& line);

bool isNumber(std::string_view word);

}  // namespace bake

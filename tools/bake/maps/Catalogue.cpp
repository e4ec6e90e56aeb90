/*
 * Turns the words that map sources use for things kept elsewhere, such as figures, flags, items,
 * enemies and sounds, into the ids, records and file names that the game data needs. The
 * constructor loads the figure sheets, the flag names and the master tables once, while tile sets
 * are built at their first use and then kept. The item lookups build on one another: treasure()
 * goes through itemReference(), and that through item().
 */
#include "bake/maps/Catalogue.h"

#include "bake/master/FlagNames.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/event/Direction.h"
#include "game/model/event/Treasure.h"
#include "game/model/item/ItemInfo.h"
#include "game/service/MasterService.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double ANIMATION_FRAME_RATE = 24;

/// The item tables hold what authors call by name; books, seeds and creatures are made on request, by id.
std::optional<int> itemIdNamed(const Json& master, const std::string& name) {
    // The first row that matches wins, in the order in which the JSON holds its tables.
    for (const auto& [table, rows] : master.items()) {
        if (!table.starts_with("ItemInfo") || table == "ItemInfoRecipe") continue;
        for (const Json& row : rows) {
            // Boxes are objects; the other tables are lists of cells below a row of column names.
            const auto cell = [&](const char* column) -> const Json& {
                // A cell's index is the position of its column name in rows[0], so tables may
                // order their columns differently. Where the first row is id, name, price, asking
                // for "name" reads cell 1.
                return row.is_object() ? row[column] : row[std::ranges::find(rows[0], Json(column)) - rows[0].begin()];
            };
            if (cell("name") == name) return cell("id").get<int>();
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FigureRef::facing(int direction) const {
    // Works on a copy, because the sheet's entry is shared by all who use the figure. One that
    // cannot turn ignores the wanted direction.
    SheetEntry turned = *entry;
    if (canTurn()) turned.direction = direction;
    return turned.facing();
}

std::string FigureRef::talkerKey() const {
    // A ghost whose step is set to 1 gives "image12.5" for cell 12, where other figures of that
    // cell give "image12".
    return fmt::format("image{}{}", entry->cell, isGhost() && entry->step == 1 ? ".5" : "");
}

Catalogue::Catalogue(Sources& sources)
    : _sources(sources),
      _master(sources),
      _creatures(FigureSheet::creatures(sources)),
      _objects(FigureSheet::objects(sources)) {
    // A name that is listed twice keeps the id that comes last.
    for (const auto& [id, name] : readFlagNames(sources)) _flags[name] = id;
}

const TileSet& Catalogue::tileSet(const std::string& name, const SourceLine& line) {
    // The place of the first use goes into the new set; later uses get the same object. Entries of
    // a std::map do not move, so callers may keep the reference while the catalogue lives.
    return _tileSets.try_emplace(name, _sources, name, line.place).first->second;
}

FigureRef Catalogue::figure(const std::string& name, const SourceLine& line) const {
    // Creatures come first, so an object with the name of a creature cannot be reached.
    if (const SheetEntry* creature = _creatures.find(name)) return {creature};
    if (const SheetEntry* object = _objects.find(name)) return {object, true};
    throw ContentError(line.place, "there is no figure {}", name);
}

int Catalogue::globalFlag(const std::string& name, const SourceLine& line) const {
    const auto found = _flags.find(name);
    if (found == _flags.end()) throw ContentError(line.place, "master/Flag has no flag {}", name);
    return found->second;
}

const game::ItemInfo& Catalogue::item(const std::string& word, const SourceLine& line) const {
    // Digits alone are taken as an id. Other words are tried as a name first, so a name wins over
    // an equal reference name.
    const std::optional<int> id = isNumber(word) ? line.integer(word) : itemIdNamed(_master.json(), word);
    const game::ItemInfo* item = id ? game::$master().getItemInfoById(*id) : game::$master().getItemInfoByRefName(word);
    if (!item) throw ContentError(line.place, "there is no item {}", word);
    return *item;
}

std::string Catalogue::itemReference(const std::string& word, const SourceLine& line) const {
    const game::ItemInfo& info = item(word, line);
    // Several items may share a reference name, and the lookup gives just one of them. The others
    // are written by id, such as "ID:42".
    const bool isKnownByName = !info.refName.empty() && game::$master().getItemInfoByRefName(info.refName) == &info;
    return isKnownByName ? info.refName : fmt::format("ID:{}", info.id);
}

game::TreasureContent Catalogue::treasure(const std::string& word, const SourceLine& line) const {
    // A bare "G" leaves an empty amount, which is no number, so it is looked up as an item.
    const std::string amount = word.substr(0, word.size() - 1);
    if (isNumber(amount) && (word.ends_with('G') || word.ends_with('C'))) {
        return {.treasureType = word.ends_with('G') ? game::Treasure::TYPE_MONEY : game::Treasure::TYPE_CRYSTAL,
                .amount = line.integer(amount)};
    }
    return {.treasureType = game::Treasure::TYPE_ITEM, .item = itemReference(word, line)};
}

std::vector<int> Catalogue::enemies(const std::vector<std::string>& words, const SourceLine& line) const {
    std::vector<int> ids;
    for (const std::string& word : words) {
        const auto [name, count] = splitCount(word, line);
        const game::EnemyInfo* enemy =
            isNumber(name) ? game::$master().getEnemyById(line.integer(name)) : game::$master().getEnemyByName(name);
        if (!enemy) throw ContentError(line.place, "there is no enemy {}", name);
        ids.insert(ids.end(), count, line.integer(enemy->id));
    }
    return ids;
}

std::string Catalogue::music(const std::string& name, const SourceLine& line) const {
    for (const char* folder : {"music", "jingles"}) {
        // The check is for the .abc source in either folder, but the result names the .mp3,
        // without the folder.
        if (_sources.exists(fmt::format("sound/{}/bgm_{}.abc", folder, name))) return "bgm_" + name + ".mp3";
    }
    throw ContentError(line.place, "there is no music bgm_{}", name);
}

std::string Catalogue::sound(const std::string& name, const SourceLine& line) const {
    const std::string stem = "se_" + name;
    const auto hasRecipe = [&](const std::string& path) {
        return std::ranges::any_of(_sources.lines(path), [&](const SourceLine& recipe) {
            // The prefix test makes sure that there is a first word; comparing the whole word
            // keeps "se_door2" from passing for "se_door".
            return recipe.text.starts_with(stem) && recipe.words().front() == stem;
        });
    };
    if (_sources.exists("sound/jingles/" + stem + ".abc") ||
        std::ranges::any_of(_sources.list("sound", ".sfx"), hasRecipe)) {
        return stem + ".mp3";
    }
    throw ContentError(line.place, "there is no sound {}", stem);
}

std::optional<double> Catalogue::animationLength(const std::string& bundle, const std::string& timeline,
                                                 const SourceLine& line) const {
    for (const SourceLine& source : _sources.lines("effect/" + bundle + ".anim", line.place)) {
        const std::vector<std::string> words = source.words();
        if (words.size() < 3 || words[0] != "timeline" || words[1] != timeline) continue;
        if (std::ranges::count(words, "once") == 0) return std::nullopt;
        // 36 frames at 24 a second give 1.5 seconds.
        return source.integer(words[2]) / ANIMATION_FRAME_RATE;
    }
    throw ContentError(line.place, "effect/{}.anim has no timeline {}", bundle, timeline);
}

std::pair<std::string, int> splitCount(const std::string& word, const SourceLine& line) {
    constexpr int LARGEST_COUNT = 99;
    const std::size_t star = word.find('*');
    const int count = star == std::string::npos ? 1 : line.integer(word.substr(star + 1));
    if (count < 1 || count > LARGEST_COUNT) throw ContentError(line.place, "a count runs from 1 to {}", LARGEST_COUNT);
    // Without a star, `star` is npos, and substr(0, npos) is the whole word.
    return {word.substr(0, star), count};
}

bool isNumber(std::string_view word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace bake

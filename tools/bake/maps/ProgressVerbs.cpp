/*
 * Turns the script statements that change the state of play, such as flags, gifts, battles and
 * warps, into commands of the game. verbNamed finds the function for a keyword, which then takes
 * words off the Arguments and adds commands to the ScriptWriter. Markers and named options come
 * off first, because next, takeAll and the loops until atEnd would otherwise read them as names.
 * The statements for ending, warping to another map, changing floors and clearing the stage go
 * through addLeaving, so that the flag of a script that runs once is set before them. Wrong input
 * throws a ContentError with its place.
 */
#include "bake/maps/Hooks.h"
#include "bake/maps/Verbs.h"
#include "game/model/event/MapEventUtil.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/job/JobHelper.h"
#include "game/service/MasterService.h"

#include <algorithm>
#include <regex>

namespace bake {
namespace {

// The loop asks for a flag before it tests for the end, so a statement without any flag is an
// error. Going through setFlag matters for global flags, which may become the flag of the block
// they are set in.
template <bool IS_ON>
void changeFlags(ScriptWriter& script, Arguments& arguments) {
    do {
        script.setFlag(script.scope.flagToChange(arguments.next("a flag"), arguments.statement().line), IS_ON);
    } while (!arguments.atEnd());
}

// Each unit gets its own command and its own call of noteGift: an item with a count of 3 gives
// three ItemOn commands and three noted gifts. Gold has an empty item, and its amount is given as
// often as the count says.
void writeGift(ScriptWriter& script, Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    const bool isShown = !arguments.take("quietly");
    const auto [name, count] = splitCount(arguments.next("an item or gold"), line);
    const game::TreasureContent gift = script.scope.catalogue.treasure(name, line);
    if (gift.treasureType == game::Treasure::TYPE_CRYSTAL) throw ContentError(line.place, "only chests hold crystals");
    for (int index = 0; index < count; ++index) {
        gift.item.empty() ? script.add(cmd::Money{gift.amount, isShown}) : script.add(cmd::ItemOn{gift.item, isShown});
        script.noteGift(gift);
    }
}

// Takes one unit at a time. For gold, each round has a fresh label, since two labels of one name
// would leave the jump unclear: IfMoney jumps to it when the purse holds the amount, and otherwise
// ScriptEnd stops the script before that amount is taken.
void writeTaking(ScriptWriter& script, Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    const auto [name, count] = splitCount(arguments.next("an item or gold"), line);
    const game::TreasureContent taken = script.scope.catalogue.treasure(name, line);
    if (taken.treasureType == game::Treasure::TYPE_CRYSTAL) throw ContentError(line.place, "crystals cannot be taken");
    for (int index = 0; index < count; ++index) {
        if (!taken.item.empty()) {
            script.add(cmd::ItemOff{taken.item});
            continue;
        }
        // The game would let the purse fall below nothing.
        const std::string canPay = script.newLabel();
        script.add(cmd::IfMoney{taken.amount, canPay});
        // A plain add leaves the flag of a script that runs once unset, so the script can run
        // again when the party has the gold. With addLeaving the attempt would use it up.
        script.add(cmd::ScriptEnd{});
        script.add(cmd::Label{canPay});
        // A price of 50 goes out as Money of -50.
        script.add(cmd::Money{-taken.amount});
    }
}

// The options have to be read before the enemies, because takeEnemies claims the words that are
// left.
void writeBattle(ScriptWriter& script, Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    cmd::Battle battle{.enableEscape = arguments.take("escape"), .hpCorrection = arguments.option("hp", 1.0)};
    if (const auto music = arguments.option("music")) battle.bgm = script.scope.catalogue.music(*music, line);
    if (const auto background = arguments.option("bg")) battle.bg = "battle_bg_" + *background;
    if (const auto won = arguments.option("won")) {
        const FlagRef flag = script.scope.flagToChange(*won, line);
        // Battle::flag is a bare id without its kind, and isTakenAwayOnEntry reads it as a flag of
        // the map, so the id of a global flag would stand for the wrong one.
        if (flag.isGlobal) throw ContentError(line.place, "a win can only set a flag of the map");
        battle.flag = flag.id;
    }
    std::tie(battle.enemyInfoIds, battle.enemyInfoIds2) = takeEnemies(script.scope, arguments);
    script.add(std::move(battle));
}

// A warp within the same file is an ordinary command, and the script goes on after it. A warp to
// another file goes through addLeaving, after which writeStatement lets few statements follow.
void writeWarp(ScriptWriter& script, Arguments& arguments) {
    const bool isFresh = arguments.take("fresh");
    const int direction = arguments.takeDirection().value_or(game::Direction::NONE);
    // Map and place are read in two statements, because C++ does not fix the order in which the
    // arguments of one call are evaluated.
    const std::string map = arguments.next("a map");
    const MapLink link = script.scope.link(map, arguments.next("a place"), arguments.statement().line);
    const cmd::Warp warp{link.file, link.tile.x, link.tile.y, isFresh, direction};
    link.file == script.scope.map.file() ? script.add(warp) : script.addLeaving(warp);
}

/// Puts the id of the event in the place of each "{name}".
std::string withEventIds(std::string text, const MapScope& scope, const SourceLine& line) {
    // The search starts anew after each replacement and comes to an end because an id has no
    // braces. If door is event 12, "open_{door}" becomes "open_12". Only word characters between
    // the braces match, so a JSON object such as {"x":1} is left alone.
    const std::regex reference(R"(\{(\w+)\})");
    for (std::smatch match; std::regex_search(text, match, reference);) {
        text.replace(match.position(), match.length(), std::to_string(scope.eventId(match[1], line)));
    }
    return text;
}

// Event names are replaced before the test, so isHook judges the id in the form that goes into the
// command.
void writeHook(ScriptWriter& script, Arguments& arguments) {
    const std::string id = withEventIds(arguments.next("an id"), script.scope, arguments.statement().line);
    if (!isHook(id)) throw ContentError(arguments.place(), "there is no hook {}", id);
    // Tells the writer that this face belongs to the next page, which would otherwise begin by
    // removing it.
    if (isFaceHook(id)) script.noteHookedFace();
    isLeavingHook(id) ? script.addLeaving(cmd::Generic{id}) : script.add(cmd::Generic{id});
}

/// Adds a command that asks the player for something, and the `done` and `declined` blocks below it.
template <class Kind>
void addWithOutcomes(ScriptWriter& script, Kind command, const Statement& statement) {
    // Stands in for an outcome that the script leaves out, so that both labels are written and the
    // command has a place to jump to either way. It must live until addBranches has read it
    // through the pointer.
    const Outline nothing;
    std::map<std::string, const Outline*> bodies = {{"done", &nothing}, {"declined", &nothing}};
    for (const Statement& outcome : statement.body) {
        if (!bodies.contains(outcome.keyword())) throw ContentError(outcome.place(), "expected done or declined");
        bodies[outcome.keyword()] = &outcome.body;
    }
    // Both labels must be in the command before it is added; addBranches then writes them in front
    // of their blocks.
    command.successLabel = script.newLabel();
    command.failedLabel = script.newLabel();
    script.add(command);
    script.addBranches({{command.successLabel, bodies["done"]}, {command.failedLabel, bodies["declined"]}});
}

// Words left after the named options are materials with their counts, so takeAll has to come last.
void writeCrafting(ScriptWriter& script, Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    const Catalogue& catalogue = script.scope.catalogue;
    cmd::MakeItem make{.needMoney = arguments.option("gold", 0),
                       .explain = arguments.option("text").value_or(""),
                       .btnLabel = arguments.option("button").value_or("つくる")};
    if (const auto product = arguments.option("makes")) make.itemInfoId = catalogue.item(*product, line).id;
    if (const auto flag = arguments.option("sets")) make.successFlag = catalogue.globalFlag(*flag, line);
    if (const auto flag = arguments.option("hint")) make.hintFlag = catalogue.globalFlag(*flag, line);
    for (const std::string& word : arguments.takeAll()) {
        const auto [name, count] = splitCount(word, line);
        make.needMaterials.push_back({catalogue.item(name, line).id, count});
    }
    addWithOutcomes(script, std::move(make), arguments.statement());
}

// Needs at least one job, and looks each one up as it is read, so a misspelt name fails here and
// not in play.
void writeRecruiting(ScriptWriter& script, Arguments& arguments) {
    cmd::HitogataSelect select{.saveId = arguments.option("slot", -1)};
    do {
        select.jobRefNames.push_back(arguments.next("a job"));
        if (!game::JobHelper::findByRefName(select.jobRefNames.back())) {
            throw ContentError(arguments.place(), "there is no job {}", select.jobRefNames.back());
        }
    } while (!arguments.atEnd());
    addWithOutcomes(script, std::move(select), arguments.statement());
}

// Needs at least one recipe, which is looked up by name among the items.
void writeSmithy(ScriptWriter& script, Arguments& arguments) {
    cmd::Blacksmith smithy;
    do {
        smithy.recipeIds.push_back(
            script.scope.catalogue.item(arguments.next("a recipe"), arguments.statement().line).id);
    } while (!arguments.atEnd());
    script.add(std::move(smithy));
}

/// Any command, by the names of an event file. It is read and written back by the game, which shows up unknown fields.
void writeRaw(ScriptWriter& script, Arguments& arguments) {
    Json fields = {{"@c", "." + arguments.next("a command")}};
    for (const std::string& word : arguments.takeAll()) {
        const std::string value =
            withEventIds(word.substr(word.find('=') + 1), script.scope, arguments.statement().line);
        // A value that is valid JSON keeps its type, and other text becomes a string: count=3
        // gives the number 3, and name=abc the string "abc". With id={door} the event id is put in
        // first, so it arrives as a number. The first "=" divides the word, so the value may hold
        // more of them.
        fields[word.substr(0, word.find('='))] = Json::accept(value) ? Json::parse(value) : Json(value);
    }
    game::MapEventPtr holder;
    try {
        holder = game::MapEventUtil::fromJSON({{"startupScript", Json::array({fields})}});
    } catch (const std::exception& error) {
        throw ContentError(arguments.place(), "{}", error.what());
    }
    // A field that the reader passed over is absent from what is written back, which is how a
    // misspelt key is found.
    const Json known = Json::parse(game::MapEventUtil::toJson(*holder))["startupScript"][0];
    for (const auto& [key, value] : fields.items()) {
        if (!known.contains(key)) throw ContentError(arguments.place(), "the command has no field {}", key);
    }
    script.add(holder->startupScript.front()->data);
}

}  // namespace

// The table is built on the first call and then shared, so the reference stays valid. Its entries
// for next-room and erase use add, because the script goes on after them.
const VerbTable& progressVerbs() {
    using Script = ScriptWriter&;
    using Words = Arguments&;
    static const VerbTable VERBS = {
        {"set", changeFlags<true>},
        {"unset", changeFlags<false>},
        {"end", [](Script s, Words) { s.addLeaving(cmd::ScriptEnd{}); }},
        {"erase",
         [](Script s, Words w) {
             s.movedEvent("self", w.statement().line);
             s.add(cmd::EventErase{});
         }},
        {"give", writeGift},
        {"take", writeTaking},
        {"heal", addPlain<cmd::AllHeal>},
        {"exp",
         [](Script s, Words w) {
             s.add(cmd::PirukeExp{w.nextInteger("an amount")});
             s.noteCompanionExp();
         }},
        {"craft", writeCrafting},
        {"recruit", writeRecruiting},
        {"smithy", writeSmithy},
        {"battle", writeBattle},
        {"warp", writeWarp},
        {"next-room", [](Script s, Words w) { s.add(cmd::RoomMove{w.nextDirection()}); }},
        {"next-floor",
         [](Script s, Words w) {
             // The map keeps the place of the statement, and a later next-floor replaces it.
             s.scope.map.nextFloor = w.place();
             s.addLeaving(cmd::NextFloor{w.nextDirection()});
         }},
        {"previous-floor", [](Script s, Words w) { s.addLeaving(cmd::PrevFloor{w.nextDirection()}); }},
        {"clear-stage", [](Script s, Words) { s.addLeaving(cmd::StageClear{}); }},
        {"hook", writeHook},
        {"raw", writeRaw},
    };
    return VERBS;
}

// The staging verbs are searched first, so they win if a keyword is in both tables. An unknown
// keyword throws, so the caller gets a verb that it can call.
Verb verbNamed(const std::string& keyword, const Place& place) {
    for (const VerbTable* table : {&stagingVerbs(), &progressVerbs()}) {
        if (const auto found = table->find(keyword); found != table->end()) return found->second;
    }
    throw ContentError(place, "scripts have no statement \"{}\"", keyword);
}

// The part behind the slash has to come off first, since takeAll takes what is left: "a b / c"
// puts a and b in front and c at the back. The front row must have someone in it. Both rows also
// go into the map's own collection of enemies.
std::pair<std::vector<int>, std::vector<int>> takeEnemies(MapScope& scope, Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    const std::vector<int> back = scope.catalogue.enemies(arguments.takeAfter("/"), line);
    const std::vector<int> front = scope.catalogue.enemies(arguments.takeAll(), line);
    if (front.empty()) throw ContentError(line.place, "a battle needs enemies");
    scope.map.enemies.insert(front.begin(), front.end());
    scope.map.enemies.insert(back.begin(), back.end());
    return {front, back};
}

}  // namespace bake

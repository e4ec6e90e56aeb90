/*
 * Turns event statements into game::Event objects and compiles the lines below them into their
 * scripts. declare() settles what the statement's own line tells and keeps it together with a
 * pointer to the statement. writeScripts() then compiles the bodies, and hands the landmarks to
 * the map last, because scripts can still change what a landmark is. A fault in a declaration is
 * thrown and ends that statement, while the checks on finished automatic scripts add to the
 * scope's list and go on.
 */
#include "bake/maps/EventReader.h"

#include "bake/maps/ScriptWriter.h"

#include <algorithm>

namespace bake {
namespace {

/// The game gives a meaning to some of the ids below this one.
constexpr int FIRST_FREE_EVENT_ID = 100;

struct EventKind {
    const char* boot;
    Landmark::Reach reach;
};

// An actor boots like a talk event, but it may lack a figure, and nobody has to be able to reach
// it.
const std::map<std::string, EventKind> EVENT_KINDS = {
    {"talk", {game::BootCondition::TALK, Landmark::Reach::BESIDE}},
    {"actor", {game::BootCondition::TALK, Landmark::Reach::NONE}},
    {"step", {game::BootCondition::CONFLICT, Landmark::Reach::ON}},
    {"auto", {game::BootCondition::AUTO, Landmark::Reach::NONE}},
    {"touch", {game::BootCondition::TOUCH, Landmark::Reach::NONE}},
};

/// Whether the command takes away the event that has this requirement.
bool switchesOff(const game::Command& command, const game::EventRequirement& requirement) {
    // A flag command counts only if it turns the flag against the requirement: an event that needs
    // global flag 7 off is taken away by switching 7 on, not by switching it off.
    const auto names = [](const game::IntReq& part, int flag) { return part.enabled && part.value == flag; };
    if (const auto* on = command.as<cmd::GFlagOn>()) return names(requirement.gFlagOff, on->flag);
    if (const auto* off = command.as<cmd::GFlagOff>()) return names(requirement.gFlagOn, off->flag);
    if (const auto* on = command.as<cmd::LFlagOn>()) return names(requirement.lFlagOff, on->flag);
    if (const auto* off = command.as<cmd::LFlagOff>()) return names(requirement.lFlagOn, off->flag);
    // A battle counts like a command that switches its local flag on.
    if (const auto* battle = command.as<cmd::Battle>()) return names(requirement.lFlagOff, battle->flag);
    return command.is<cmd::EventErase>();
}

}  // namespace

bool EventReader::isEvent(const std::string& keyword) {
    return EVENT_KINDS.contains(keyword);
}

void EventReader::declare(Arguments& arguments) {
    const Statement& statement = arguments.statement();
    const SourceLine& line = statement.line;
    const EventKind& kind = EVENT_KINDS.at(statement.keyword());
    const auto event = std::make_shared<game::Event>();
    Declared declared{event, &statement};

    event->id = takeId(arguments);
    event->boot = kind.boot;
    event->layer = arguments.option("layer", 0);
    event->invisible = arguments.take("hidden");
    const bool isFixed = arguments.take("fixed");
    const bool isStill = arguments.take("still");
    const bool isGhost = arguments.take("ghost");
    const int direction = arguments.takeDirection().value_or(game::Direction::DOWN);
    const std::string shownName = arguments.option("as").value_or("");
    std::optional<std::string> once = arguments.option("once");
    // A flag of the author's own comes with the option; the bare word derives one from the id,
    // such as "done_100".
    if (arguments.take("once")) once = fmt::format("done_{}", event->id);

    std::vector<std::string> conditions = arguments.takeAfter("when");
    if (once) {
        declared.once = _scope.flagToChange(*once, line);
        // The event requires its own flag to be off, so it is gone as soon as that flag is on. The
        // script writer gets the same flag through declared.once.
        conditions.push_back('!' + *once);
    }
    for (const std::string& condition : conditions) require(event->requirement, condition, line);

    // What remains once the options are taken goes by position: a name, a place and perhaps a
    // figure. These reads therefore come last.
    const std::string name = arguments.next("a name");
    const PointInt tile = _scope.tile(arguments.next("a place"), line);
    event->x = tile.x;
    event->y = tile.y;
    // Picture and direction for an event without a figure; the branch below replaces them.
    event->imageId = -1;
    event->direction = "FRONT1";
    declared.voice.talker = shownName;
    declared.landmark = {name == "-" ? "" : name, tile, line.place, kind.reach};
    if (!arguments.atEnd()) {
        const FigureRef figure = _scope.catalogue.figure(arguments.next("a figure"), line);
        event->imageId = figure.entry->cell;
        event->objTexture = figure.isObject;
        event->direction = figure.facing(direction);
        // The sheet overrules the author: a figure that cannot turn is fixed even without the
        // word, and one that cannot step stands still.
        event->fixed = isFixed || !figure.canTurn();
        event->animation = !isStill && figure.canStep();
        event->ghost = isGhost || figure.isGhost();
        declared.landmark.figure = figure;
        // An event that starts when it is walked onto bars nothing, nor does a hidden one. A
        // barrier without conditions never goes away by itself, which makes it an obstacle; `once`
        // has added its flag to the conditions by now, so it counts as one.
        declared.landmark.isBarrier = !event->isConflictBoot() && !event->invisible;
        declared.landmark.isObstacle = declared.landmark.isBarrier && conditions.empty();
        // The game dresses the events with fixed ids itself, as residents or as the party.
        const std::string key =
            event->id < FIRST_FREE_EVENT_ID ? fmt::format("event{}", event->id) : figure.talkerKey();
        // Cell 12 shown as "Guard" gives "image12,Guard", and without a shown name just "image12".
        // An object keeps the bare name.
        if (!figure.isObject) declared.voice.talker = key + (shownName.empty() ? "" : "," + shownName);
    } else if (statement.keyword() == "talk") {
        throw ContentError(line.place, "nobody can tap an event without a figure");
    }

    // A dash leaves the event nameless: scripts cannot name it, and more than one event may have
    // it.
    if (name != "-") {
        if (!_scope.eventIds.try_emplace(name, event->id).second) {
            throw ContentError(line.place, "another event is called {}", name);
        }
        _scope.speakers[name] = declared.voice;
    }
    // Nothing above has stored the event in either list, so a statement that throws leaves no
    // event behind, and its free id goes to the next one.
    _scope.map.event->events.push_back(event);
    _declared.push_back(std::move(declared));
}

int EventReader::takeId(Arguments& arguments) {
    // Events with an id of their own count too: after a first event with id 5, the next free id is
    // 101. As the list only grows and chosen ids stay below 100, free ids do not clash.
    const int freeId = FIRST_FREE_EVENT_ID + static_cast<int>(_declared.size());
    const int id = arguments.option("id", freeId);
    const bool isTaken = std::ranges::any_of(_declared, [id](const Declared& other) { return other.event->id == id; });
    if (id != freeId && (id < 0 || id >= FIRST_FREE_EVENT_ID || isTaken)) {
        throw ContentError(arguments.place(), "an id is below {}, and given once", FIRST_FREE_EVENT_ID);
    }
    return id;
}

void EventReader::require(game::EventRequirement& requirement, const std::string& condition, const SourceLine& line) {
    const bool isNegated = condition.starts_with('!');
    const std::string term = condition.substr(isNegated ? 1 : 0);
    const auto fill = [&](game::IntReq& part, int value) {
        // There is one slot for each kind of condition and each sign. One global flag that must be
        // on and another that must be off fit together, but a second that must be on would
        // overwrite the first.
        if (part.enabled) throw ContentError(line.place, "an event has room for one condition like {}", condition);
        part = {true, value};
    };
    // The bare word sets a mark, while "cleared=3" puts the number 3 into a slot; a leading "!"
    // picks the opposite member in both cases.
    if (term == "cleared") {
        (isNegated ? requirement.stageNotClear : requirement.stageClear) = true;
    } else if (term.starts_with("cleared=")) {
        fill(isNegated ? requirement.stageNotCleared : requirement.stageCleared,
             line.integer(term.substr(term.find('=') + 1)));
    } else if (const FlagRef flag = _scope.flagToTest(term, line); flag.isGlobal) {
        fill(isNegated ? requirement.gFlagOff : requirement.gFlagOn, flag.id);
    } else {
        fill(isNegated ? requirement.lFlagOff : requirement.lFlagOn, flag.id);
    }
}

void EventReader::writeScripts() {
    for (Declared& declared : _declared) {
        game::Event& event = *declared.event;
        event.script = ScriptWriter(_scope, event.id, declared.voice, declared.once).write(declared.statement->body);
        if (event.isAutoBoot()) checkAutomatic(declared);
    }
    // A second loop, because any script may move any event, so movedEvents is complete only when
    // the last script is written.
    for (Declared& declared : _declared) {
        if (_scope.movedEvents.contains(declared.event->id)) declared.landmark.isObstacle = false;
        // Without a script there is nothing to start, so nobody has to get there.
        if (declared.event->script.empty()) declared.landmark.reach = Landmark::Reach::NONE;
        _scope.map.landmarks.push_back(declared.landmark);
    }
}

void EventReader::checkAutomatic(const Declared& declared) {
    const game::Script& script = declared.event->script;
    const Place& place = declared.statement->place();
    // A warp within this map does not end the search. If no warp leads elsewhere, `leaving` is the
    // end and the whole script counts.
    const auto leaving = std::ranges::find_if(script, [&](const game::CommandPtr& command) {
        return command->is<cmd::Warp>() && command->as<cmd::Warp>()->event != _scope.map.file();
    });
    if (std::none_of(script.begin(), leaving,
                     [&](const auto& command) { return switchesOff(*command, declared.event->requirement); })) {
        _scope.faults.add(place, "this would run again and again: say once, or switch it off before any warp");
    }
    if (_scope.map.event->isStageSelectFile() && std::ranges::any_of(script, &game::Command::is<cmd::Select>)) {
        _scope.faults.add(place, "an automatic event of the world map cannot offer a choice");
    }
}

}  // namespace bake

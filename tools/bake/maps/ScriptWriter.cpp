/*
 * Turns the outline of one script into a flat list of commands, in which branches become labels
 * and jumps. write opens an outer block and hands the statements to writeBlock, to which the
 * bodies of choices, conditionals and outcomes come back. Three things are carried along the way:
 * the stack of blocks, which holds gifts until closeBlock knows their flag; the last speaker, who
 * is put back after each branch; and whether a face may be showing. Labels are checked only at the
 * end.
 */
#include "bake/maps/ScriptWriter.h"

#include "bake/maps/Hooks.h"
#include "bake/maps/Verbs.h"
#include "game/model/behavior/Skill.h"
#include "game/service/MasterService.h"
#include "platform/core/Unicode.h"

#include <algorithm>
#include <ranges>

namespace bake {
namespace {

// In half-width characters.
constexpr int LINE_WIDTH = 38;
// Also in half-width characters. The message halves it, so the author is told of 16 full-width
// ones.
constexpr int ANSWER_WIDTH = 32;
// The width that is reserved for "$hero", whatever name is shown there.
constexpr int HERO_NAME_WIDTH = 12;

constexpr int PAGE_LINES = 4;
constexpr int MOST_ANSWERS = 4;
// This and the next are values for Select::infoId, chosen by `aloud` and `money`. If both words
// are given, money is set last and stays.
constexpr int CHOICE_IN_BALLOONS = 1;
constexpr int CHOICE_WITH_MONEY = 100;

// Characters up to U+00FF count 1, others 2, and "$hero" counts 12, so "Hi $hero!" is 3 + 12 + 1 =
// 16. The recursion on both sides of the name handles a text that has it more than once.
int talkWidth(std::string_view text) {
    constexpr std::string_view HERO = "$hero";
    if (const std::size_t at = text.find(HERO); at != text.npos) {
        return talkWidth(text.substr(0, at)) + HERO_NAME_WIDTH + talkWidth(text.substr(at + HERO.size()));
    }
    int width = 0;
    for (const char16_t unit : toUtf16(text)) width += unit > 0xFF ? 2 : 1;
    return width;
}

// Lines are divided by "/", so three slashes make the four lines that fit, and a fourth slash is
// one too many.
void checkPage(const std::string& page, const Place& place) {
    if (page.empty()) throw ContentError(place, "nothing is said");
    if (std::ranges::count(page, '/') >= PAGE_LINES) throw ContentError(place, "a page has {} lines", PAGE_LINES);
    // A "*" fails each time, as it cannot begin "$hero". A "$" near the end of the page fails too,
    // because compare then has fewer than five characters to look at.
    for (std::size_t at = 0; (at = page.find_first_of("*$", at)) != page.npos; ++at) {
        if (page.compare(at, 5, "$hero") != 0) throw ContentError(place, "the window cannot show \"{}\"", page[at]);
    }
    for (const auto piece : std::views::split(page, '/')) {
        const std::string_view line(piece.begin(), piece.end());
        if (talkWidth(line) > LINE_WIDTH) {
            throw ContentError(place, "\"{}\" is longer than {} characters", line, LINE_WIDTH / 2);
        }
    }
}

bool continuesConditional(const Statement& statement) {
    return statement.keyword() == "elif" || statement.keyword() == "else";
}

}  // namespace

// The last speaker starts out as the script's own voice, so a page marked ":" works before anyone
// has been named.
ScriptWriter::ScriptWriter(MapScope& scope, int self, Speaker ownVoice, std::optional<FlagRef> once)
    : scope(scope), _self(self), _ownVoice(ownVoice), _lastSpeaker(std::move(ownVoice)), _once(once) {}

game::Script ScriptWriter::write(const Outline& statements) {
    // This block stays open around the whole script, so that setFlag still finds a block after
    // writeBlock has closed its own.
    _blocks.emplace_back();
    if (_once && _once->isGlobal) _blocks.back().flag = _once->id;
    writeBlock(statements);
    // This serves a script that runs to its end. One that leaves earlier gets the flag from
    // addLeaving.
    if (_once) setFlag(*_once, true);
    closeBlock();
    // A goto may point forward, so the labels are complete only now. The script is then moved out,
    // which leaves the writer good for one script.
    for (const auto& [label, place] : _jumps) {
        if (!_labels.contains(label)) scope.faults.add(place, "the script has no label {}", label);
    }
    return std::move(_script);
}

// The flag has to come before the command, because what follows a command that leaves may not be
// run.
void ScriptWriter::addLeaving(cmd::Any command) {
    if (_once) setFlag(*_once, true);
    // The pointer looks into the command, so it must be read before the command is moved into add.
    const auto* warp = command.as<cmd::Warp>();
    _hasLeftForAnotherMap = warp && warp->event != scope.map.file();
    add(std::move(command));
}

void ScriptWriter::setFlag(FlagRef flag, bool isOn) {
    if (!flag.isGlobal) return isOn ? add(cmd::LFlagOn{flag.id}) : add(cmd::LFlagOff{flag.id});
    if (!isOn) return add(cmd::GFlagOff{flag.id});
    add(cmd::GFlagOn{flag.id});
    scope.map.flagsSet.insert(flag.id);
    // The first global flag that is set in a block becomes the block's flag. It also covers gifts
    // that came before it, as closeBlock looks only at the end: a gift followed by setting flag 40
    // is recorded under 40. Flags of the map do not count for this.
    if (!_blocks.back().flag) _blocks.back().flag = flag.id;
}

// A negative id stands for the script's own event. movedEvents gets the real id from _self, while
// the caller gets the negative one back to write into its command.
int ScriptWriter::movedEvent(const std::string& name, const SourceLine& line) {
    const int id = scope.eventId(name, line);
    scope.movedEvents.insert(id < 0 ? _self : id);
    return id;
}

void ScriptWriter::writeBlock(const Outline& statements) {
    _blocks.emplace_back();
    for (auto statement = statements.begin(); statement != statements.end();) {
        const bool isConditional = statement->keyword() == "if";
        // An if and the elif and else statements right behind it form one run, because they share
        // an end label. Any other statement is a run of one.
        const auto end =
            isConditional ? std::find_if_not(statement + 1, statements.end(), continuesConditional) : statement + 1;
        scope.faults.attempt([&] { isConditional ? writeConditional({statement, end}) : writeStatement(*statement); });
        statement = end;
    }
    // Whatever follows the block may also be reached by a branch that did not leave the map, so
    // the limit on statements ends with the block.
    _hasLeftForAnotherMap = false;
    closeBlock();
}

// Gifts of a block with a flag are recorded under that flag. Without one they go to the block
// around it, whose flag may yet cover them.
void ScriptWriter::closeBlock() {
    const Block block = std::move(_blocks.back());
    _blocks.pop_back();
    // The outermost block inside a script that runs once counts under that script's own flag.
    const bool isPassedOn = !block.flag || (_blocks.size() == 1 && _blocks.back().flag);
    // In a script that runs once under global flag 7, a body that sets flag 9 passes its gifts on,
    // and they are recorded under 7. A branch deeper inside that sets flag 9 records its own gifts
    // under 9.
    if (!isPassedOn) {
        for (const game::TreasureContent& gift : block.gifts)
            scope.map.treasures.flagGifts[*block.flag].push_back(gift);
        if (block.givesCompanionExp) scope.map.companionFlags.insert(*block.flag);
    } else if (!_blocks.empty()) {
        _blocks.back().gifts.insert(_blocks.back().gifts.end(), block.gifts.begin(), block.gifts.end());
        _blocks.back().givesCompanionExp |= block.givesCompanionExp;
    }
}

void ScriptWriter::writeStatement(const Statement& statement) {
    const std::string& keyword = statement.keyword();
    const bool showsParty = (keyword == "show" || keyword == "hide") && statement.words.back() == "party";
    if (_hasLeftForAnotherMap && !showsParty && keyword != "end") {
        throw ContentError(statement.place(), "after a warp to another map a script can only show or hide the party");
    }
    if (keyword == "choose") return writeChoice(statement);
    // Other verbs do not read a body, so lines below them would be lost without a word.
    if (!statement.body.empty() && keyword != "craft" && keyword != "recruit") {
        throw ContentError(statement.body.front().place(), "nothing belongs below \"{}\"", keyword);
    }
    if (keyword == ">" || keyword.ends_with(':')) return writeTalk(statement);

    Arguments arguments(statement);
    if (keyword == "label") {
        const std::string name = arguments.next("a name");
        if (!_labels.insert(name).second) throw ContentError(statement.place(), "the label {} is given twice", name);
        addLabel(name);
    } else if (keyword == "goto") {
        // try_emplace keeps the place of the first goto for a label, so a missing label is
        // reported once, at that place.
        add(cmd::Jump{_jumps.try_emplace(arguments.next("a label"), statement.place()).first->first});
    } else {
        verbNamed(keyword, statement.place())(*this, arguments);
    }
    // By now the verb has taken its words, so what is left over belongs to nobody.
    arguments.finish();
}

void ScriptWriter::writeTalk(const Statement& statement) {
    // Both ">" and ":" give an empty name here. ":" goes on with the last speaker, while ">" has
    // no speaker and leaves the last one in place for later pages.
    const std::string name = statement.keyword().substr(0, statement.keyword().size() - 1);
    if (name == "self") {
        _lastSpeaker = _ownVoice;
    } else if (!name.empty()) {
        const auto found = scope.speakers.find(name);
        if (found == scope.speakers.end()) throw ContentError(statement.place(), "no speaker is called {}", name);
        _lastSpeaker = found->second;
    }
    const Speaker speaker = statement.keyword() == ">" ? Speaker() : _lastSpeaker;
    const std::string page = statement.rest();
    checkPage(page, statement.place());

    // A face that a hook has just put up belongs to this page.
    if (speaker.face) add(cmd::FaceView{*speaker.face});
    // Without this, the face from an earlier page would stay up while someone without a face
    // speaks.
    if (!speaker.face && _mayShowFace && !_hasHookedFace) add(cmd::FaceDel{});
    _mayShowFace = speaker.face.has_value() || _hasHookedFace;
    _hasHookedFace = false;
    add(cmd::ViewText{.text = fmt::format("[{}]\n{}", speaker.talker, page)});
}

void ScriptWriter::writeChoice(const Statement& statement) {
    Arguments arguments(statement);
    cmd::Select select;
    if (arguments.take("aloud")) select.infoId = CHOICE_IN_BALLOONS;
    if (arguments.take("money")) select.infoId = CHOICE_WITH_MONEY;
    arguments.finish();
    if (statement.body.empty() || statement.body.size() > MOST_ANSWERS) {
        throw ContentError(statement.place(), "a choice has 1 to {} answers", MOST_ANSWERS);
    }

    std::vector<std::pair<std::string, const Outline*>> branches;
    for (const Statement& answer : statement.body) {
        // A bad answer is added as a fault and not thrown, so the answers after it are still
        // checked.
        if (answer.keyword() != "-" || answer.rest().empty() || talkWidth(answer.rest()) > ANSWER_WIDTH) {
            scope.faults.add(answer.place(), "an answer is \"-\" and at most {} characters", ANSWER_WIDTH / 2);
        }
        select.items.push_back({.name = answer.rest(), .label = newLabel()});
        // The branches hold their own copy of the label, since select is moved away before they
        // are written.
        branches.emplace_back(select.items.back().label, &answer.body);
    }
    add(std::move(select));
    addBranches(branches);
}

// Each block ends with a jump to the common end, or it would run on into the next one. The speaker
// is put back each time, so ":" in the second answer means whoever spoke before the choice, and
// not someone named in the first.
void ScriptWriter::addBranches(const std::vector<std::pair<std::string, const Outline*>>& branches) {
    const std::string end = newLabel();
    const Speaker speaker = _lastSpeaker;
    for (const auto& [label, body] : branches) {
        addLabel(label);
        writeBlock(*body);
        add(cmd::Jump{end});
        _lastSpeaker = speaker;
    }
    addLabel(end);
}

void ScriptWriter::writeConditional(std::span<const Statement> branches) {
    const std::string end = newLabel();
    const Speaker speaker = _lastSpeaker;
    for (const Statement& branch : branches) {
        // The two sides differ for an else with conditions and for an if or elif without any, and
        // both are refused.
        if ((branch.keyword() == "else") != (branch.words.size() == 1)) {
            throw ContentError(branch.place(), "if and elif take conditions, and else takes none");
        }
        const std::string next = newLabel();
        // Each condition jumps to the next branch when it fails, so the block runs only if all of
        // them hold.
        for (const std::string& condition : Arguments(branch).takeAll()) jumpUnless(condition, next, branch.line);
        writeBlock(branch.body);
        add(cmd::Jump{end});
        addLabel(next);
        _lastSpeaker = speaker;
    }
    addLabel(end);
}

// For a label L, "gold=100" becomes IfMoney to a new label T, Jump to L, Label T. "!gold=100"
// needs just IfMoney to L.
void ScriptWriter::jumpUnless(const std::string& condition, const std::string& label, const SourceLine& line) {
    const bool isNegated = condition.starts_with('!');
    const std::string term = condition.substr(isNegated ? 1 : 0);
    const std::string key = term.substr(0, term.find('='));
    // Without a "=" the key is the whole term, and key.size() + 1 would lie past its end, where
    // substr throws. The min keeps it at the end, which gives an empty value.
    const std::string value = term.substr(std::min(key.size() + 1, term.size()));

    // The game jumps when a test holds, so a condition that must hold jumps over the jump.
    const std::string target = isNegated ? label : newLabel();
    if (key == "cleared") {
        add(cmd::IfStageClear{value.empty() ? -1 : line.integer(value), target});
    } else if (key == "item") {
        add(cmd::IfItemOn{scope.catalogue.itemReference(value, line), target});
    } else if (key == "gold") {
        add(cmd::IfMoney{line.integer(value), target});
    } else if (key == "stage") {
        add(cmd::IfStage{line.integer(value), target});
    } else if (key == "member") {
        add(cmd::IfMember{line.integer(value), target});
    } else if (key == "skill") {
        const game::Skill* skill =
            isNumber(value) ? game::$master().getSkillById(line.integer(value)) : game::$master().getSkillByName(value);
        if (!skill) throw ContentError(line.place, "there is no skill {}", value);
        add(cmd::IfSkillLearned{skill->id, target});
    } else if (const FlagRef flag = scope.flagToTest(term, line); flag.isGlobal) {
        // Flags have one command that tests for on and one for off, so they need no jump over a
        // jump.
        return isNegated ? add(cmd::IfGFlagOn{flag.id, label}) : add(cmd::IfGFlagOff{flag.id, label});
    } else {
        return isNegated ? add(cmd::IfLFlagOn{flag.id, label}) : add(cmd::IfLFlagOff{flag.id, label});
    }
    if (isNegated) return;
    add(cmd::Jump{label});
    addLabel(target);
}

// Looks through the commands written so far, because a jump from any of them may lead here. A
// single face among them makes the next page without one begin with FaceDel.
void ScriptWriter::addLabel(const std::string& name) {
    // Whoever jumps here may have left a face up.
    _mayShowFace = std::ranges::any_of(_script, [](const game::CommandPtr& command) {
        const auto* hook = command->as<cmd::Generic>();
        return command->is<cmd::FaceView>() || (hook && isFaceHook(hook->id));
    });
    add(cmd::Label{name});
}

}  // namespace bake

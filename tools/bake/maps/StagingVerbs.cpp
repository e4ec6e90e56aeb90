/*
 * Turns the stage directions of a script, such as moves, emotions, scrolling, music and
 * animations, into game commands. The table at the end maps the first word of a statement to a
 * function, which reads the other words through Arguments and adds its commands to the
 * ScriptWriter. Reading uses the words up, so the order of the calls fixes the order in which a
 * writer of content has to put them. Names are looked up through the scope or the writer, and
 * several functions throw a ContentError at the place of the statement when a value breaks their
 * rules.
 */
#include "bake/maps/Verbs.h"

#include <charconv>
#include <cmath>

namespace bake {
namespace {

// How long an emotion stays up when the statement gives no time of its own.
constexpr double EMOTION_SECONDS = 0.8;
// The life of an animation whose statement gives none and whose timeline has no known length.
constexpr int ENDLESS_LIFE = 100000;
constexpr int MAP_ANIMATION_SCALE = 300;

/// Which of the party a word means; none for an event's name.
std::optional<int> partyTarget(const std::string& word) {
    // The numbers are the targets that the party commands take: 0 to 3 mean one member, 4 means
    // everybody.
    const std::map<std::string, int> targets = {
        {"first", 0}, {"second", 1}, {"third", 2}, {"companion", 3}, {"party", 4}};
    const auto found = targets.find(word);
    return found == targets.end() ? std::nullopt : std::optional(found->second);
}

// For verbs that leave an event where it is; those that move or hide one use nextMovedEvent.
int nextEvent(ScriptWriter& script, Arguments& arguments) {
    return script.scope.eventId(arguments.next("an event"), arguments.statement().line);
}

// Asks the writer and not the scope, because the writer has a lookup of its own for events that a
// command moves or hides.
int nextMovedEvent(ScriptWriter& script, Arguments& arguments) {
    return script.movedEvent(arguments.next("an event"), arguments.statement().line);
}

// Without the option the speed is 0. Both ends are allowed, so -3 and 2 pass while 3 is refused.
int takeSpeed(Arguments& arguments) {
    const int speed = arguments.option("speed", 0);
    if (speed < -3 || speed > 2) throw ContentError(arguments.place(), "a speed runs from -3 to 2");
    return speed;
}

// Reads six hexadecimal digits as one number: ff8000 becomes 0xff8000, which is 16744448.
int nextColour(Arguments& arguments) {
    const std::string word = arguments.next("a colour");
    int colour = 0;
    // The length is tested first, so that the end pointer stays within the word. Parsing stops at
    // the first character that is no digit, so "ff80zz" ends after four and is refused.
    if (word.size() != 6 || std::from_chars(word.data(), word.data() + 6, colour, 16).ptr != word.data() + 6) {
        throw ContentError(arguments.place(), "\"{}\" is no colour, such as ff8000", word);
    }
    return colour;
}

// One statement can hold several legs: "down 3 left 2" adds two commands, and each waits for its
// end before the next starts.
void writeMove(ScriptWriter& script, Arguments& arguments) {
    const int speed = takeSpeed(arguments);
    const bool isGathered = arguments.take("together");
    // Events that move together do not wait one by one, so "together" implies "nowait".
    const bool waits = !arguments.take("nowait") && !isGathered;
    const bool isParty = arguments.take("party");
    // The 0 is a mere filler, since the branch for the party below does not use the id.
    const int id = isParty ? 0 : nextMovedEvent(script, arguments);
    if (isParty && isGathered) throw ContentError(arguments.place(), "only events move together");
    // At least one leg is required. Further legs are read only if the moves wait, since otherwise
    // they would start at the same time.
    do {
        const int direction = arguments.nextDirection();
        const int distance = arguments.nextInteger("a distance");
        if (isParty) {
            script.add(cmd::PlayerMove{.direction = direction, .distance = distance, .speed = speed, .wait = waits});
        } else {
            script.add(cmd::EventMove{id, direction, distance, speed, waits, isGathered});
        }
    } while (waits && !arguments.atEnd());
}

// Unlike a move, this names the tile to reach and not the steps. It holds up the script until the
// party is there.
void writeWalk(ScriptWriter& script, Arguments& arguments) {
    const int speed = takeSpeed(arguments);
    const PointInt tile = script.scope.tile(arguments.next("a place"), arguments.statement().line);
    if (!script.scope.map.grid.isWalkable(tile)) throw ContentError(arguments.place(), "nobody can stand there");
    script.add(cmd::PlayerMove{.type = cmd::PlayerMove::TYPE_TO_POINT, .speed = speed, .wait = true, .point = tile});
}

// The words for the party are tried before the names of events, so an event called "first" cannot
// be turned here.
void writeTurn(ScriptWriter& script, Arguments& arguments) {
    const std::string who = arguments.next("somebody");
    if (const std::optional<int> target = partyTarget(who)) {
        return script.add(cmd::PlayerDirection{arguments.nextDirection(), *target});
    }
    const int id = script.scope.eventId(who, arguments.statement().line);
    // With "party" after its name, the event gets a look command in place of a fixed direction.
    if (arguments.take("party")) return script.add(cmd::EventLook{id});
    // An event's direction is written doubled, so 3 becomes 6, while a party member's goes in as
    // it is.
    script.add(cmd::EventDirection{id, 2 * arguments.nextDirection()});
}

void writeEmotion(ScriptWriter& script, Arguments& arguments) {
    const bool stays = arguments.take("stay");
    const std::string who = arguments.next("somebody");
    // The position in this list is the number of the emotion, from 0 for "sweat" to 6 for "...",
    // so the order must not change.
    const int emotion = arguments.nextOf({"sweat", "!", "?", "heart", "note", "idea", "..."});
    if (const std::optional<int> target = partyTarget(who)) {
        script.add(cmd::PlayerEmotion{.memberId = *target, .emotion = emotion});
    } else {
        script.add(cmd::EventEmotion{script.scope.eventId(who, arguments.statement().line), emotion});
    }
    // With "stay" the script goes on at once and the emotion is left up; the verb "calm" adds the
    // command that removes it.
    if (stays) return;
    script.add(cmd::Wait{arguments.nextReal(EMOTION_SECONDS)});
    script.add(cmd::DelEmotion{});
}

/// For verbs whose subject is the whole party or one event.
template <class OfParty, class OfEvent>
void addForEither(ScriptWriter& script, Arguments& arguments) {
    if (arguments.take("party")) return script.add(OfParty{});
    script.add(OfEvent{nextMovedEvent(script, arguments)});
}

// Kind is a command made of an event, a cell and a facing. The direction is optional and read
// before the two names; without one the figure looks down.
template <class Kind>
void addWithFigure(ScriptWriter& script, Arguments& arguments) {
    const int direction = arguments.takeDirection().value_or(game::Direction::DOWN);
    const int id = nextEvent(script, arguments);
    const FigureRef figure = script.scope.catalogue.figure(arguments.next("a figure"), arguments.statement().line);
    script.add(Kind{id, figure.entry->cell, figure.facing(direction)});
}

void writeScroll(ScriptWriter& script, Arguments& arguments) {
    if (arguments.take("back")) return script.add(cmd::ScrollReturn{});
    if (arguments.take("free")) return script.add(cmd::ScrollModeSmooth{});
    const int speed = takeSpeed(arguments);
    const bool waits = !arguments.take("nowait");
    // The braces matter here: they evaluate from left to right, so the direction is read before
    // the distance. Arguments in parentheses would have no fixed order.
    script.add(cmd::ScreenScroll{arguments.nextDirection(), arguments.nextInteger("a distance"), speed, waits});
}

// Reads a colour, an opacity and a time, in this order. After "off" only a time is left to read.
void writeTint(ScriptWriter& script, Arguments& arguments) {
    if (arguments.take("off")) return script.add(cmd::FilterOut{arguments.nextReal(0.5)});
    script.add(cmd::FilterIn{nextColour(arguments), arguments.nextInteger("an opacity"), arguments.nextReal(0.5)});
}

void writeMusic(ScriptWriter& script, Arguments& arguments) {
    if (arguments.take("stop")) return script.add(cmd::BgmStop{});
    if (arguments.take("fade")) return script.add(cmd::BgmFadeOut{});
    if (arguments.take("map")) return script.add(cmd::PlayMapBgm{});
    script.add(
        cmd::BgmPlay{.sound = script.scope.catalogue.music(arguments.next("a tune"), arguments.statement().line)});
}

// Adds one animation for each place named, all with the same id and settings. With "off" it adds
// the removal for that id instead, which is -1 if none is given.
void writeAnimation(ScriptWriter& script, Arguments& arguments) {
    const int id = arguments.option("id", -1);
    if (arguments.take("off")) return script.add(cmd::AnimationRemove{id});

    const SourceLine& line = arguments.statement().line;
    const std::string bundle = arguments.option("from").value_or("map");
    cmd::Animation animation{.fileName = bundle + ".zip",
                             .scale = arguments.option("scale", MAP_ANIMATION_SCALE),
                             .life = arguments.option("life", 0),
                             .id = id,
                             .layer = arguments.option("layer", 0)};
    animation.timelineName = arguments.next("a timeline");
    const std::optional<double> length = script.scope.catalogue.animationLength(bundle, animation.timelineName, line);
    // A life that is missing, 0 or negative is replaced by the length of the timeline, rounded up
    // so that the end is not cut off: 12.3 becomes 13.
    if (animation.life <= 0) animation.life = length ? static_cast<int>(std::ceil(*length)) : ENDLESS_LIFE;
    // The same command is filled in again for each place; only x and y change between the copies.
    do {
        const PointInt tile = script.scope.tile(arguments.next("a place"), line);
        animation.x = tile.x;
        animation.y = tile.y;
        script.add(animation);
    } while (!arguments.atEnd());
}

}  // namespace

const VerbTable& stagingVerbs() {
    using Script = ScriptWriter&;
    using Words = Arguments&;
    // Built once, at the first call. The keys are views of string literals, which last as long as
    // the program; a key made from a temporary string would dangle. The lambdas must capture
    // nothing, or they would not convert to the plain function pointer that Verb is.
    static const VerbTable VERBS = {
        {"move", writeMove},
        {"walk", writeWalk},
        {"turn", writeTurn},
        {"emote", writeEmotion},
        {"calm", addPlain<cmd::DelEmotion>},
        {"show", addForEither<cmd::PlayerVisible, cmd::EventVisible>},
        {"hide", addForEither<cmd::PlayerInvisible, cmd::EventInvisible>},
        {"lock", addForEither<cmd::PlayerDirectionLock, cmd::EventDirectionLock>},
        {"unlock", addForEither<cmd::PlayerDirectionUnlock, cmd::EventDirectionUnlock>},
        {"become", addWithFigure<cmd::EventChangeImage>},
        {"haunt", addWithFigure<cmd::EventGhostShow>},
        {"unhaunt", [](Script s, Words w) { s.add(cmd::EventGhostHide{nextEvent(s, w)}); }},
        {"ascend", [](Script s, Words w) { s.add(cmd::GhostAnimation{nextMovedEvent(s, w)}); }},
        {"hop", [](Script s, Words w) { s.add(cmd::EventJump{nextEvent(s, w), true}); }},
        {"blink", [](Script s, Words w) { s.add(cmd::EventBlink{nextEvent(s, w), w.nextReal(0.6)}); }},
        {"shiver", [](Script s, Words w) { s.add(cmd::EventVibration{nextEvent(s, w), 3, w.nextReal(0.5)}); }},
        {"tip", [](Script s,
                   Words w) { s.add(cmd::EventRotate{nextEvent(s, w), w.nextOf({"over", "left", "right", "up"})}); }},
        {"meet", [](Script s, Words w) { s.add(cmd::ConflictMove{nextMovedEvent(s, w), 0}); }},
        {"gather", addPlain<cmd::GatherAll>},
        {"descend", addPlain<cmd::StairIn>},
        {"wait",
         [](Script s, Words w) { w.take("tap") ? s.add(cmd::KeyWait{}) : s.add(cmd::Wait{w.nextReal("seconds")}); }},
        {"fade",
         [](Script s, Words w) { w.nextOf({"in", "out"}) == 0 ? s.add(cmd::FadeIn{}) : s.add(cmd::FadeOut{}); }},
        {"flash",
         [](Script s, Words w) { s.add(cmd::ScreenFlash{nextColour(w), w.atEnd() ? 1 : w.nextInteger(""), true}); }},
        {"quake", [](Script s, Words w) { s.add(cmd::ScreenShake{w.nextReal(0.5)}); }},
        {"tint", writeTint},
        {"scroll", writeScroll},
        {"music", writeMusic},
        {"sound",
         [](Script s, Words w) { s.add(cmd::SePlay{s.scope.catalogue.sound(w.next("a sound"), w.statement().line)}); }},
        {"anim", writeAnimation},
    };
    return VERBS;
}

}  // namespace bake

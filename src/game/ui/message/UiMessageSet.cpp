/*
 * Lays out the message window and turns a talker key into a name on the plate and a bust or clip.
 * While `UiMessage` types, its `sigChangeTalker` reaches `changeTalker`, which chooses a `show...`
 * method by the key's prefix. Those methods set `uiTalkerName` and `bigChara`, and most leave both
 * as they were when the key leads to nobody. The plate's and the message's signals also feed the
 * log, in the order in which they are dispatched.
 */
#include "game/ui/message/UiMessageSet.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/Kit.h"
#include "game/display/anim/AskedTimeline.h"
#include "game/display/anim/ExAnimClip.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Path.h"
#include "game/service/LogService.h"
#include "game/util/BigCharaHelper.h"
#include "orvel/util/StringUtil.h"

namespace game {

namespace {

/// For "member2", 1. Negative for the digit 0, and when no digit follows.
int indexAfter(std::string_view word, const std::string& key) {
    // For a key that ends with the word, this reads the terminating null character, which is no
    // digit. Only one digit is read, so the result is at most 8.
    const char digit = key[word.size()];
    return digit >= '1' && digit <= '9' ? digit - '1' : -1;
}

double numberAfter(std::string_view word, const std::string& key) {
    // Parsing stops at the first character that is not part of a number, and gives 0 when there is
    // none.
    return std::strtod(key.c_str() + word.size(), nullptr);
}

/// A character of the map, or just a picture.
struct MapTalker {
    int imageIndex = -1;
    /// The second character of a ghost cell.
    bool isSecond = false;
    /// Set when the player has given the event a creature.
    EventPtr resident;
};

/// From "self", "event12" or "image106.5".
MapTalker findMapTalker(const std::string& who) {
    if (who.starts_with("image")) {
        const double number = numberAfter("image", who);
        // A fraction marks the second character of a cell: 106.5 gives picture 106 and `isSecond`,
        // while 106 gives the first.
        return {toInt32(number), number != toInt32(number)};
    }
    const bool isEvent = who.starts_with("event");
    const EventPtr event =
        isEvent ? BigCharaHelper::getEvent(toInt32(numberAfter("event", who))) : BigCharaHelper::getSelfEvent();
    // The default `imageIndex` of -1 tells `showMapCharacter` to change nothing.
    if (!event) return {};
    // A display name on the event is what marks a resident. For the map's own event, the key must
    // be exactly "self".
    const bool isResident = (isEvent || who == "self") && !event->displayName.empty();
    return {event->imageId, event->direction.find('2') != std::string::npos, isResident ? event : nullptr};
}

}  // namespace

UiMessageSet::UiMessageSet() {
    // Everything is placed from the window's top edge. The bust starts 98 above it and its box is
    // 120 high, so the lowest 22 pixels lie behind the window, which is a later child.
    const int top = ScreenResolutionUtil::bottomY() - uiMessage->uiHeight();
    face->bottomY = top;
    bigChara->setY(top - 98);
    uiMessage->setY(top);
    uiTalkerName->setPosition(8, top - 18);
    uiSelect->bottomY = top - 26;

    uiMessage->sigChangeTalker.add(this, &UiMessageSet::changeTalker);
    // The set is kept between messages, so the last talker would otherwise still be there when the
    // window returns.
    signals().removedFromStage.add(this, &UiMessageSet::hidePortraits);
    writeToLog();
}

int& UiMessageSet::findMemberIndex() {
    struct FoundMember {
        int slot = 0;
    };
    // Handed out by reference, so whoever assigns to it decides whom "find" shows. It starts at
    // slot 0, which `showMember` treats as the hero.
    return single<FoundMember>().slot;
}

void UiMessageSet::writeToLog() {
    uiTalkerName->sigChangeName.add([](const std::string& name) { $log().add("[" + name + "]\n"); });
    uiMessage->sigAddChar.add([](const std::string& character) { $log().add(character); });
    uiMessage->sigBreakLine.add([] { $log().breakLine(); });
    // A name image types only blanks and sends no `sigAddChar`, so the hero's name reaches the log
    // from here.
    uiMessage->sigName.add([](const std::string& key) {
        if (key == "hero") $log().add(UserData::current().heroName);
    });
    uiMessage->sigComplete.add([] {
        $log().breakLine(true);
        $log().breakLine(true);
    });
}

void UiMessageSet::hidePortraits() {
    bigChara->setVisible(false);
    face->setVisible(false);
    uiTalkerName->setVisible(false);
}

void UiMessageSet::changeTalker(const std::string& key) {
    // For "genbu" a running clip stays up until `showAnime` has its replacement ready.
    if (!key.starts_with("genbu")) hideAnime();
    // Needed because, of the plate's setters, only `setName` shows it. The branches below may hide
    // it again.
    uiTalkerName->setVisible(true);

    if (key.starts_with("member")) {
        showMember(indexAfter("member", key));
    } else if (key.starts_with("hero")) {
        showHero();
    } else if (key.starts_with("hitogata")) {
        showHitogata(indexAfter("hitogata", key));
    } else if (key.starts_with("find")) {
        showMember(findMemberIndex());
    } else if (key.starts_with("self") || key.starts_with("event") || key.starts_with("image")) {
        showMapCharacter(key);
    } else if (key.starts_with("job")) {
        showJob(indexAfter("job", key));
    } else if (key.starts_with("genbu")) {
        uiTalkerName->setName("ゲンブ");
        bigChara->removeChara();
        showAnime("kame.zip", "kame", -4, uiMessage->y() - 130);
    } else {
        uiTalkerName->setName(key);
        // Must follow `setName`, which shows the plate even for an empty name.
        uiTalkerName->setVisible(!key.empty());
        bigChara->removeChara();
    }
}

/// The story's characters, who are ghosts in the bodies of the party.
void UiMessageSet::showMember(int slot) {
    if (slot < 0) return;
    if (slot == 0) uiTalkerName->setHeroName();
    if (slot == 1) uiTalkerName->setName("サーバン");
    if (slot == 2)
        uiTalkerName->setName(Progress::isBetween(FlagId::UNLOCK_CHLOE, FlagId::TOLD_NAME) ? "？？？" : "クロエ");

    const MemberList party = UserData::current().partyMembers();
    // The length is tested first, which keeps both lookups by `slot` within the party.
    const bool hasBody = slot < std::ssize(party) && UserData::current().partyMembersIncludeNull().at(slot);
    // Two ghosts share a picture: slot 0 is the first frame of 106, slot 1 the second frame of
    // 106, and slot 2 the first frame of 107.
    bigChara->replaceChara(BigChara::GHOST_HERO_IMAGE + slot / 2,
                           {.headImageIndex = hasBody ? party[slot]->job->imageIndex : BustOptions::NO_HEAD,
                            .sourceOffsetX = slot % 2 * CharaImageHelper::SECOND_FRAME});
}

void UiMessageSet::showHero() {
    const bool isDead = Progress::isOn(FlagId::OPENING_HERO_IS_DEAD);
    uiTalkerName->setHeroName();
    bigChara->replaceChara(isDead ? BigChara::GHOST_HERO_IMAGE : BigChara::LIVING_HERO_IMAGE);
}

void UiMessageSet::showHitogata(int position) {
    const MemberList party = UserData::current().partyMembers();
    // Checked before the plate is touched, so name and bust change together or not at all.
    // `setMemberName` looks up the same position.
    if (position < 0 || position >= std::ssize(party)) return;
    uiTalkerName->setMemberName(position);
    bigChara->replaceChara(party[position]->job->imageIndex);
}

void UiMessageSet::showJob(int jobId) {
    // "job3" asks for id 2, while "job0" gives -1 and leaves the previous talker.
    const Job* job = jobId < 0 ? nullptr : JobHolder::get(jobId);
    if (!job) return;
    uiTalkerName->setName(job->displayName);
    bigChara->replaceChara(job->imageIndex);
}

/// A name for the plate may follow the key, after a comma.
void UiMessageSet::showMapCharacter(const std::string& key) {
    // "event12,Guard" splits into the talker "event12" and the plate text "Guard". For a resident
    // the second piece is ignored, and the event's display name is used.
    const std::vector<std::string> pieces = StringUtil::split(key, ",");
    const MapTalker talker = findMapTalker(pieces.front());
    if (talker.imageIndex == -1) return;
    if (talker.resident) return showResident(*talker.resident);

    // Only ghost pictures have a second character to cut out. For others, `isSecond` still matters
    // to `getName`.
    const bool isSecondGhost = talker.isSecond && BigChara::isGhoostImage(talker.imageIndex);
    bigChara->replaceChara(talker.imageIndex, {.sourceOffsetX = isSecondGhost ? CharaImageHelper::SECOND_FRAME : 0});

    const bool isNamed = pieces.size() > 1 && !pieces[1].empty();
    const std::optional<std::string> name =
        isNamed ? pieces[1] : BigCharaHelper::getName(talker.imageIndex, talker.isSecond);
    if (name) uiTalkerName->setName(*name);
    // Without a name the bust stands alone, so the plate that `changeTalker` has shown is hidden
    // again.
    uiTalkerName->setVisible(name.has_value());
}

/// The ghost of who it used to be, above the whole creature that it now lives in.
void UiMessageSet::showResident(const Event& event) {
    const double ghost = CharaImageHelper::normalToGhostImage(event.sourceImageId);
    // Without a ghost picture, the creature is shown as an ordinary bust under the same name.
    if (ghost > 0) {
        // With an offset of -64, `showFigure` usually puts the creature at -64 + 62 = -2 and the
        // ghost at -64 - 28 = -92.
        bigChara->replaceChara(toInt32(ghost), {.headImageIndex = event.imageId,
                                                .sourceOffsetX = CharaImageHelper::frameOffsetOf(ghost),
                                                .displayOffsetY = -64,
                                                .headImageHeight = 24});
    } else {
        bigChara->replaceChara(event.imageId);
    }
    uiTalkerName->setNativeText(event.displayName);
}

// The strings are taken by value because the coroutine still needs them after the load, when a
// caller's temporaries are gone.
Future<> UiMessageSet::showAnime(std::string file, std::string clipName, double x, double y) {
    auto* map = as<MapAnimations>($o()->container()->currentScene());
    if (!map) co_return;
    const AnimBundlePtr bundle = co_await map->getAnimationAnim(file);
    // One that could not be loaded has no timelines, and the window shows no face.
    if (!bundle || bundle->timelineNames().empty()) co_return;

    // Done after the load, so the old clip stays visible meanwhile, and of two overlapping calls
    // the one that finishes last replaces the other's clip.
    hideAnime();
    const auto clip = $(make<ExAnimClip>(askedTimeline(*bundle, clipName, Path::getAnimFilePath(file))))
                          .scale(6)
                          .smoothing(TextureSmoothing::NONE)
                          .pos(x, y)
                          .addToAt(this, 0);
    clip->play();
    _faceClip = clip;
}

void UiMessageSet::hideAnime() {
    // `changeTalker` calls this whether or not a clip is up; with none, `removeChild` is given
    // null.
    removeChild(std::exchange(_faceClip, nullptr));
}

}  // namespace game

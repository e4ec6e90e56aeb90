/*
 * Brings the game up to an empty scene and inspects what is drawn there. The constructor loads the
 * fonts, atlases and faces, then either the real master data or the small test tables. The
 * inspections read the stage and the text layout as they are at that moment, so a test has to let
 * the screen come to rest first.
 */
#include "support/screens/GameScreenTest.h"

#include "game/assets/CommonAssets.h"
#include "game/display/anim/FaceAnim.h"
#include "game/model/member/Member.h"
#include "game/service/MasterService.h"
#include "orvel/display/helper/DisplayObjectContainerUtil.h"
#include "platform/core/Unicode.h"
#include "platform/display/Stage.h"
#include "platform/text/TextLayout.h"
#include "support/rules/TestMaster.h"

namespace game {

GameScreenTest::GameScreenTest(const GameScreenSetup& setup) : FittedScreenTest({.screen = setup.screen}) {
    CommonAssets::instance()->enqueueFonts();
    finish(Futures::parallel(CommonAssets::instance()->loadQueueAsync(), Atlas_component_new::load(),
                             Atlas_fukidashi::load(), Atlas_menu::load(), FaceAnim::instance().load()));
    SoundHolder::initialize();
    VelquinUi::showPlayerMessages();

    if (setup.realMaster) {
        finish($master().load());
        UserData::reset();
    } else {
        useTestMaster(setup.moreRows);
    }
    // Named last, since the reset above would have discarded the name.
    record().heroName = "ゆうしゃ";
}

MemberPtr GameScreenTest::addMember(const std::string& name, const Job* job, int level) {
    const MemberPtr member = Member::create(name, job, level);
    // The roster call is told to skip the party, so joining it is left to the next line alone.
    record().addMember(member, true, true);
    record().addPartyMember(member);
    return member;
}

std::vector<DisplayObject*> GameScreenTest::allOnStage() {
    return DisplayObjectContainerUtil::getAllChildren(&platform::Stage::current());
}

std::vector<std::string> GameScreenTest::drawnOver(const DisplayObject& object) {
    const auto shows = [](const DisplayObject& drawn) {
        double alpha = 1;
        for (const DisplayObject* at = &drawn; at; at = at->parent()) {
            if (!at->visible()) return false;
            // Alpha multiplies down the tree: two nested layers at 0.2 give 0.04, which counts as
            // not showing although neither would alone.
            alpha *= at->alpha();
        }
        return alpha >= 0.05;
    };
    const Rectangle bounds = object.globalBounds();
    std::vector<std::string> over;
    bool isPast = false;
    for (const DisplayObject* drawn : allOnStage()) {
        // The list runs in drawing order, so whatever comes before the object lies beneath it. Its
        // own parts are left out, and so are containers, whose children come up in the list
        // themselves.
        isPast = isPast || drawn == &object;
        if (!isPast || drawn->isWithin(&object) || dynamic_cast<const DisplayObjectContainer*>(drawn) ||
            dynamic_cast<const TextField*>(drawn))
            continue;
        if (shows(*drawn) && drawn->globalBounds().intersects(bounds)) over.push_back(drawn->className());
    }
    return over;
}

std::vector<std::string> GameScreenTest::strandedTails(const TextField& field) {
    constexpr std::size_t FEWEST = 3;
    const std::vector<TextLayout::PlacedChar>& placed = field.layout().chars();
    std::vector<std::string> stranded;
    std::optional<std::u32string> tail;
    const auto close = [&] {
        // A tail exists only after a break made by the box, so a short line that the writer
        // intended is never reported. Two characters are stranded, three are not.
        if (tail && tail->size() < FEWEST) stranded.push_back(toUtf8(*tail));
        tail.reset();
    };
    std::size_t next = 0;
    // Keeps the first character of the text, and of each line the writer began, from being
    // compared with the line before it.
    bool isBroken = true;
    double lineTop = 0;
    for (const char32_t character : toUtf32(field.text())) {
        if (character == U'\n') {
            close();
            isBroken = true;
            // A newline has no placed character, so `next` must not move on here, or the text and
            // the layout would fall out of step.
            continue;
        }
        const double top = placed.at(next++).corner.y;
        // A new height without a newline means that the box broke the line. For 「そうだよ。」 broken
        // before 「よ」, the tail collects 「よ。」 and is reported.
        if (!isBroken && top != lineTop) {
            close();
            tail.emplace();
        }
        isBroken = false;
        lineTop = top;
        if (tail) *tail += character;
    }
    // The last line has no newline after it to close its tail.
    close();
    return stranded;
}

}  // namespace game

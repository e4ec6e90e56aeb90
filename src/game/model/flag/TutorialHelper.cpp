/*
 * Derives from flags, cleared stages, the cheer gauge and a member's knowledge whether a tutorial
 * is due. The methods only read, so a tutorial stays due until other code sets its closing flag.
 */
#include "game/model/flag/TutorialHelper.h"

#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace game {

bool TutorialHelper::needSubStageTutorial() {
    return Progress::isBetween(FlagId::START_SUB_STAGE_TUTORIAL, FlagId::DONE_SUB_STAGE_TUTORIAL);
}

// DONE_RUZAVU_TALK_BALL1 ends this talk and opens needWindBallTutorial, so the talk comes before
// the tutorial.
bool TutorialHelper::needWindBallTalk() {
    return Progress::hasCleared(12) && !Progress::isOn(FlagId::DONE_RUZAVU_TALK_BALL1);
}

bool TutorialHelper::needWindBallTutorial() {
    return Progress::isBetween(FlagId::DONE_RUZAVU_TALK_BALL1, FlagId::DONE_TUTORIAL_BALL1);
}

bool TutorialHelper::isNowTreasureBoxTutorial() {
    return Progress::isBetween(FlagId::START_TREASURE_BOX_TUTORIAL, FlagId::DONE_TREASURE_BOX_TUTORIAL);
}

bool TutorialHelper::needPirukeHelperTutorial() {
    constexpr int FULL_CHEER_GAUGE = 100;
    // A gauge of 99 is not enough; 100 or more is, until the first help has been given.
    return UserData::current().pirukeSkillPoint() >= FULL_CHEER_GAUGE &&
           !Progress::isOn(FlagId::DONE_FIRST_PIRUKE_HELP);
}

// Needs a member who has some knowledge, so the answer can differ between members while the record
// stays the same.
bool TutorialHelper::checkNeedKnowledgeTutorial(const Member& member) {
    return !member.knowledge.empty() && !Progress::isOn(FlagId::DONE_SHOW_KNOWLEDGE_TUTORIAL) &&
           Progress::hasCleared(9);
}

}  // namespace game

#include "support/screens/GameScreenTest.h"

#include "game/assets/CommonAssets.h"
#include "game/display/anim/FaceAnim.h"
#include "game/model/member/Member.h"
#include "game/service/MasterService.h"
#include "orvel/display/helper/DisplayObjectContainerUtil.h"
#include "platform/display/Stage.h"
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
    record().heroName = "ゆうしゃ";
}

MemberPtr GameScreenTest::addMember(const std::string& name, const Job* job, int level) {
    const MemberPtr member = Member::create(name, job, level);
    record().addMember(member, true, true);
    record().addPartyMember(member);
    return member;
}

std::vector<DisplayObject*> GameScreenTest::allOnStage() {
    return DisplayObjectContainerUtil::getAllChildren(&platform::Stage::current());
}

}  // namespace game

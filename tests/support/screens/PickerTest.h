#pragma once

#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/scenes/picker/ChoiceMemberScene.h"
#include "support/rules/TestMaster.h"
#include "support/screens/GameScreenTest.h"

namespace game {

/// For screens with a member picker. The party has three slots, and the hero in the first.
class PickerTest : public GameScreenTest {
protected:
    explicit PickerTest(const GameScreenSetup& setup = {}) : GameScreenTest(setup) {
        record().gflags.set(FlagId::UNLOCK_CHLOE);
        hero = addMember("ゆうしゃ", JobHolder::SENSHI, 50);
    }

    /// On the roster, but not in the party.
    static MemberPtr addReserve(const std::string& name, const Job* job = JobHolder::CHOMIN, int level = 1) {
        const MemberPtr member = Member::create(name, job, level);
        record().addMember(member, true, true);
        return member;
    }

    static MemberList roster() { return record().getAllMembersAsVector(); }
    static void push(Scene* scene) { finish($o()->container()->pushScene(SceneProvider::fromInstance(scene))); }

    static ChoiceMemberButton* tileOf(const MemberPtr& member) {
        for (ChoiceMemberButton* tile : findAll<ChoiceMemberButton>())
            if (tile->member == member) return tile;
        throw Error("No tile shows " + member->displayName);
    }

    static Point middleOf(const MemberPtr& member) { return tileOf(member)->localToGlobal({47, 35}); }

    static void tapTile(const MemberPtr& member) {
        phone().tap(middleOf(member));
        phone().wait(0.1);
    }

    /// Taps the tile, and waits until the toast that it should bring has gone.
    static bool isRefusedWith(const MemberPtr& member, std::string_view toast) {
        tapTile(member);
        const bool isShown = phone().waitUntil([&] { return phone().shows(toast); }, 0.5);
        phone().wait(3);
        return isShown;
    }

    MemberPtr hero;
};

}  // namespace game

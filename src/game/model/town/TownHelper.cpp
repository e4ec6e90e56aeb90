/*
 * Creates the town's creature and supporters drawn from its residents, both through the diagnose
 * service. The town is kept in the user record, while a supporter is built anew on each call.
 */
#include "game/model/town/TownHelper.h"

#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/town/HitogataSaveId.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

MemberPtr TownHelper::createIntialTown() {
    return DiagnoseService::current().debugCreate("ケーウの町", JobHolder::TOWN, 1);
}

MemberPtr TownHelper::townMember() {
    // A reference, so the assignment below stores the new town in the record and later calls
    // return the same one.
    MemberPtr& town = UserData::current().townRude;
    if (!town) town = createIntialTown();
    return town;
}

MemberPtr TownHelper::choiceHitogataInTown() {
    const auto residents = HitogataSaveId::getCandidateSupporterHistory();
    if (residents.empty()) return nullptr;
    const HitogataSelectHistory resident = RandomUtil::pick(residents);
    const Job* job = JobHelper::findByRefName(resident.jobRefName);
    // The resident holds its job only by name, and a name that matches no job gives no supporter.
    if (!job) return nullptr;

    const MemberPtr supporter = DiagnoseService::current().debugCreate(resident.name, job, resident.level);
    supporter->isSpecialSupporter = true;
    return supporter;
}

}  // namespace game

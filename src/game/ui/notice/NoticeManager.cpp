/*
 * Keeps one shared queue of notices that signals of the user data and the unlock checker fill and
 * startNotice() drains from the front. The order is made at insertion, so playing needs no search.
 */
#include "game/ui/notice/NoticeManager.h"

#include <deque>

#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageUnlockChecker.h"
#include "game/ui/SubStageIcon.h"
#include "game/ui/notice/Notices.h"

namespace game {
namespace {

struct NoticeQueue : std::deque<Ref<Notice>> {};

// After a risen rank needHide is false, which makes a notice with a reason hold the queue until
// its line has gone.
void announceExp(int /*exp*/, int gain, const std::string& reason, bool rankRose) {
    NoticeManager::add(make<AddExpNotice>(gain, reason, !rankRose));
}

void announceRank(const RankupResult& result) {
    NoticeManager::add(make<RankUpNotice>(result));
}

void announceSubStage(const Stage* stage, const SubStageType* type) {
    const Ref<Image> icon = type ? createIcon(*type) : nullptr;
    NoticeManager::add(make<VxUiNotice>("新しいステージが追加されました", stage->name, icon, 14));
}

}  // namespace

void NoticeManager::intialize() {
    UserData::current().sigChangeExp.add(&announceExp);
    UserData::current().sigChangeRank.add(&announceRank);
    // What waits was about another game.
    UserData::current().sigReplace.add([] { single<NoticeQueue>().clear(); });
    SubStageUnlockChecker::instance().sigUnlockNewSubStage.add(&announceSubStage);
}

void NoticeManager::add(Ref<Notice> notice) {
    auto& queue = single<NoticeQueue>();
    const auto yields = [&](const Ref<Notice>& queued) { return queued->priority() <= notice->priority(); };
    // Goes before the first notice that is not higher: with 10000 and 9000 queued, a new 9000
    // lands between them. If none yields, it goes to the end.
    queue.insert(std::ranges::find_if(queue, yields), notice);
}

Future<> NoticeManager::startNotice() {
    auto& queue = single<NoticeQueue>();
    while (!queue.empty()) {
        const Ref<Notice> notice = queue.front();
        // Taken out before it plays, and held by the local reference, so clearing the queue
        // meanwhile does not touch it. Notices added during the wait are still played by this
        // loop.
        queue.pop_front();
        co_await notice->start();
    }
}

}  // namespace game

/*
 * Turns ball ids into item ids, picture frames and master records. The lookups by item subtract
 * the id offset and then share the range check of the lookup by ball: item 8 becomes ball 3 and
 * shows "icon_ball40000".
 */
#include "game/model/item/CrystalBall.h"

#include "game/model/record/UserData.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

// The pictures of earth and fire are numbered the other way round.
constexpr std::array BALL_ICON_FRAMES{"icon_ball00000", "icon_ball10000", "icon_ball20000", "icon_ball40000",
                                      "icon_ball30000", "icon_ball50000", "icon_ball50000"};
// One entry for each of the totalNum balls, since getBallFrame checks against totalNum and not
// against the size of this table.
constexpr std::array BALL_FRAMES{"ball00000", "ball10000", "ball20000", "ball40000", "ball30000", "ball50000"};

}  // namespace

const ItemInfo* CrystalBall::getItemInfo(int ballId) {
    return $master().getItemInfoById(getItemId(ballId));
}

std::optional<std::string_view> CrystalBall::getIconFrameByBallId(int ballId) {
    if (ballId < 0 || ballId >= std::ssize(BALL_ICON_FRAMES)) return std::nullopt;
    return BALL_ICON_FRAMES[ballId];
}

// An item id below 5 becomes a negative ball id, which ends as none.
std::optional<std::string_view> CrystalBall::getIconFrameByItemId(int itemId) {
    return getIconFrameByBallId(getBallId(itemId));
}

std::string_view CrystalBall::getBallFrame(int ballId) {
    if (ballId < 0 || ballId >= totalNum) throw ArgumentError(fmt::format("illegal ball id:{}", ballId));
    return BALL_FRAMES[ballId];
}

bool CrystalBall::existOneCrystalBall() {
    const UserData& record = UserData::current();
    return record.unlockCrystalBall == 0 && record.getItemNum(getItemId(POWERUP_BALL)) == 0;
}

}  // namespace game

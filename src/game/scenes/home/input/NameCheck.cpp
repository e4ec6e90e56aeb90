/*
 * Decides whether a typed name can be used, and returns the first objection or an empty optional.
 * Two forms are measured: the name as typed and the one DiagnoseService derives from it. The
 * checks display nothing themselves; tell() does that for a caller that wants it.
 */
#include "game/scenes/home/input/NameCheck.h"

#include "game/display/Kit.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/job/Job.h"
#include "game/model/member/MemberUtil.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "platform/core/TypedNames.h"
#include "platform/core/Unicode.h"

namespace game {
namespace {

constexpr const char* NAME_IS_EMPTY = "名前が入力されていません";
constexpr const char* NAME_IS_TOO_LONG = "名前は8文字までで入力してください";

bool isTooLongToDiagnose(const std::string& diagnoseName) {
    // Counts UTF-16 units, so a character outside the Basic Multilingual Plane, such as many
    // emoji, counts as two.
    return utf16Length(diagnoseName) > DiagnoseService::MAX_NAME_LENGTH;
}

}  // namespace

NameCheck::Refusal NameCheck::refuseHero(const std::string& name) {
    if (name.empty()) return NAME_IS_EMPTY;
    if (isTooLongToDiagnose(DiagnoseService::getDiagnoseName(name)) || utf16Length(name) > MAX_TYPED_NAME_LENGTH)
        return NAME_IS_TOO_LONG;
    return {};
}

NameCheck::Refusal NameCheck::refuseCreature(const std::string& name, int ballId) {
    constexpr int WIND_BALL = 1;
    const std::string diagnoseName = DiagnoseService::getDiagnoseName(name);
    // Looks at the derived name, unlike refuseHero(): typed text of which nothing is left is
    // refused as empty.
    if (diagnoseName.empty()) return NAME_IS_EMPTY;
    // The exception lifts the limit on the derived name only; the typed one must still fit.
    if ((isTooLongToDiagnose(diagnoseName) && diagnoseName != THE_ONE_LONG_NAME) ||
        utf16Length(name) > MAX_TYPED_NAME_LENGTH)
        return NAME_IS_TOO_LONG;

    DiagnoseService& service = DiagnoseService::current();
    // The member lookups go by name alone, whatever the ball. The last test also depends on the
    // job, which is worked out from the ball and the typed name.
    if (MemberUtil::getMemberByName(name) || MemberUtil::getMemberByName(diagnoseName) ||
        service.check(diagnoseName, service.preComputeJob(ballId, name)->id))
        return "既にその名前のヒトガタは作成済みです";
    if (TutorialHelper::needWindBallTutorial() && ballId != WIND_BALL) return "風の玉を使用しましょう";
    return {};
}

void NameCheck::tell(const std::string& refusal) {
    Toast::hide();  // Two of them would lie on top of each other.
    Toast::show(refusal, 2);
}

}  // namespace game

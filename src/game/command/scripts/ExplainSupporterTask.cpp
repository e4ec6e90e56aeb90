/*
 * Plays the talk about supporters and then opens their hint page. The map, the controls and the
 * header take no touches from before the first message until the page is closed, and the tab is
 * hidden meanwhile. The flag that marks the talk as done is set and saved only after the tab has
 * been shown again.
 */
#include "game/command/scripts/ExplainSupporterTask.h"

#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/flag/FlagId.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/face/FaceId.h"

namespace game {
namespace {

Future<> finishSupporterExplanation() {
    co_await GlobalTab::instance()->show();
    UserData::current().gflags.set(FlagId::DONE_EXPLAIN_SUPPORTER);
    $userData().save();
}

}  // namespace

ExplainSupporterTask::ExplainSupporterTask(MapEventScene* scene, DisplayObject* controls)
    : _scene(scene), _controls(controls) {}

Future<> ExplainSupporterTask::start() {
    // The members are only weak references, so the scene and the task are handed to keep for as
    // long as the talk runs.
    return explain().keep(_scene, this);
}

Future<> ExplainSupporterTask::explain() {
    const Ref<UiManager> ui = _scene->uiManager;
    setTouchable(false);
    GlobalTab::instance()->hide();

    co_await ui->showMessageWithFace(FaceId::YURUBE_NORMAL, "[ゆるべぴるけ]\nちょっと待つゆるべ！");
    co_await ui->showMessageWithFace(FaceId::YURUBE_NORMAL,
                                     "[ゆるべぴるけ]\nお前たちにオレっちの能力を\n教えておくゆるべ。");
    ui->hideFace();
    co_await ui->showMessage("[member2]\n能力？");
    co_await ui->showMessageWithFace(
        FaceId::YURUBE_NORMAL,
        "[ゆるべぴるけ]\nオレっちはヒトガタを召喚して、\n助っ人として戦わせることが\nできるゆるべ。");
    co_await showHintPage(HintContentSystem::explainSupporter);

    setTouchable(true);
    // Not awaited, so the task completes while the tab is still coming back; the flag and the save
    // follow by themselves.
    finishSupporterExplanation();
}

void ExplainSupporterTask::setTouchable(bool touchable) {
    _scene->map->setTouchable(touchable);
    _controls->setTouchable(touchable);
    GlobalHeader::instance()->setTouchable(touchable);
}

}  // namespace game

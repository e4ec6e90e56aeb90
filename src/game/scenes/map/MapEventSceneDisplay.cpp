/*
 * Puts the controls over a field map and switches them on and off around messages, room moves and
 * window changes; it also supplies the battle backdrop. The hud hangs in uiContainer and reports a
 * pushed arrow through a signal, which starts a walk to the next room with touches off and ends by
 * settling the hud on the room reached. pauseUi and resumeUi are tied by _pausedUi,
 * hideHeaderAndFooter and showHeaderAndFooter by _headerCover.
 */
#include "game/display/Kit.h"
#include "game/model/record/UserData.h"
#include "game/scenes/battle/ui/PirukeAnime.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/MiniMap.h"
#include "game/scenes/map/hud/MapEventSceneUi.h"

namespace game {

// ---- The controls

void MapEventScene::addUi(const Rectangle& mapRect) {
    const auto hud = make<MapEventSceneUi>(eventController->curRoom.get(), mapRect, needShowingFooter, this);
    attachHud(hud);
    uiContainer->addChild(hud->pirukeAnime);
}

void MapEventScene::attachHud(MapHud* hud) {
    ui = $(hud).untouchable().addTo(uiContainer);
    ui->setArrowVisible(false);
    ui->sigPushDirectionButton.add(this, [this](int direction) { onPushDirectionButton(direction); });
    refreshHud();
    sigActive.add(this, &MapEventScene::refreshHud);
}

void MapEventScene::refreshHud() {
    const UserData& record = UserData::current();
    ui->refreshStatus();
    ui->setCompanionVisible(record.existsPiruke() || record.existsYurube());
}

void MapEventScene::resumeUi() {
    // A flag is kept and not a count: one resume undoes several pauses, and a resume without a
    // pause changes nothing.
    if (!std::exchange(_pausedUi, false)) return;
    ui->setTouchable(true);
    ui->refresh(*eventController->curRoom);
    ui->setArrowVisible(true);
}

void MapEventScene::pauseUi() {
    _pausedUi = true;
    setTouchable(true);  // For the taps that messages and choices wait for.
    ui->setTouchable(false);
    ui->setArrowVisible(false);
}

void MapEventScene::finalizeUi() {
    if (ui) ui->finalize();
    uiContainer->removeChildren(0, -1, true);
}

Future<> MapEventScene::onPushDirectionButton(int direction) {
    setTouchable(false);
    ui->hideAllGoalImage();
    try {
        co_await eventController->moveRoom(direction);
    } catch (const WalkInterrupted&) {
        // An event on the way has taken the party over.
    } catch (const Error& error) {
        Runtime::reportDefect(fmt::format("{}: {}", mapEvent->fileName, error.what()));
        onScriptFailed();
    }
    setTouchable(true);
    // curRoom is read only after the walk, so an interrupted move hands over the room that is
    // current by then. Once the map is over, the hud is left alone.
    if (!_isOver) ui->finishRoomMove(*eventController->curRoom, direction);
}

// ---- The header and the footer

void MapEventScene::hideHeaderAndFooter() {
    if (ui) ui->hideHeaderAndFooter();
    // One cover at most, since the field can hold, and later remove, only one.
    if (_headerCover) return;
    const auto cover = make<Quad>(ScreenResolutionUtil::VIEWPORT_WIDTH, HEADER_HEIGHT, 0x000000);
    _headerCover = $(cover).y(-ScreenResolutionUtil::offsetY()).untouchable().addTo(this);
}

void MapEventScene::showHeaderAndFooter() {
    if (ui) ui->showHeaderAndFooter();
    if (const auto cover = std::exchange(_headerCover, nullptr)) cover->removeFromParent();
}

// ---- The mini map

void MapEventScene::markRoomSeen() {
    const Character* leader = mapController->player();
    // Integer division turns a tile into its room: tiles 0 to FIELD_SIZE - 1 give room 0, tile
    // FIELD_SIZE gives room 1.
    UserData::current().setVisibleRoom(*mapEvent, leader->posX / Room::FIELD_SIZE, leader->posY / Room::FIELD_SIZE);
}

void MapEventScene::showMiniMap() {
    // Has to come before show, which draws the darkness from these marks.
    markRoomSeen();
    miniMapContainer->show(juggler());
}

void MapEventScene::hideMiniMap() {
    miniMapContainer->hide();
}

// ---- The battle background

TexturePtr MapEventScene::battleBgTexture() {
    return assets()->getTexture(_battleBgName);
}

Ref<Image> MapEventScene::createFullScreenBg() {
    const Rectangle screen = ScreenResolutionUtil::allArea();
    const TexturePtr texture = battleBgTexture() ? battleBgTexture() : Texture::fromColor(1, 1, 0xFF000000);
    // The larger ratio covers the screen on both axes: a 100 by 100 texture on a 640 by 960 screen
    // is scaled by 9.6, not 6.4, and overhangs at the sides.
    const double scale = std::max(screen.height / texture->height(), screen.width / texture->width());
    return $t(texture).scale(scale).adjustPos(screen.x, screen.y, screen.width, screen.height).color(0x999999).get();
}

}  // namespace game

/*
 * Fills the status view for one creature from top to bottom in its constructor: header,
 * parameters, figure, then the sections. The sections share sectionY as a running cursor, so each
 * one starts where the last ended. What the header shows and which actions are offered depend on
 * the current scene and on whether a stage is being played. Apart from the favourite row, the
 * content doesn't update itself; its owner builds a new one when the creature changes.
 */
#include "game/view/member/StatusDetailContent.h"

#include "game/display/CharaImageHelper.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/task/ModalFrame.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/ToggleButton.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/member/StateIconContainer.h"
#include "game/view/ui/Cells.h"
#include "kestrun/display/util/Tint.h"

namespace game {

namespace {

/// Stage 2-3.
constexpr int FAVOURITES_STAGE_ID = 8;

// False also when the current scene is of another type or there is none.
bool isInBattleScene() {
    const auto* scene = as<RpgVelquinBaseScene>($o()->container()->currentScene());
    return scene && scene->isBattle();
}

// Releasing sets plain white, not the colour from before the press, so this suits only objects
// that carry no tint of their own.
void greyWhilePressed(SpriteButton* button, DisplayObject* object) {
    button->sigDown.add(object, [object] { Tint::to(0x999999).applyTo(object); });
    button->sigUp.add(object, [object] { Tint::to(0xFFFFFF).applyTo(object); });
}

std::string countOfMax(std::size_t count, int max) {
    return fmt::format("{} / {}", count, max);
}

std::string originText(int ballId) {
    // A negative id, or one without an item, goes on to the switch, where the id stands for
    // another cause.
    if (const ItemInfo* ball = ballId >= 0 ? CrystalBall::getItemInfo(ballId) : nullptr) return ball->name + "から誕生";
    switch (ballId) {
        case CreateMemberCause::SHOP: return "ショップで購入された";
        case CreateMemberCause::TREASURE: return "宝箱から出現した";
        case CreateMemberCause::BONUS: return "ステージクリアやミッションのボーナスで入手";
        default: return "不明";
    }
}

/// The content may lie on the top layer, above every scene, so it has to hide while the sharing scene is open.
Future<> shareThroughBlack(WeakRef<DisplayObject> content, MemberPtr member) {
    const auto black = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo($o()->topLayer());
    co_await ModalFrame::fadeTo(black, 1, 0.2);
    try {
        const Ref<Scene> scene = co_await $o()->container()->pushScene(Scenes::shareMember({.member = member}));
        // The content may have been destroyed during the fade or while the scene was being pushed,
        // so the weak reference is looked at only now. Hiding goes through the overridden
        // setVisible, so listeners of sigChangeVisible hide along with it.
        if (DisplayObject* hidden = content) {
            hidden->setVisible(false);
            // The content comes back when the sharing scene goes inactive, which can be long after
            // this coroutine has ended.
            scene->sigInactive.addOnce(hidden, [hidden] { hidden->setVisible(true); });
        }
    } catch (...) {
        // Without this a failed push would leave the black quad over every scene. A catch block
        // can't contain co_await, so it goes at once instead of fading.
        black->removeFromParent();
        throw;
    }
    co_await ModalFrame::fadeTo(black, 0, 0.2);
    black->removeFromParent();
}

}  // namespace

StatusDetailContent::StatusDetailContent(MemberPtr creature) : member(std::move(creature)) {
    tfJob->setText(member->jobName());
    tfLevel->setText(std::to_string(member->level));
    tfMaxLevel->setText(fmt::format("(MAX {})", member->maxLevel()));
    tfName = $typedName(member->displayName, 220, 20, 12).pos(tfJob->x(), tfJob->y() + 20).addTo(this);
    addKnowledge();

    showParameters(member->parameter());
    // Comes after showParameters so that these texts stand: in a stage the current value goes
    // before the maximum, as in "120 / 300".
    if (UserData::current().isPlayingStage()) {
        tfHp->setText(fmt::format("{} / {}", member->hp, member->parameter().maxHp));
        tfMp->setText(fmt::format("{} / {}", member->sp, member->parameter().maxSp));
    }
    isInBattleScene() ? showStates() : showProgress();
    addFigure();

    // From here the order of the calls is the order on the screen, as each section moves sectionY
    // down for the next.
    addIndividualities();
    addSectionBand("魔法・技", countOfMax(member->skillUses.size(), member->maxSkillNum()));
    addSkillRows({member->skillUses.begin(), member->skillUses.end()}, member, SKILLS_HEIGHT);
    addSectionBand("特殊能力", countOfMax(member->abilities.size(), member->maxAbilityNum()));
    addSkillRows({member->abilities.begin(), member->abilities.end()}, member, ABILITIES_HEIGHT);
    addOrigin();
    addFavourite();
    endSections();

    markChanges(member->parametersWhenNotBattle(), member->parameter());
    if (const TexturePtr badge = IconCreator::createJobRankTexture(member->job->jobRank))
        rankImage = $t(badge).pos(214, 40).untouchable().addTo(imageContainer);
}

// On a map only the world map qualifies. In other scenes it is enough that no battle is going on.
bool StatusDetailContent::enableRemoveIndividualityScene() {
    const auto* map = as<MapEventScene>($o()->container()->currentScene());
    return map ? map->isWorldMap() : !isInBattleScene();
}

void StatusDetailContent::setVisible(bool visible) {
    // The signal goes out on every call, even when the value stays the same.
    Sprite::setVisible(visible);
    sigChangeVisible.dispatch(visible);
}

void StatusDetailContent::addKnowledge() {
    constexpr double SIDE = 14;
    constexpr double ROOM = 142;  // up to the rank's badge
    // The number of figures already in the strip gives the next one its x, so a job that isn't
    // found leaves no gap: the third one drawn stands at 28.
    const auto strip = $(make<Sprite>()).pos(tfName->x(), 41).untouchable().addTo(charaImageContainer);
    for (const int jobId : member->knowledge)
        if (const Job* job = JobHolder::get(jobId))
            $figure(job, 1).rect(SIDE * strip->numChildren(), 0, SIDE, SIDE).addTo(strip);
    // Eleven figures would take 154, so the strip shrinks by 142 / 154, to about 0.92.
    if (strip->width() > ROOM) strip->setScale(ROOM / strip->width());

    // Measured after the scaling, so that the touch area fits what is seen. Without any knowledge
    // it is still 10 wide.
    const auto button =
        $(make<TransparentSpriteButton>(10 + strip->width(), 30)).pos(strip->x() - 5, strip->y() - 8).addTo(this);
    button->sigPush.add(this, [this] { showHintPage(HintContentSystem::knowledge, member); });
    greyWhilePressed(button, strip);
}

// In a battle the states take over the fields of the battle power, and the experience fields are
// hidden.
void StatusDetailContent::showStates() {
    labelBattlePower->setText("状態");
    labelNextExp->setVisible(false);
    tfNextExp->setVisible(false);
    if (member->states.empty()) return tfBattlePower->setText("なし");
    // Hidden but not removed, as its position still places the icons.
    tfBattlePower->setVisible(false);
    $(make<StateIconContainer>(member, HAlign::LEFT))
        .point(tfBattlePower->position())
        .addTo(this)
        ->refresh(member->states);
}

void StatusDetailContent::showProgress() {
    tfBattlePower->setText(std::to_string(member->computeBattlePower()));
    if (member->isMaxLevel()) return addMaxLevelNote();
    // Subtracts what has been gathered from the total for the next level: 1000 needed and 940
    // gathered shows 60. At the level cap the note replaces it.
    tfNextExp->setText(
        DisplayStringUtil::bigNumber(LevelupExp::getNextExp(member->level, member->job->expType) - member->sumExp));
}

void StatusDetailContent::addMaxLevelNote() {
    // The note begins where the label stood, since it is too long for the number's own place. With
    // the label at x 152 the icon goes to 138 and the text reaches 282.
    const Point place = labelNextExp->position();
    labelNextExp->setVisible(false);
    tfNextExp->setText("レベルはこれ以上あがりません");
    tfNextExp->setFontSize(9);
    $(tfNextExp).x(place.x).width(130);
    const auto icon =
        $icon(Atlas_component_new::icon_alert0000(), 12).pos(place.x - 14, place.y + 3).addTo(imageContainer);
    // One button covers the icon and the text, so both are greyed together below.
    hintTouchArea = $(make<TransparentSpriteButton>(144, 24)).pos(icon->x(), place.y - 3).addTo(this);
    hintTouchArea->sigPush.add(this, [this] { sigPushLevelMaxHint.dispatch(); });
    greyWhilePressed(hintTouchArea, tfNextExp);
    greyWhilePressed(hintTouchArea, icon);
}

void StatusDetailContent::addFigure() {
    constexpr double REACH = 10;
    // The bounds are copied before the placeholder goes, and serve the figure, the lock and the
    // touch area.
    const Rectangle area = quad_chara_image_area->bounds();
    quad_chara_image_area->removeFromParent();
    const auto figure = $figure(member->job, 4).pos(area.x, area.y).addTo(charaImageContainer);
    if (member->isLocked()) {
        figure->setColor(CharaImageHelper::LOCKED_COLOR);
        $t(Atlas_component_new::icon_lock0000()).pos(area.x + 30, area.y + 26).untouchable().addTo(imageContainer);
    }
    // The figure is still drawn where sharing isn't offered; it just can't be tapped.
    if (!enableRemoveIndividualityScene()) return;

    const auto button = $(make<TransparentSpriteButtonES>(area.width + 2 * REACH, area.height + 2 * REACH))
                            .pos(area.x - REACH, area.y - REACH)
                            .addTo(this);
    button->sigPush.add(this, [this] { shareThroughBlack(this, member); });
    // A locked figure is left out because the release would paint it white and wipe out its locked
    // colour.
    if (!member->isLocked()) greyWhilePressed(button, figure);
}

void StatusDetailContent::addIndividualities() {
    const auto& individualities = member->individualities;
    addSectionBand("個性", countOfMax(individualities.size(), member->maxIndivialityNum()));
    // This line doesn't count in row, which is why the height below takes at least one row.
    if (individualities.empty()) addRowText("なし", 19, 0, 100);
    int row = 0;
    for (const LearnedAbility& individuality : individualities) {
        const auto text = addRowText("・" + individuality.name(), 19, row++, 256);
        // Each row passes on whether removal is offered in this scene, as decided when the content
        // is built.
        const auto area = make<TransparentSkillDetailTouchQuad>(260, 18, enableRemoveIndividualityScene());
        area->skill = individuality;
        area->member = member;
        $(area).pos(15, text->y()).addTo(touchContainer);
    }
    // None or one takes 42; three take 42 plus two row pitches.
    sectionY += 42 + ROW_PITCH * (std::max(row, 1) - 1);
}

void StatusDetailContent::addOrigin() {
    addSectionBand("出生");
    // Without an icon the text moves left from 36 to 19.
    const TexturePtr ball = ItemIconCreator::getIconTextureByBallId(member->ballId);
    if (ball) $icon(ball, 16).pos(17, sectionY + 21).addTo(imageContainer);
    $cell(originText(member->ballId), ball ? 36 : 19, sectionY + 20, 244, 11).addTo(textContainer);
    sectionY += 50;
}

void StatusDetailContent::addFavourite() {
    addSectionBand("お気に入り");
    const double y = sectionY + 20;
    sectionY +=
        20;  // The row hangs below the end; the scroll range, measured on what the content holds, still takes it in.
    // Before that stage is cleared the star, its text and the toggle are never created, so
    // showFavourite must not be called then.
    if (!UserData::current().isClearedStage(FAVOURITES_STAGE_ID)) {
        $cell("お気に入り機能は、ステージ2-3をクリアすると使用できます", 19, y, 260, 9).addTo(textContainer);
        return;
    }
    _star = $icon(Atlas_component_new::icon_star0000(), 16).pos(17, y + 1).addTo(imageContainer);
    _tfFavourite = $cell("", 36, y, 180, 11).addTo(textContainer);
    const auto toggle = addChild(make<ToggleButton>(member->getFavo()));
    $(toggle).x(278 - toggle->width()).centerY(CELL_HEIGHT, y);
    // The member is written first, because showFavourite reads the state back from it and not from
    // the toggle.
    toggle->sigChangeValue.add(this, [this](bool isFavourite) {
        member->setFavo(isFavourite);
        showFavourite();
    });
    showFavourite();
}

void StatusDetailContent::showFavourite() {
    const bool isFavourite = member->getFavo();
    _star->setColor(isFavourite ? 0xFFFFFF : 0x555555);
    _tfFavourite->setText(isFavourite ? "お気に入りに登録されています" : "お気に入り登録されていません");
    _tfFavourite->setColor(isFavourite ? UiColors::STRONG_TEXT_COLOR : 0xFFFFFF);
}

}  // namespace game

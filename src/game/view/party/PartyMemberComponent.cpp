/*
 * Draws one party slot as a card that can be refilled with another member or with none. The
 * constructor makes the lasting fields and then calls refresh, which does all the filling. Figure,
 * lock and badge belong to the member shown and live in _pictures, which is emptied on each
 * refresh. The ghost belongs to the slot instead, so it stays through changes of member and floats
 * for as long as the card is on the stage.
 */
#include "game/view/party/PartyMemberComponent.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"
#include "orvel/animation/OJuggler.h"

namespace game {

namespace {

constexpr Point FIGURE_PLACE{7, 17};
// The left ends of the labels and of the numbers.
constexpr double CARD_LABEL_X = 48;
constexpr double CARD_VALUE_X = 56;
constexpr double CARD_LEVEL_X = 66;
constexpr double CARD_HP_Y = 25;
constexpr double CARD_SP_Y = 39;
constexpr int FIRST_GHOST_IMAGE = 106;
// How far above the figure the ghost floats, at the top of its swing and at the bottom.
constexpr double GHOST_HIGH = 16;
constexpr double GHOST_LOW = 11;

/// Four digits need smaller letters, and the label and the number further apart.
void fitStatRow(TextField* label, TextField* value, double y, int maximum) {
    // Goes by the maximum, so the row doesn't jump when the current value drops below 1000. A
    // maximum of 1000 puts the label at 46 and the number at 58 in size 10; 999 puts them back at
    // 48 and 56 in size 11, which matters when the card is reused.
    const bool isLong = maximum >= 1000;
    label->setPosition(CARD_LABEL_X - (isLong ? 2 : 0), y + (isLong ? 1 : 0));
    value->setPosition(CARD_VALUE_X + (isLong ? 2 : 0), label->y());
    for (TextField* field : {label, value}) field->setFontSize(isLong ? 10 : 11);
}

void showCardText(TextField* field, const LabelText& text) {
    field->setText(text.text);
    field->setVisible(true);
}

}  // namespace

PartyMemberComponent::PartyMemberComponent(MemberPtr creature, Stats stats, int slot, bool withGhost)
    : index(slot), showGhost(withGhost) {
    chara_bg = $t(Atlas_component_new::chara_bg0000()).pos(5, 15).addTo(this);
    labelHp = $cellLabel("HP", CARD_LABEL_X, CARD_HP_Y, 26, 11).addTo(this);
    tfHp = $cell("", CARD_VALUE_X, CARD_HP_Y, 36, 11).right().addTo(this);
    labelSp = $cellLabel("MP", CARD_LABEL_X, CARD_SP_Y, 26, 11).addTo(this);
    tfSp = $cell("", CARD_VALUE_X, CARD_SP_Y, 36, 11).right().addTo(this);
    labelLevel = $cellLabel("レベル", CARD_LABEL_X, 12, 30, 9).addTo(this);
    tfLevel = $cell("", CARD_LEVEL_X, 12, 26, 9).right().addTo(this);
    // The ghost floats above the figure, so the name has to make room for it.
    const double nameY = withGhost ? -1 - NAME_LIFT_OVER_GHOST : -1;
    tfName = $typedName("", 87, 20, 10).center().vAlign(VAlign::TOP).pos(5, nameY).addTo(this);
    // Has to exist before refresh, which empties it.
    _pictures = addChild(make<Sprite>());
    refresh(std::move(creature), stats);
}

void PartyMemberComponent::refresh(MemberPtr creature, Stats stats) {
    member = std::move(creature);
    // Comes before the return for an empty slot, so that a slot without a member gets its ghost
    // too. It is made once, on the first refresh at which the slot lies within the party limit; a
    // limit that grows later is noticed on the next refresh.
    if (showGhost && !_ghostImage && index < UserData::current().partyMemberLimit()) addGhost();
    _pictures->removeChildren(0, -1, true);
    // The old figure has just been removed with the other pictures, so the reference must not keep
    // pointing to it.
    charaImage = nullptr;
    chara_bg->setVisible(member != nullptr);
    if (!member) {
        for (TextField* field : {tfName, tfHp, tfSp, tfLevel}) field->setText("");
        return;
    }

    tfName->setText(member->displayName);
    showFigure();
    // Three digits need more room: from level 100 the label moves to 47 and the number to 67.
    const double spread = member->level >= 100 ? 1 : 0;
    tfLevel->setText(std::to_string(member->level));
    labelLevel->setX(CARD_LABEL_X - spread);
    tfLevel->setX(CARD_LEVEL_X + spread);
    showStats(stats);
    fitStatRow(labelHp, tfHp, CARD_HP_Y, member->parameter().maxHp);
    fitStatRow(labelSp, tfSp, CARD_SP_Y, member->parameter().maxSp);
}

void PartyMemberComponent::addGhost() {
    // Two slots share one image and differ by the frame: slot 2 takes image 107 with the first
    // frame, slot 3 the same image with the second.
    const int frameOffset = index % 2 == 1 ? CharaImageHelper::SECOND_FRAME : 0;
    const auto ghost =
        CharaImageHelper::createCharacterImage(FIRST_GHOST_IMAGE + index / 2, Direction::DOWN, frameOffset);
    _ghostImage = $(ghost)
                      .scale(3)
                      .pos(FIGURE_PLACE.x, FIGURE_PLACE.y - GHOST_HIGH)
                      .alpha(0.8)
                      .untouchable()
                      .addToAt(this, getChildIndex(tfName));
    signals().addedToStage.add(this, &PartyMemberComponent::floatGhost);
    // Otherwise the juggler would go on moving a ghost that nobody sees.
    signals().removedFromStage.add(this, [this] { $o()->juggler()->removeTweens(_ghostImage); });
    // A refresh can happen when the card is already on the stage, and then addedToStage doesn't
    // come.
    if (isOnStage()) floatGhost();
}

void PartyMemberComponent::floatGhost() {
    // Back to the top of the swing, as the tween may have been cut off midway when the card left
    // the stage. From here y runs between 1 and 6, and the ghost is fainter at the bottom.
    $(_ghostImage).y(FIGURE_PLACE.y - GHOST_HIGH).alpha(0.7);
    $o()->juggler()->otween(_ghostImage, 1.5).y(FIGURE_PLACE.y - GHOST_LOW).alpha(0.4).pingPong().play();
}

void PartyMemberComponent::showFigure() {
    // Placed in _pictures, so the next refresh takes it away along with the lock.
    charaImage = $figure(member->job, 3).point(FIGURE_PLACE).addTo(_pictures);
    if (!member->isLocked()) return;
    charaImage->setColor(CharaImageHelper::LOCKED_COLOR);
    $t(Atlas_component_new::icon_lock0000()).pos(FIGURE_PLACE.x + 8, FIGURE_PLACE.y + 4).addTo(_pictures);
}

void PartyMemberComponent::showStats(Stats stats) {
    // All four are hidden first, and each case shows again only what it needs. The other cases put
    // their own words in labelHp, so HP_AND_MP has to write its labels anew.
    for (TextField* field : {labelHp, tfHp, labelSp, tfSp}) field->setVisible(false);
    const bool isPlaying = UserData::current().isPlayingStage();
    switch (stats) {
        case Stats::BATTLE_POWER:
            showCardText(labelHp, "戦闘力");
            // The number goes to the second row, under its label; the level cap below shares one
            // row with its label.
            showCardText(tfSp, member->computeBattlePower());
            break;
        case Stats::MAX_LEVEL:
            showCardText(labelHp, "上限");
            showCardText(tfHp, member->maxLevel());
            break;
        case Stats::JOB_RANK:
            // A rank without a texture leaves the place empty.
            if (const TexturePtr badge = IconCreator::createJobRankTexture(member->job->jobRank))
                $t(badge).fit(46, 16).pos(CARD_LABEL_X - 1, CARD_HP_Y + 10).addTo(_pictures);
            break;
        case Stats::HP_AND_MP:
            showCardText(labelHp, "HP");
            showCardText(labelSp, "MP");
            // Outside a stage the maximum is shown, and the current value only while one is being
            // played.
            showCardText(tfHp, isPlaying ? member->hp : member->parameter().maxHp);
            showCardText(tfSp, isPlaying ? member->sp : member->parameter().maxSp);
            break;
    }
}

}  // namespace game

/*
 * Builds one creature tile out of parts that live in layers shared by the whole grid. The
 * constructor makes only the frame and hooks up the long press; initialize then creates the other
 * parts, each placed at the tile's position plus an offset. A part is both a child of its layer
 * and a registered follower of the tile, so adding and removing go through addPart and removePart,
 * which keep the two in step. The member's signal and the long-press timer both refer back to the
 * tile and are let go in dispose.
 */
#include "game/scenes/picker/ChoiceMemberButton.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/text/BitmapFontChecker.h"
#include "game/display/text/MemberNameFieldManager.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/scenes/picker/TimerActor.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"

namespace game {

namespace {

constexpr double LONG_PUSH_SECONDS = 0.75;
constexpr double TILE_LEVEL_Y = 50;
constexpr int THREE_DIGITS = 100;
/// The level's box; a number is right-aligned in it.
constexpr double NUMBER_X = 60;
constexpr double NUMBER_WIDTH = 26.075;
constexpr double POWER_WIDTH = 80;
/// The note at the tile's foot starts past the frame's gold border and the stud in its corner, which reach 6.2 units
/// into a window; at the very edge it lay on them.
constexpr double NOTE_X = 6.5;
constexpr double NOTE_Y = 59;
/// The icon before a note is 9 units high: it stands a unit above the note's top, so that it ends clear of the bottom
/// border.
constexpr Point NOTE_ICON_PLACE{NOTE_X, NOTE_Y - 1};
constexpr double NOTE_AFTER_ICON_X = NOTE_X + 8;

bool isAtWork(const MemberPtr& member) {
    const MemberList workers = MemberUtil::getWorkingMembers();
    return std::ranges::find(workers, member) != workers.end();
}

}  // namespace

// The initialisers after the first read member, since creature has been moved from by then. That
// relies on member being declared before the flags in the class.
ChoiceMemberButton::ChoiceMemberButton(MemberPtr creature, const MemberTileOptions& options)
    : member(std::move(creature)),
      isPartyMember(MemberUtil::isPartyMember(*member)),
      isSupporter(member->isSupporter()),
      isWorkingTreasureBox(isAtWork(member)),
      showOpenTreasureBoxBonusTime(options.showBonusTime),
      _options(options) {
    $window(WIDTH, HEIGHT).addTo(upSprite());
    if (!options.longPush) return;
    sigDown.add(this, &ChoiceMemberButton::startLongPush);
    sigUp.add(this, &ChoiceMemberButton::stopLongPush);
}

void ChoiceMemberButton::initialize(const MemberTileLayers& layers) {
    // Must come first, as every part added below looks up its layer here.
    _layers = layers;
    addBackdrop();
    addSortFigure();
    addName();
    addFigure();
    addStatusNote();
    // Called once by hand, because the signal reports only later changes.
    refreshFavoStar();
    member->sigChangeFavo.add(this, &ChoiceMemberButton::refreshFavoStar);
    initializeCheck(_options.checked);
}

void ChoiceMemberButton::refresh() {
    _backdrop->setColor(isPartyMember ? UiColors::STRONG_TEXT_COLOR : 0xFFFFFF);
    // In the orders by maximum level and battle power the same field shows another figure, which
    // the level must not overwrite.
    if (sortKey() == SortOrder::Key::LEVEL) tfLevel->setText(std::to_string(member->level));
}

void ChoiceMemberButton::dispose() {
    // The signal belongs to the member, which the picker's list can keep alive after the tile is
    // gone; a handler left there would still refer to this tile.
    member->sigChangeFavo.remove(this, &ChoiceMemberButton::refreshFavoStar);
    stopLongPush();
    SpriteButtonES::dispose();
}

// ---- Parts

template <class T>
Ref<T> ChoiceMemberButton::addPart(Ref<T> part, Sprite* layer, Point place) {
    // The layers do not move with the tile, so the place within the tile becomes a place in the
    // layer: with the tile at (113, 10), the figure's {26, 22} lands at (139, 32). The part also
    // takes on the tile's present visibility.
    $(part).point(position() + place).visible(visible()).addTo(layer);
    addIllegitimateChild(part);
    return part;
}

void ChoiceMemberButton::removePart(DisplayObject* part) {
    const auto follower = std::ranges::find_if(
        illegitimateChildren, [part](const IllegitimateChild& child) { return child.displayObj == part; });
    // A null part matches no follower, so callers may pass a field that holds nothing.
    if (follower == illegitimateChildren.end()) return;
    part->removeFromParent();
    // Has to precede the erase, which invalidates the iterator.
    follower->quad->removeFromParent();
    illegitimateChildren.erase(follower);
}

void ChoiceMemberButton::addBackdrop() {
    // Both sizes share the centre (44, 40.25): the larger starts at (17, 13.25), the smaller at
    // (24, 20.25). Party membership wins when both conditions hold.
    const bool standsOut = isPartyMember || isValidKnowledge;
    const double size = standsOut ? 54 : 40;
    _backdrop = $icon(Atlas_component_new::chara_bg0000(), size).get();
    if (standsOut) _backdrop->setColor(isPartyMember ? UiColors::STRONG_TEXT_COLOR : UiColors::KNOWLEDGE_COLOR);
    addPart(_backdrop, _layers.imageContainerBehindChara, {44 - size / 2, 40.25 - size / 2});
}

void ChoiceMemberButton::addSortFigure() {
    labelLevel = $label("LV", 47, 22, 9).color(UiColors::LIGHT_YELLOW).right().toTextField();
    labelLevel->setWidth(47.225);
    tfLevel = $label(member->level, 26, 22, 9).right().toTextField();
    tfLevel->setWidth(NUMBER_WIDTH);
    // Three digits reach further left in the right-aligned box, so the label makes room for them
    // by 6 units.
    double labelX = member->level >= THREE_DIGITS ? 15.5 : 21.5;
    double numberX = NUMBER_X;
    switch (sortKey()) {
        case SortOrder::Key::LEVEL: break;
        case SortOrder::Key::MAX_LEVEL:
            labelLevel->setText("上限");
            tfLevel->setText(std::to_string(member->maxLevel()));
            // Adds to the shift chosen from the current level: level 80 with a maximum of 120
            // gives 21.5 - 5 = 16.5, level 100 with the same maximum gives 10.5.
            if (member->maxLevel() >= THREE_DIGITS) labelX -= 5;
            break;
        case SortOrder::Key::BATTLE_POWER:
            // The power and its name are wider than the level's box: the box grows to the left, so that they end
            // where a level does.
            labelLevel->setVisible(false);
            tfLevel->setText(fmt::format("戦闘力{}", member->computeBattlePower()));
            tfLevel->setWidth(POWER_WIDTH);
            // 60 + 26.075 - 80 = 6.075, so the wide box still ends at 86.075.
            numberX = NUMBER_X + NUMBER_WIDTH - POWER_WIDTH;
            break;
        case SortOrder::Key::JOB_RANK:
            // The badge comes in addition to the level, which stays as set above. Without a
            // texture there is just the level.
            if (const TexturePtr badge = IconCreator::createJobRankTexture(member->job->jobRank))
                addPart($t(badge).scale(0.7).get(), _layers.imageContainerFrontChara, {6, TILE_LEVEL_Y + 3});
            break;
    }
    // A hidden label must be left out altogether, because addPart would give it the tile's
    // visibility and so show it again.
    if (labelLevel->visible()) addPart(labelLevel, _layers.standardTextContainer, {labelX, TILE_LEVEL_Y});
    addPart(tfLevel, _layers.standardTextContainer, {numberX, TILE_LEVEL_Y});
}

void ChoiceMemberButton::addName() {
    const Ref<TextField> name = MemberNameFieldManager::getOrCreate(member->displayName);
    // The field may be one that was made earlier, so its colour and scaling are set each time.
    name->setColor(0xFFFFFF);
    name->setAutoScale(true);
    const bool isStandard = BitmapFontChecker::hasChars(member->displayName);
    addPart(name, isStandard ? _layers.standardTextContainer : _layers.bitmapNameTextContainer, {0.825, 7.875});
}

void ChoiceMemberButton::addFigure() {
    const Ref<Image> figure = addPart($figure(member->job, 3).get(), _layers.charaContainer, {26, 22});
    if (!member->isLocked()) return;
    figure->setColor(CharaImageHelper::LOCKED_COLOR);
    addPart(make<Image>(Atlas_component_new::icon_lock0000()), _layers.imageContainerFrontChara, {34, 26});
}

void ChoiceMemberButton::refreshFavoStar() {
    if (!member->getFavo()) {
        // The field is emptied along with the removal, so that a later change to favourite builds
        // a new star.
        removePart(std::exchange(_favoStar, nullptr));
    } else if (!_favoStar) {
        _favoStar = $icon(Atlas_component_new::icon_start_blight0000(), 12).get();
        addPart(_favoStar, _layers.imageContainerFrontChara, {-3, -3});
    }
}

// ---- The note

void ChoiceMemberButton::addStatusNote() {
    // There is room for one note, so the first state that holds wins: a party member who is also a
    // supporter shows only the party note. The bonus time appears when none of the three holds and
    // it comes to at least a minute.
    if (isPartyMember) return setAlertText("パーティー加入中", UiColors::STRONG_TEXT_COLOR);
    if (isSupporter) return setAlertText("助っ人 使用中", UiColors::LIGHT_YELLOW);
    if (isWorkingTreasureBox) return setAlertText("宝箱 解錠中", UiColors::LIGHT_YELLOW);
    if (const int minutes = showOpenTreasureBoxBonusTime ? member->unlockTreasureBoxTimeBonus() : 0; minutes > 0)
        addAlertTextField(fmt::format("−{}分", minutes), 0xFFFFFF,
                          $icon(Atlas_component_new::icon_time0000(), 9).get());
}

void ChoiceMemberButton::addAlertTextField(const std::string& text, std::uint32_t color, Ref<Image> icon) {
    // Text and icon are replaced as a pair, so a plain text also clears the icon of the note
    // before it.
    removeAlertTextField();
    if (icon) iconAlert = addPart(icon, _layers.imageContainerFrontChara, NOTE_ICON_PLACE);
    tfAlert = $label(text, 87, 20, 7).color(color).toTextField();
    addPart(tfAlert, _layers.standardTextContainer, {icon ? NOTE_AFTER_ICON_X : NOTE_X, NOTE_Y});
}

void ChoiceMemberButton::removeAlertTextField() {
    removePart(std::exchange(tfAlert, nullptr));
    removePart(std::exchange(iconAlert, nullptr));
}

// ---- The check mark

void ChoiceMemberButton::setChecked(bool checked) {
    // Keeps the sound to real changes.
    if (checked == _checked) return;
    SoundUtil::playCommonSe(checked ? "se_button_check_on" : "se_button_check_off");
    showCheck(checked, {76, 0});
}

void ChoiceMemberButton::initializeCheck(bool checked) {
    showCheck(checked, {81, -6.5});
}

// The place counts only when the mark is first made; after that the mark is merely faded in and
// out. A tile checked from the start therefore keeps its mark at {81, -6.5} through later toggles,
// while one checked later has it at {76, 0}. A tile never checked has no mark at all.
void ChoiceMemberButton::showCheck(bool checked, Point firstPlace) {
    _checked = checked;
    if (checked && !_checkMark)
        _checkMark =
            addPart(make<Image>(Atlas_component_new::check0000()), _layers.imageContainerFrontChara, firstPlace);
    // Its visibility is the tile's.
    if (_checkMark) _checkMark->setAlpha(checked ? 1 : 0);
}

// ---- The long press

void ChoiceMemberButton::startLongPush() {
    // A second press without a release in between must not leave two timers running.
    stopLongPush();
    const auto timer = make<TimerActor>();
    timer->sigComplete.add(this, &ChoiceMemberButton::onLongPush);
    timer->start(LONG_PUSH_SECONDS);
    _longPushTimer = timer;
}

void ChoiceMemberButton::stopLongPush() {
    if (_longPushTimer) _longPushTimer->dispose();
    _longPushTimer = nullptr;
}

void ChoiceMemberButton::onLongPush() {
    reset();
    // The back key may have closed the picker under the finger.
    if (isOnStage()) VelquinUi::showDetailStatus(member, nullptr);
}

RemoveFromPartyButton::RemoveFromPartyButton() {
    action_button_bg_gray = $face(ButtonFace::GRAY, 93, 70).addTo(upSprite());
    $label("パーティー\nから\nはずす", 93, 70, 12).center().middle().addTo(upSprite());
}

}  // namespace game

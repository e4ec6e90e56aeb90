/*
 * Asks whether to use a book or a seed on a creature to teach or train a skill. The base display
 * stacks the member, the skill and, for some skills, a level window, and adds the button row; the
 * book display puts a question between them, the seed display a counter. In the latter useNum is
 * the shared state: the step buttons change it, refresh shows it with a preview, and onUse checks
 * it. Using the item is left to the listener of sigUse.
 */
#include "game/view/skill/ConfirmUseSkillItemDisplay.h"

#include "game/model/behavior/Skill.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/view/skill/BoxBg.h"
#include "game/view/skill/SkillInfoWindows.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

// The item must be a book or a seed and not null. The cast to a reference throws std::bad_cast for
// any other kind.
const Skill* skillOfItem(const ItemInfo* bookOrSeed) {
    const auto* book = dynamic_cast<const ItemInfoBook*>(bookOrSeed);
    return book ? book->skill() : dynamic_cast<const ItemInfoSeed&>(*bookOrSeed).skill();
}

// A seed carries no level here and counts as level 1.
int levelOfItem(const ItemInfo* bookOrSeed) {
    const auto* book = dynamic_cast<const ItemInfoBook*>(bookOrSeed);
    return book ? book->level() : 1;
}

std::string bookQuestion(const ItemInfo* item, const LearnedSkill* learned) {
    if (learned && !learned->isIndividuality()) {
        if (learned->isMaxLevel()) return "既に最高レベルに到達しているため\n" + item->name + "は使えません。";
        return item->name + "を使いますか？\nスキル経験値が+10されます。";
    }
    if (!learned && item->isSkillSeed()) return "スキルの書を使いますか？\nスキル経験値が+10されます。";
    // Reached by a book whose skill is not yet learned, and by either item when the learned skill
    // is an individuality. Both are asked about as learning at the item's level.
    return item->name + "を使って、\n" + SkillInfoWindows::nameAtLevel(skillOfItem(item), levelOfItem(item)) +
           "を覚えますか？";
}

Ref<ExSpriteButton> makeStepButton(TexturePtr glyph) {
    const auto button = make<ExSpriteButton>();
    // Face and glyph are centred in this larger area: (40 - 20) / 2 = 10 and (40 - 10) / 2 = 15.
    $area(40, 40).addTo(button->upSprite());
    $face(ButtonFace::SMALL_GRAY, 20, 20).pos(10, 10).addTo(button->upSprite());
    $icon(std::move(glyph), 10).pos(15, 15).addTo(button->upSprite());
    return button;
}

}  // namespace

ConfirmUseSkillItemDisplay::ConfirmUseSkillItemDisplay(MemberPtr creature, const Skill* taught,
                                                       std::optional<int> level)
    : member(std::move(creature)), skill(taught) {
    // From here on use member, as creature has been moved from.
    memberWin = addChild(make<SimpleMemberWindow>(member));
    skillWin = $(SkillInfoWindows::forMember(skill, member, level)).y(74).addTo(this);
}

void ConfirmUseSkillItemDisplay::addLevelWindow(const LearnedSkill& learned) {
    skillLeveWin = $(make<SkillLevelWindow>(learned)).y(144).addTo(this);
}

// Wires only the cancel side. The use button arrives with its handler attached, because each
// display has its own conditions for sigUse.
void ConfirmUseSkillItemDisplay::addButtons(SpriteButton* useButton, double y) {
    ReturnButtonShort_ =
        $(make<ReturnButtonShortFx>()).pos(0, y).onPush(this, [this] { sigCancel.dispatch(); }).addTo(this);
    $(useButton).pos(151, y).addTo(this);
}

ConfirmUseSkillBookDisplay::ConfirmUseSkillBookDisplay(MemberPtr creature, const ItemInfo* bookOrSeedInfo)
    : ConfirmUseSkillItemDisplay(std::move(creature), skillOfItem(bookOrSeedInfo), levelOfItem(bookOrSeedInfo)) {
    const LearnedSkill* learned = member->getLearnedSkill(skill);
    // An individuality counts as learned but gets no level window, and its question is the one
    // about learning.
    const bool addsExp = learned && !learned->isIndividuality();
    if (addsExp) addLevelWindow(*learned);
    // The question stands on a window as the seeds' count does, or the screen below would read through beside it.
    $window(290, 56).pos(2.5, QUESTION_TOP).addTo(this);
    tfMessage = $label(bookQuestion(bookOrSeedInfo, learned), 295, 44, 13)
                    .center()
                    .middle()
                    .autoScale()
                    .y(QUESTION_TOP + 6)
                    .addTo(this);
    ShortOkButton_ = $(make<TextNaviButtonShort>("使う")).onPush(this, [this] { sigUse.dispatch(); }).get();
    // Disabled in just the case where the question says that the highest level is reached. The
    // test of addsExp comes first and keeps a null learned from being read.
    ShortOkButton_->setIsEnable(!(addsExp && learned->isMaxLevel()));
    addButtons(ShortOkButton_, QUESTION_TOP + 60);
}

ConfirmUseSkillSeedDisplay::ConfirmUseSkillSeedDisplay(MemberPtr creature, const ItemInfoSeed* seed)
    : ConfirmUseSkillItemDisplay(std::move(creature), seed->skill(), std::nullopt),
      seedInfo(seed),
      _hasNum(UserData::current().getItemNum(seed->id)) {
    if (const LearnedSkill* learned = member->getLearnedSkill(skill)) {
        addLevelWindow(*learned);
        _needExp = std::max(0, LearnedSkill::LEVEL_TO_EXP(skill->getMaxLevel()) - learned->exp);
    }
    // Must come before refresh, which writes to the two fields made here.
    addCounter();
    ShortUseButton_ = $(make<TextNaviButtonShort>("使用する")).onPush(this, &ConfirmUseSkillSeedDisplay::onUse).get();
    addButtons(ShortUseButton_, QUESTION_TOP + 98);
    refresh();
}

void ConfirmUseSkillSeedDisplay::addCounter() {
    const auto frame = $(make<FramedWindow>(290, 90, "使用数を選択")).pos(2.5, QUESTION_TOP).addTo(this);
    MinusButton_ = $(makeStepButton(Atlas_component_new::char_minus0000()))
                       .pos(71, 25)
                       .onPush(this, &ConfirmUseSkillSeedDisplay::onMinus)
                       .addTo(frame);
    PlusButton_ = $(makeStepButton(Atlas_component_new::char_plus0000()))
                      .pos(179, 25)
                      .onPush(this, &ConfirmUseSkillSeedDisplay::onPlus)
                      .addTo(frame);
    // Added before the number, so that the black digits are drawn over the white box. Positions
    // here are relative to the frame.
    $(make<BoxBg>()).pos(113, 36).addTo(frame);
    tfNum = $cell("", 113, 36, 64, 12).fontName(FontNames::GOTHIC).bold().color(0x000000).center().addTo(frame);
    tfSkillExp = $cell("", 12, 62, 266, 12).center().addTo(frame);
}

void ConfirmUseSkillSeedDisplay::onPlus() {
    ++useNum;
    // With 3 held, a push at 3 makes 4, which is put back to 3 with a toast.
    if (useNum > _hasNum) {
        useNum = _hasNum;
        VelquinUi::toast(fmt::format("{}個しか持っていません。", _hasNum), 1, 50);
    }
    if (useNum > _needExp) {
        useNum = _needExp;
        VelquinUi::toast("これ以上、使っても効果はありません。", 1, 50);
    }
    refresh();
}

void ConfirmUseSkillSeedDisplay::onMinus() {
    // Stops at 0, so a count of zero can be reached, and onUse has to turn it away.
    useNum = std::max(0, useNum - 1);
    refresh();
}

void ConfirmUseSkillSeedDisplay::onUse() {
    // Either failed check shows a toast and returns before the signal. _hasNum is the stock read
    // when the display was built.
    if (_hasNum < useNum) return Toast::show("アイテムがたりません", 1.5);
    if (useNum == 0) return Toast::show("使用する個数を指定してください", 1.5);
    sigUse.dispatch();
}

void ConfirmUseSkillSeedDisplay::refresh() {
    tfNum->setText(std::to_string(useNum));
    // Each seed is worth 10, so 3 seeds read +30.
    tfSkillExp->setText(fmt::format("スキル経験値 +{}", useNum * 10));
    // The level window exists only if the creature has learned the skill. Otherwise there is
    // nothing to preview, and only the two texts change.
    if (skillLeveWin) skillLeveWin->refreshByResult($userData().testAddSkillExp(seedInfo->id, member, useNum));
}

}  // namespace game

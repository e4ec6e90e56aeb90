/*
 * Lets the player tick materials for a strengthen fusion under a strip that tells what the ticked
 * ones would do to the base. refreshHeader makes a dry run over the base and the ticked members
 * and hands the result to the strip, which spreads it over its texts and meters. The tiles are
 * marked by how their member relates to the base: createButton works out the knowledge flag, and
 * initializeButton turns that flag or a shared job into a caption.
 */
#include "game/scenes/fusion/strengthen/ChoiceStrengthenMaterialsMemberScene.h"

#include "game/model/job/Job.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"

namespace game {

ChoiceStrengthenMaterialsMemberHeader::ChoiceStrengthenMaterialsMemberHeader(const SortOrder* order,
                                                                             const Member& baseMember)
    : SortHeader(order) {
    HeaderBg_->darken();
    // Inserted at the index of the level label, so that the meters lie beneath it and do not cover
    // the text.
    _expMeterHelper = $(make<ExpMeterHelper>(10)).pos(8, 20).addToAt(this, getChildIndex(labelLevel));
    if (baseMember.level >= 100)
        for (TextField* text : {tfLevel, tfAfterLevel}) text->setX(text->x() + 7);
}

void ChoiceStrengthenMaterialsMemberHeader::refresh(const StrengthenResult& result) {
    tfCurLevel->setText(std::to_string(result.beforeLevel));
    tfAfterLevel->setText(std::to_string(result.level()));
    nextExp->setText(ExpMeterHelper::missingExpText(result));
    tfAddExp->setText(result.isMaxLevel() ? "MAX " : "＋" + DisplayStringUtil::bigNumber(result.addExp));
    tfMatomeBonus->setText(ExpMeterHelper::bonusText(result));
    _expMeterHelper->refresh(result);
}

ChoiceStrengthenMaterialsMemberScene::ChoiceStrengthenMaterialsMemberScene(MemberPtr base, MemberList candidates,
                                                                           MemberList chosen)
    : ChoiceMultiMembersScene(std::move(candidates), "素材キャラを選択", std::move(chosen)),
      _baseMember(std::move(base)) {}

void ChoiceStrengthenMaterialsMemberScene::addHeader() {
    const auto strip = addChild(make<ChoiceStrengthenMaterialsMemberHeader>(currentSortOrder, *_baseMember));
    strip->sigSort.add(this, [this](const SortOrder* order) { onSort(order); });
    // refreshHeader casts and uses this field, so it has to be set first.
    header = strip;
    refreshHeader();
}

void ChoiceStrengthenMaterialsMemberScene::refreshHeader() {
    as<ChoiceStrengthenMaterialsMemberHeader>(header)->refresh($userData().testStrengthen(_baseMember, choicedMembers));
}

Ref<ChoiceMemberButton> ChoiceStrengthenMaterialsMemberScene::createButton(const MemberPtr& member) {
    const auto tile = ChoiceMultiMembersScene::createButton(member);
    tile->isValidKnowledge = std::ranges::count(_baseMember->knowledge, member->job->id) > 0;
    return tile;
}

void ChoiceStrengthenMaterialsMemberScene::initializeButton(ChoiceMemberButton* button) {
    ChoiceMultiMembersScene::initializeButton(button);
    if (button->isPartyMember || button->isSupporter || button->isWorkingTreasureBox) return;
    // The shared job is tested first: a material that has the base's job and is also in its
    // knowledge shows only the 1.5 caption.
    if (button->member->job == _baseMember->job) {
        button->setAlertText("経験値×1.5", UiColors::SUPER_STRONG_TEXT_COLOR);
    } else if (button->isValidKnowledge) {
        button->setAlertText("心得あり", UiColors::KNOWLEDGE_COLOR);
    }
}

}  // namespace game

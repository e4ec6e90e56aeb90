/*
 * Shows what a member could be taken apart into and lets the player pay with crystals or with
 * gold. The initialize method asks the service for a test result per currency and turns each into
 * a Way, which carries the price, the yield and the service method that does the work. A push
 * hands that Way to commit, which makes the real call and either moves on to the show or reports
 * the refusal.
 */
#include "game/scenes/fusion/disassemble/DisassembleScene.h"

#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/scenes/fusion/PricedButton.h"
#include "game/scenes/fusion/disassemble/DisassemblingScene.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Labels.h"
#include "game/view/member/SimpleMemberWindow.h"
#include "game/view/ui/SceneReturnButton.h"
#include "game/view/ui/ScrollList.h"

namespace game {

void DisassembleScene::initialize() {
    const DisassembleResult byCrystal = $userData().testDisassembleByCrystal(_member);
    const DisassembleResult byGold = $userData().testDisassembleByGold(_member);

    const Rectangle area = GlobalHeader::areaBelow();
    const auto memberWin = $(make<SimpleMemberWindow>(_member)).centerX(320).y(area.y + 5).addTo(this);
    // The lower part is laid out upward from the bottom edge, and the candidate window takes
    // whatever height remains between the member window and the explanation, less 6 on either
    // side.
    const double explainY = area.bottom() - 146;
    addCandidateWindow(byGold.candidateItems, memberWin->bounds().bottom() + 6, explainY - 6);
    const std::string explanation =
        byGold.candidateItems.empty()
            ? "スキルを覚えていないので分解できません。"
            : fmt::format("候補アイテムのうち、どれか{}個をゲットできます。\nクリスタルなら{}個のアイテムをゲット！",
                          byGold.getNum, byCrystal.getNum);
    $quad(320, 32, UiColors::BAND).alpha(0.85).y(explainY).addTo(this);
    $label(explanation, 320, 32, 9).center().middle().y(explainY).addTo(this);

    // Only a shortage of the matching currency disables a button. Any other refusal leaves it
    // enabled, and the alert in commit reports it after the push.
    const bool lacksCrystals = byCrystal.status == DisassembleResultStatus::SHORT_OF_CRYSTAL;
    const bool lacksGold = byGold.status == DisassembleResultStatus::SHORT_OF_MONEY;
    addButton({&UserDataService::disassembleByCrystal, Atlas_component_new::icon_crystal0000(),
               byCrystal.consumeCrystal, byCrystal.getNum, lacksCrystals ? "クリスタルが足りません" : nullptr},
              {9, explainY + 39});
    addButton({&UserDataService::disassembleByGold, Atlas_component_new::icon_gold0000(), byGold.consumeMoney,
               byGold.getNum, lacksGold ? "お金が足りません" : nullptr},
              {165, explainY + 39});
    addReturnButton(this, SlideTransition::leftToRight(0.3));

    // Waits until the scene becomes active before opening the page. The flag is set as soon as the
    // page opens, without waiting for it to be closed, so later visits skip it.
    sigActive.addOnce(this, [] {
        if (Progress::isOn(FlagId::DONE_EXPLAIN_DISASSEMBLE)) return;
        showHintPage(HintContentSystem::explainDisassemble);
        UserData::current().gflags.set(FlagId::DONE_EXPLAIN_DISASSEMBLE);
    });
}

void DisassembleScene::addCandidateWindow(const ItemList& candidates, double top, double bottom) {
    const std::string title = fmt::format("候補アイテム（{}種）", candidates.size());
    const auto window = $(make<FramedWindow>(310, bottom - top, title, 11)).pos(5, top).addTo(this);
    const auto list = window->addChild(make<ScrollList>(Rectangle{14, 26, 310 - 28, bottom - top - 36}));
    for (int i = 0; i < std::ssize(candidates); ++i) {
        const int row = i / 2;
        // Fills two columns from left to right: index 3 is row 1, column 1, at x 138 and y 36. The
        // last item placed decides nextY, here 86, which leaves room below the final row.
        list->nextY = $(make<ItemTextField>(candidates[i])).pos(138 * (i % 2), 8 + 28 * row).addTo(list)->y() + 50;
    }
    const auto info = $(make<SpriteButton>()).pos(284, 7).addTo(window);
    $icon(Atlas_component_new::info_ball0000(), 16).addTo(info->upSprite());
    // Widens the touch area of the 16-unit icon by 20 on every side: 20 + 16 + 20 = 56.
    $area(56, 56).pos(-20, -20).addTo(info->upSprite());
    info->sigPush.add([] { showHintPage(HintContentSystem::explainDisassemble); });
}

// The handler captures the Way by value because the caller passes a temporary that is gone by the
// time of a push. Its shortage text may stay a bare pointer, since it points to a string literal.
void DisassembleScene::addButton(const Way& way, Point place) {
    const auto button = $(make<PricedButton>("分解する", way.currency))
                            .point(place)
                            .onPush(this, [this, way] { commit(way); })
                            .addTo(this);
    button->setPrice(way.price);
    // Two digits need more room, so from 10 books on the caption, the icon and the count all move
    // 6 to the left.
    const double shift = way.getNum >= 10 ? -6 : 0;
    $(button->tfLabel).x(20 + shift).width(68);
    $icon(Atlas_component_new::icon_item_book0000(), 12).pos(90 + shift, 9).addTo(button->upSprite());
    $label(fmt::format("×{}", way.getNum), 36, 16, 10).middle().pos(103 + shift, 7).addTo(button->upSprite());
    if (!way.shortage) return;
    button->setIsEnable(false);
    // Belongs to the scene and not to the button, so the button's own place has to be added to the
    // offset.
    $label(way.shortage, PricedButton::WIDTH, 16, 11)
        .color(FusionScene::WARNING_COLOR)
        .center()
        .pos(place.x, place.y + 51)
        .addTo(this);
}

void DisassembleScene::commit(const Way& way) {
    // Calls whichever service method the Way points to. This is the real operation, so its result,
    // and not the earlier test, decides what follows.
    const DisassembleResult result = ($userData().*way.commit)(_member);
    if (result.isSuccess()) {
        $o()->container()->replaceScene<DisassemblingScene>(nullptr, result);
    } else {
        VelquinUi::showAlert(*result.status);
    }
}

}  // namespace game

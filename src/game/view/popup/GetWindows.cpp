/*
 * Builds the popups for things got on one base, which lays out the title, the name and the OK
 * button and passes the button's push on as sigPushOk. The subclasses supply default titles, which
 * a given title replaces, and add their picture and perhaps a count line once the base stands.
 */
#include "game/view/popup/GetWindows.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/anim/ExAnimClip.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/ui/Ui.h"
#include "game/view/item/IconPlate.h"

namespace game {

GetWindow::GetWindow(double height, const std::string& title, const std::string& name, double nameY)
    : FramedWindow(WIDTH, height, title, 11) {
    tfName = $label(name, WIDTH - 2 * PADDING, 20, 13).center().middle().autoScale().pos(PADDING, nameY).addTo(this);
    addButtonRow({ShortOkButton_});
    ShortOkButton_->sigPush.add(this, [this] { sigPushOk.dispatch(); });
}

void GetWindow::addPicture(DisplayObject* picture) {
    $(picture).centerX(WIDTH).y(35).addTo(this);
}

// Hangs from the name's own box, so it follows nameY: at the default 84 it stands at 102.
Ref<TextField> GetWindow::addCountLine(const std::string& text) {
    return $label(text, tfName->width(), 20, 12)
        .color(UiColors::LIGHT_YELLOW)
        .center()
        .middle()
        .pos(tfName->x(), tfName->y() + 18)
        .addTo(this);
}

GetGoldWindow::GetGoldWindow(int amount, const Title& title)
    : GetWindow(160, title.value_or("ゴールド ゲット！"), fmt::format("{}G", amount)) {
    addPicture(make<IconPlate>(Atlas_component_new::icon_gold0000()));
}

GetCrystalWindow::GetCrystalWindow(int amount, const Title& title)
    : GetWindow(160, title.value_or("クリスタル ゲット！"), fmt::format("{}クリスタル", amount)) {
    addPicture(make<IconPlate>(Atlas_component_new::icon_crystal0000()));
}

GetItemWindow::GetItemWindow(const ItemPtr& item, const Title& title)
    : GetWindow(175, title.value_or("アイテム ゲット！"), item->name()) {
    tfNum = addCountLine(fmt::format("{}個", item->num));
    addPicture(make<IconPlate>(item));
}

GetMemberWindowView::GetMemberWindowView(const Member& member, const std::string& jobName, const Title& title)
    : GetWindow(175, title.value_or("ヒトガタ ゲット！"), fmt::format("{}  レベル{}", jobName, member.level)) {
    // Added here and not through the base's constructor, because the button is a member of this
    // class and does not exist until the base is built.
    addPicture(BlankIconBgButton_);
    $(CharaImageHelper::createCharacterImage(member.job->imageIndex))
        .scale(3)
        .pos(4, 4)
        .addTo(BlankIconBgButton_->upSprite());
}

GetMemberWindow::GetMemberWindow(const MemberPtr& member, const Title& title)
    : GetMemberWindowView(*member, member->jobName(), title) {
    const auto name =
        $label(member->displayName, 300, 28, 24).fontName(FontNames::GOTHIC).center().autoScale().addTo(this);
    // Halving makes the 300 wide text 150 wide, which from x 30 is centred in the window's 210.
    $(name).scale(0.5).pos(30, tfJobAndLevel->y() + 24);
    // Captures the pointer by value, as the reference parameter may be gone by the time of the
    // tap.
    BlankIconBgButton_->sigPush.add(this, [member] { VelquinUi::showDetailStatus(member, $o()->topLayer()); });
}

// The list must not be empty: at(0) is read before the base is constructed.
GetMultiMembersWindow::GetMultiMembersWindow(const MemberList& members, const Title& title)
    : GetMemberWindowView(*members.at(0), members.at(0)->job->displayName, title) {
    addCountLine(fmt::format("{}体", members.size()));
}

// The name stands at 148 to leave room for the clip; with a null clip that room stays empty.
GetTreasureBoxWindow::GetTreasureBoxWindow(const ItemInfoTreasureBox& box, ExAnimClip* clip, const Title& title)
    : GetWindow(225, title.value_or("宝箱ゲット！"), box.name, 148) {
    if (clip) $(clip).pos(49, 21).addTo(this)->stop();
}

}  // namespace game

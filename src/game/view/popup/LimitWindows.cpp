/*
 * Builds two kinds of window about the limits on members and items held: one offers ways out when
 * a limit is exceeded, the other previews raising it for crystals. A shared base lays out each
 * kind, and the member and item variants supply the texts and a height or the current limit.
 * Nothing here raises a limit or spends crystals.
 */
#include "game/view/popup/LimitWindows.h"

#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"

namespace game {

RaiseLimitButton::RaiseLimitButton(const std::string& label, TexturePtr icon, double width, double height)
    : TextButton(ButtonFace::YELLOW, label, width, height, 12) {
    addIcon(std::move(icon));
    tfLabel->setHAlign(HAlign::LEFT);
    tfLabel->setX(tfLabel->x() + 3);
}

AlertOverLimitWindowView::AlertOverLimitWindowView(double height, const Texts& texts)
    : FramedWindow(310, height, texts.header, 11),
      AddWakuButton_(make<RaiseLimitButton>(texts.raiseByCrystal, Atlas_component_new::icon_crystal0000(), 196, 30)),
      AddWakuByMovieButton_(
          make<RaiseLimitButton>("動画広告で上限を1個 増やす", Atlas_component_new::icon_movie0000(), 196, 30)),
      makeRoomButton(make<TextButton>(ButtonFace::GRAY, texts.makeRoom, Rectangle{1.325, 1.55, 110, 32.5}, 12)) {
    const auto addNote = [this](const char* text, double y) {
        return $label(text, 286, 15, 10)
            .color(UiColors::STRONG_TEXT_COLOR)
            .center()
            .middle()
            .pos(PADDING, y)
            .addTo(this);
    };
    // Left empty, since the constructor is given no numbers.
    tfaHasNum = $label("", 130, 18, 11).right().middle().pos(168, 6).addTo(this);
    tfMessage = $label(texts.message, 286, 54, 11).center().middle().autoScale().pos(PADDING, 26).addTo(this);
    // Each note starts where the button above it ends: 81 + 30 = 111, and 128 + 30 = 158. A change
    // in the buttons' height has to move the notes and the second row too.
    addButtonRow({AddWakuButton_}, 81);
    tfAlertCrystal = addNote("これ以上、クリスタルで上限は増やせません", 111);
    addButtonRow({AddWakuByMovieButton_}, 128);
    tfAlert = addNote("12時間後に有効になります", 158);
    addButtonRow({MiniButtonCancel2_, makeRoomButton});
    MiniButtonCancel2_->pushSound = SoundHolder::buttonCancel();
}

// The designated initialisers must keep the order in which Texts declares its fields.
AlertOverMemberLimitWindowView::AlertOverMemberLimitWindowView()
    : AlertOverLimitWindowView(
          225,
          {
              .header = "ヒトガタ所持数上限オーバー",
              .message = "所持できるヒトガタの上限をこえています。\nヒトガタを売却するか、上限を増やしてください。",
              .raiseByCrystal = "100 で上限を10個 増やす",
              .makeRoom = "売却する",
          }) {}

AlertOverItemLimitWindowView::AlertOverItemLimitWindowView()
    : AlertOverLimitWindowView(
          230, {
                   .header = "アイテム所持数上限オーバー",
                   .message = "所持できるアイテムの上限をこえています。\nアイテムを捨てるか、上限を増やしてください。",
                   .raiseByCrystal = "100 で上限を20個 増やす",
                   .makeRoom = "捨てる",
               }) {}

// Leaves the limit and crystal figures empty; a subclass has to call `fill` once this base stands.
AddLimitWindowView::AddLimitWindowView(const std::string& header, const std::string& question)
    : FramedWindow(290, 150, header, 11),
      AddButton_(make<RaiseLimitButton>("100で増やす", Atlas_component_new::icon_crystal0000(), 106, 27)) {
    addMessage(question, 33, 12, HAlign::CENTER);
    $label("所持上限数", 100, 18, 11).color(UiColors::LIGHT_YELLOW).right().middle().pos(36, 56).addTo(this);
    tfLimitNum = $label("", 130, 18, 12).middle().pos(148, 56).addTo(this);
    icon_crystal = $icon(Atlas_component_new::icon_crystal0000(), 16).pos(119, 77).addTo(this);
    tfCrystalNum = $label("", 130, 18, 12).middle().autoScale().pos(148, 76).addTo(this);
    addButtonRow({MiniButtonCancel_, AddButton_}, 102);
    // Takes its x from the button, so it comes after the row, and its y from the button's lower
    // edge: 102 + 27 = 129.
    tfAlert =
        $label("不足しています", 106, 15, 10).color(0xFF0000).center().middle().pos(AddButton_->x(), 129).addTo(this);
}

// With limit 50, step 10, cost 100 and 30 crystals, it shows 50 to 60 and 30 to -70 in red, with
// the alert and a disabled button. Exactly 100 crystals are enough.
void AddLimitWindowView::fill(int limit, int step, int cost) {
    const int crystals = UserData::current().crystal();
    const bool isShort = crystals < cost;
    tfLimitNum->setText(fmt::format("{} → {}", limit, limit + step));
    tfCrystalNum->setText(fmt::format("{} → {}", crystals, crystals - cost));
    if (isShort) tfCrystalNum->setColor(0xFF0000);
    // A cost of 0 hides the crystal figures and their icon. Even with no crystals 0 < 0 is false,
    // so the button stays enabled.
    tfCrystalNum->setVisible(cost > 0);
    icon_crystal->setVisible(cost > 0);
    tfAlert->setVisible(isShort);
    AddButton_->setIsEnable(!isShort);
}

AddMemberLimitWindow::AddMemberLimitWindow(int step, int cost)
    : AddLimitWindowView("ヒトガタ上限追加", "ヒトガタの所持上限数を増やしますか？") {
    // The limit is read once, so an open window does not follow later changes.
    fill(UserData::current().memberLimit, step, cost);
}

AddItemLimitWindow::AddItemLimitWindow(int step, int cost)
    : AddLimitWindowView("アイテム上限追加", "アイテムの所持上限数を増やしますか？") {
    fill(UserData::current().itemLimit, step, cost);
}

}  // namespace game

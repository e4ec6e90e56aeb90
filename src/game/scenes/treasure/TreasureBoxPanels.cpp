/*
 * Builds the two panels that a box's scene can show: the ways to open a closed box, and the state
 * of one being unlocked. Neither panel acts on a push; their buttons are public and the owner
 * attaches the handlers. `OpenTreasureButtons` settles prices and refusals once, as it is built,
 * whereas `nowLockingView` starts with empty texts and must be given a box through `refresh`.
 */
#include "game/scenes/treasure/TreasureBoxPanels.h"

#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "game/ui/Ui.h"
#include "orvel/time/DateSource.h"

namespace game {
namespace {

constexpr double BOX_PANEL_WIDTH = 280;

// The field grows with its text, so its width can be used to line up what stands beside it.
Ref<TextField> lineOfItsOwnWidth(LabelText text) {
    return $label(std::move(text), 0, 13, 10).middle().autoSize(TextFieldAutoSize::HORIZONTAL).toTextField();
}

/// A button with its label above a centred line of details.
Ref<TextButton> createWayButton(ButtonFace face, const char* label, double width,
                                const std::vector<DisplayObject*>& details) {
    const auto button = make<TextButton>(face, label, width, 44, 12);
    // Moves the label up to make room for the details below it. They go into the button's
    // `upSprite`, so they belong to its face.
    button->tfLabel->setY(button->tfLabel->y() - 8);
    for (DisplayObject* detail : details) button->upSprite()->addChild(detail);
    layOutRow(details, width, 24, 3);
    return button;
}

// Expects a positive wait and rounds down: 90 seconds read as 1 minute, and 45 seconds, being 0
// whole minutes, are given in seconds.
std::string waitForVideoText(Millis wait) {
    const int minutes = wait / MILLIS_PER_MINUTE;
    if (minutes > 0) return "あと" + DisplayStringUtil::time(minutes) + "で有効になります";
    return fmt::format("あと{}秒で有効になります", wait / MILLIS_PER_SECOND);
}

}  // namespace

OpenTreasureButtons::OpenTreasureButtons(const TreasureBoxItemPtr& item) {
    const ItemInfoTreasureBox& box = *item->info();
    const Ref<Image> clock = $icon(Atlas_component_new::icon_time0000(), 12).get();
    const Ref<TextField> time = lineOfItsOwnWidth(DisplayStringUtil::time(box.openMin));
    const Ref<Image> thief = TreasureBoxHelper::createThiefIcon();
    const Ref<TextField> count = lineOfItsOwnWidth(box.needHitogataNum);
    OpenByHitogataButton_ =
        $(createWayButton(ButtonFace::YELLOW, "宝箱を開ける", 180, {clock, time, thief, count})).x(50).addTo(this);
    // The thief stands 9 after the time and 2 below its top, its count beside it; the line is centred.
    thief->setPosition(time->x() + time->width() + 9, time->y() + 2);
    // 12 is the width of the thief icon, so the number starts right at its edge.
    count->setX(thief->x() + 12);
    // Moves the whole line so that equal space is left on both sides. A line from 30 to 130 is 100
    // wide and should start at 40, so the shift is 10. It has to be worked out after the thief and
    // the count have their final places.
    const double shift = (180 - (count->x() + count->width() - clock->x())) / 2 - clock->x();
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{clock, time, thief, count})
        part->setX(part->x() + shift);
    // The check yields a message, and an empty one means that this way is open. It is asked here
    // only, so a later change in what the player owns does not reach the button.
    openByCrystalButton_ = addInstantWay(10, Atlas_component_new::icon_crystal0000(), box.needCrystal,
                                         $treasureBox().checkOpenByCrystal(item).errorMessage);
    openByKeyButton_ = addInstantWay(146, Atlas_component_new::icon_item_key0000(), box.needKeyNum,
                                     $treasureBox().checkOpenByKey(item).errorMessage);
}

Ref<TextButton> OpenTreasureButtons::addInstantWay(double x, TexturePtr currency, int price,
                                                   const std::string& refusal) {
    constexpr double WIDTH = 124;
    const auto button = createWayButton(ButtonFace::GRAY, "すぐに開ける", WIDTH,
                                        {$icon(std::move(currency), 13).get(), lineOfItsOwnWidth(price)});
    // One string decides both: empty, it enables the button and leaves the line below blank;
    // otherwise it disables the button and is shown as the reason.
    $(button).pos(x, 54).addTo(this)->setIsEnable(refusal.empty());
    $label(refusal, WIDTH, 14, 9).color(UiColors::KNOWLEDGE_COLOR).center().middle().autoScale().pos(x, 99).addTo(this);
    return button;
}

nowLockingView::nowLockingView() {
    $label("宝箱をあけています", BOX_PANEL_WIDTH, 18, 12).color(UiColors::CAPTION).center().y(6).addTo(this);
    _tfTime = $label("", BOX_PANEL_WIDTH, 26, 18).center().middle().y(24).addTo(this);
    cancelLockingButton_ = $(make<cancelLockingButton>()).pos(12, 60).addTo(this);
    ShortenByAdMovieButton_ =
        $(make<TextButton>(ButtonFace::YELLOW, "30分短くする", 144, 35, 12)).pos(124, 60).addTo(this);
    ShortenByAdMovieButton_->addIcon(Atlas_component_new::icon_movie0000(), 22);
    _tfAlert = $label("", 144, 14, 9).center().middle().autoScale().pos(124, 97).addTo(this);
}

void nowLockingView::refresh(const TreasureBox& box) {
    const UserData& record = UserData::current();
    // Zero or less once the next ad may be watched, and then the note is blank. The button follows
    // the record's own test rather than this difference.
    const Millis wait = record.nextTreasureBoxAdDate() - DateSource::currentDate();
    _tfTime->setText(TreasureBoxHelper::restTimeText(box));
    ShortenByAdMovieButton_->setIsEnable(record.isAvailableTreasureBoxAd());
    _tfAlert->setText(wait > 0 ? waitForVideoText(wait) : "");
}

}  // namespace game

/*
 * Shows the tactics as buttons and turns the player's answer into a future. The buttons and the
 * return button only dispatch signals; choice connects both to one closing step, which removes the
 * display and completes the future.
 */
#include "game/view/party/ChoiceTacticsDisplay.h"

#include "game/model/party/Tactics.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {

ChoiceTacticsDisplay::ChoiceTacticsDisplay(const Tactics* current) {
    constexpr std::array LABELS{"全力で戦え!!", "コスパを気にしろ", "安全第一", "魔法を節約", "回復禁止", "魔法禁止"};
    $quad(320, 568, 0x000000).alpha(0.8).y(-44).addTo(this);
    if (current) {
        $window(180, 52).pos(70, 62).addTo(this);
        $cell("現在の作戦", 80, 69, 160, 11).color(0xFFFF99).center().addTo(this);
        $cell(current->displayText, 80, 88, 160, 12).center().addTo(this);
    }
    // The message and the six buttons stand on a window, or the panel under the backdrop would read through them.
    $window(312, 190).pos(4, 130).addTo(this);
    $label("作戦を選んでください", 320, 20, 13).center().y(138).addTo(this);

    // The position in LABELS is also the id that is looked up, so the labels must keep the order
    // of the ids. They fill two columns: id 3 goes to row 1, at x 165 and y 222.
    for (int id = 0; id < std::ssize(LABELS); ++id) {
        const int row = id / 2;
        buttons.push_back($(make<TextButton>(ButtonFace::GRAY, LABELS[id], 141, 35))
                              .pos(14 + 151 * (id % 2), 172 + 50 * row)
                              .onPush(this, [this, id] { sigChoiceTactics.dispatch(Tactics::getById(id)); })
                              .addTo(this));
    }
    btnReturn = $(make<ReturnButtonFix>())
                    .pos(11, ScreenResolutionUtil::bottomY() - 60)
                    .onPush(this, [this] { sigClose.dispatch(); })
                    .addTo(this);
}

Future<const Tactics*> ChoiceTacticsDisplay::choice(const Tactics* current, DisplayObjectContainer* container) {
    ChoiceTacticsDisplay* chooser =
        (container ? container : $o()->topLayer())->addChild(make<ChoiceTacticsDisplay>(current));
    const Completer<const Tactics*> completer;
    // Removed first, so the chooser is already gone when the waiting code goes on. Both answers
    // come through here.
    const auto finish = [chooser, completer](const Tactics* chosen) {
        chooser->removeFromParent();
        completer.complete(chosen);
    };
    chooser->sigChoiceTactics.add(chooser, finish);
    chooser->sigClose.add(chooser, [finish] { finish(nullptr); });
    return completer.future();
}

}  // namespace game

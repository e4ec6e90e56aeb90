/*
 * Darkens the screen, stacks one balloon button per answer beside a bust and waits for the first
 * push. The coroutine then stops further touches, flashes the chosen balloon and returns the index
 * that the balloon has carried as its data since it was made.
 */
#include "game/ui/message/select/UiFukidashiSelect.h"

#include "game/ui/Settling.h"
#include "game/ui/Ui.h"
#include "game/ui/message/face/BigChara.h"
#include "game/ui/widget/Blinking.h"
#include "game/ui/widget/Fukidashi.h"

namespace game {

Future<int> UiFukidashiSelect::select(std::vector<std::string> texts, int imageIndex) {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    const double top = (area.height - 98) / 2 + area.y;
    $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0.6).addTo(this);
    $(make<BigChara>()).y(top).addTo(this)->replaceChara(imageIndex, {.noMove = true});

    // Rows lie 36 apart. Two answers start 18 lower, which centres them in the space of three:
    // offsets 18 and 54 instead of 0, 36 and 72.
    const double firstY = top - 6 + (texts.size() == 2 ? 18 : 0);
    const auto balloons = addChild(make<Sprite>());
    std::vector<Future<SpriteButton*>> pushes;
    for (int index = 0; index < std::ssize(texts); ++index) {
        const auto balloon =
            $(make<FukidashiButton>(200, 30, texts[index])).pos(104, firstY + 36 * index).data(index).addTo(balloons);
        pushes.push_back(Futures::next(balloon->sigPush));
    }
    // They come at the tap that ends the line before, under a finger that may tap once more.
    settleForTaps(*balloons);
    $(make<BlinkAlphaText>("ー 選択してください ー", 140, 30, FontNames::STANDARD, 12, 0xFFFFFF, 0.8, 0.3, 1.2))
        .pos(111, top + 100)
        .addTo(this);

    const auto* chosen = as<FukidashiButton>(co_await Futures::first(pushes));
    setTouchable(false);
    co_await chosen->body->flash(15);
    // any_cast needs the exact stored type, so the loop's index must stay an int.
    co_return std::any_cast<int>(chosen->data);
}

}  // namespace game

/*
 * Shows one text in a scrollable field over a dark gradient, with a black band at the foot that
 * holds the return button. The backdrop and button are built at once, and the text follows from a
 * delayed call. Scenes::scrollText() moves the caller's data into the scene, which keeps it for
 * that call.
 */
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/Scenes.h"
#include "game/ui/Ui.h"
#include "platform/controls/ScrollText.h"

namespace game {

/// One long text, such as the battle log.
class ScrollTextScene : public RpgVelquinBaseScene {
public:
    explicit ScrollTextScene(ScrollTextData data) : _data(std::move(data)) {}

    bool globalTabVisible() const override { return false; }

    void initialize() override {
        const Rectangle screen = ScreenResolutionUtil::allArea();
        const int bottom = ScreenResolutionUtil::bottomY();
        $gradation(screen.width, screen.height, 0x333333, 0x111111).y(screen.y).addTo(this);
        $quad(screen.width, BAND_HEIGHT, 0x000000).y(bottom - BAND_HEIGHT).addTo(this);
        $(make<ReturnButtonFix>()).pos(10, bottom - 37).onPush([] { $o()->container()->popScene(); }).addTo(this);
        $o()->juggler()->delayCall(this, 0.05, [this] { addText(); });
    }

private:
    static constexpr int BAND_HEIGHT = 40;

    void addText() {
        constexpr int MARGIN = 5;
        const Rectangle area = ScreenResolutionUtil::drawableArea();
        // The field stops above the band: a drawable height of 480 leaves it 480 - 40 - 5 = 435.
        const auto scrollText =
            $(make<ScrollText>()).rect(8, area.y + MARGIN, 310, area.height - BAND_HEIGHT - MARGIN).addTo(this);
        TextField& field = scrollText->textField();
        field.setFontName(FontNames::GOTHIC);
        field.setFontSize(12);
        field.setLeading(8);
        field.setText(_data.text);
        // The end of the scroll range depends on the text and its font, so this comes after both
        // are set.
        if (_data.first_view_is_bottom) scrollText->setVerticalScrollPosition(scrollText->maxVerticalScrollPosition());
    }

    ScrollTextData _data;
};

Scenes::Provider Scenes::scrollText(ScrollTextData data) {
    return SceneProvider::fromClass<ScrollTextScene>(std::move(data));
}

}  // namespace game

#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace orvel {
class OAssetManager;
}

namespace game {

struct BustOptions {
    static constexpr int NO_HEAD = -1;

    /// Shows a living figure pale blue and see-through.
    bool isGhost = false;
    /// The body that a ghost possesses, which shows below it.
    int headImageIndex = NO_HEAD;
    /// A ghost picture does not drift.
    bool noMove = false;
    int sourceOffsetX = 0;
    int displayOffsetY = 0;
    /// In pixels of the sheet: 4 shows the crown of the body's head, 24 all of it.
    int headImageHeight = 4;
};

/// The bust of a talker: a figure of the creature sheet, ten times as large, in a box of 120 by 120.
class BigChara : public Sprite {
public:
    static constexpr int LIVING_HERO_IMAGE = 1;
    static constexpr int GHOST_HERO_IMAGE = 106;

    static bool isGhoostImage(int imageIndex);

    void replaceChara(int imageIndex, BustOptions options = {});
    void removeChara();
    /// Hands the bust over, with its tweens stopped; null when there is none. The body below it stays.
    Ref<Image> getAndRemoveImage();
    void dispose() override;

    /// -1 for none.
    int curImageIndex() const { return _curImageIndex; }

protected:
    void setUp() override;

private:
    void showFigure(int imageIndex, BustOptions options);
    void animateFigure(int imageIndex, const BustOptions& options);
    Future<> showMaou();
    Future<> popIn();

    Ref<Image> _image;
    Ref<Image> _headImage;
    Ref<Image> _maouImage;
    Ref<OAssetManager> _maouAsset;
    int _curImageIndex = -1;
};

}  // namespace game

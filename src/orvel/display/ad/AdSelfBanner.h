#pragma once

#include "orvel/display/ad/AdBanner.h"
#include "platform/display/DisplayObject.h"

namespace orvel {

/// The house banner, which cannot fail: a picture above every layer that opens the platform's game list.
class AdSelfBanner : public AdBanner {
public:
    void show() override;
    void hide() override;
    bool refresh() override { return true; }
    void dispose() override;

private:
    Ref<DisplayObject> _picture;
};

}  // namespace orvel

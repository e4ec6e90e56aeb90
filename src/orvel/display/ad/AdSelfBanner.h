#pragma once

#include "orvel/display/ad/AdBanner.h"

namespace orvel {

class CustomButton;

/// The house banner, which cannot fail: a picture above every layer that opens the platform's game list.
class AdSelfBanner : public AdBanner {
public:
    void show() override;
    void hide() override;
    bool refresh() override { return true; }
    void dispose() override;

private:
    Ref<CustomButton> _picture;
};

}  // namespace orvel

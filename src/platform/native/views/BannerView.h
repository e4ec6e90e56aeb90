#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace platform {

/// A notice that slides in from the top, stays a moment and removes itself.
class BannerView : public Sprite {
public:
    static constexpr double SECONDS = 3;

    explicit BannerView(const std::string& text);

protected:
    void passTime(double seconds) override;

private:
    double _age = 0;
};

}  // namespace platform

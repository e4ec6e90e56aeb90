#pragma once

#include "kestrun/native/AbstractXStageText.h"

namespace kestrun {

/// An input box: white, in a black frame.
class XStageText : public AbstractXStageText {
public:
    static constexpr int BOADER_SIZE = 2;

    XStageText(std::string text, int fontSize, int width, int height);

protected:
    double paddingWidth() const override { return 6; }
    double paddingHeight() const override { return 6; }
};

}  // namespace kestrun

#pragma once

#include <string>
#include <variant>

#include "game/model/Prelude.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace game {

// The steps that HintBuilder records and HintContentLayouter executes. An offset in x also moves whatever follows on
// the line; an offset in y moves only the object, and does not make the line taller.

struct CaptionCommand {
    std::string text;
    std::uint32_t color;
};

struct TextCommand {
    std::string text;
    std::uint32_t color;
    int size;
    /// It wraps at that width; with 0 it is as wide as its text.
    int width;
    int offsetX;
    int offsetY;
};

struct ImageCommand {
    Ref<Image> image;
};

struct ImagePathCommand {
    std::string path;
    std::string name;
    /// With 0 the picture is as wide as a paragraph.
    double scale;
    bool textureSmoothing;
    int offsetX;
    int offsetY;
};

struct AlignCommand {
    HAlign align;
};

struct BreakLineCommand {};

struct SpaceXCommand {
    int value;
};

struct SpaceYCommand {
    int value;
};

struct SetGapHCommand {
    int value;
};

struct SetGapVCommand {
    int value;
};

using LayoutCommand = std::variant<CaptionCommand, TextCommand, ImageCommand, ImagePathCommand, AlignCommand,
                                   BreakLineCommand, SpaceXCommand, SpaceYCommand, SetGapHCommand, SetGapVCommand>;

}  // namespace game

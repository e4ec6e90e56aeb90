#pragma once

#include "game/display/packer/PackedSheet.h"
#include "platform/text/TextField.h"

namespace game {

/// Packs pictures of text fields, with their filters, into one atlas. A unit of a field is a pixel of the sheet.
class NativeTextFieldTexturePacker : public PackedSheet {
public:
    static NativeTextFieldTexturePacker build(int width, int height, int border, int scale) {
        return {width, height, border, scale};
    }

    /// False, with nothing changed, when the field finds no place.
    bool add(std::string name, const TextField* field);

private:
    using PackedSheet::PackedSheet;
};

}  // namespace game

#pragma once

#include "game/view/ui/Pieces.h"

namespace game {

/// Lends the text fields of the numbers that rise from battlers.
class NumberTextPool {
public:
    static constexpr int TEXT_WIDTH = 140;

    explicit NumberTextPool(std::string fontName) : _fontName(std::move(fontName)) {}

    Ref<TextField> getText() {
        if (_free.empty()) return $label("", TEXT_WIDTH, 60, 24).fontName(_fontName).center().toTextField();
        const Ref<TextField> field = _free.back();
        _free.pop_back();
        return field;
    }

    void add(TextField* field) { _free.emplace_back(field); }

private:
    std::string _fontName;
    std::vector<Ref<TextField>> _free;
};

}  // namespace game

#pragma once

namespace game {

/// The catalogue of hint pages.
class HintHolder {
public:
    HintHolder() = delete;

    /// For developers: builds every page, and lists the characters that the standard font lacks.
    static void checkAllHintText();
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry/Rectangle.h"

namespace platform {

class DisplayObject;

/// A text on the screen, and what a finger on it would meet.
struct ScreenText {
    enum class Reach {
        COVERED,  ///< the touch goes to something over it, not to the text or the control that holds it
        INERT,    ///< nothing listens there
        TAPPABLE,
    };

    /// From the lowest up, each with the finger on its middle. Reports their defects, as drawing them would.
    static std::vector<ScreenText> all();
    /// Of those that hold `part`, it prefers in turn: uncovered, equal to `part`, tappable, topmost.
    static std::optional<ScreenText> find(std::string_view part);
    /// The same with the finger at that x on the text's line, as on a switch beside its label. It is covered when the
    /// text is, or when the touch there goes to anything outside the smallest thing around the text that reaches so
    /// far, such as its row or its window.
    static std::optional<ScreenText> findBeside(std::string_view part, double x);

    /// What takes a touch at that point of the stage in place of `target`, being drawn over it, as `cover` says it;
    /// empty when the touch goes to the target or to something under it.
    static std::string coverOf(const DisplayObject& target, Point point);

    /// Why the text that holds `part` does not stand on a box of its own, or nothing when it does. At the middle of its
    /// lines and a little beyond each end, what is drawn last before it (by the bounds of pictures and quads, leaving
    /// out texts and what shows nothing) has to be opaque and smaller than half the screen, and share with the text a
    /// parent below the stage's layers, as a window and its heading do; a dimmed screen, or a window of another screen
    /// that reads through, does not.
    static std::optional<std::string> whyUnboxed(std::string_view part);

    std::string text;
    Rectangle rect;
    /// Where the finger goes.
    Point point;
    Reach reach = Reach::INERT;
    /// Whether the touch there reaches anything that listens, as it bubbles up from what it comes down on to the
    /// stage: false for a label that nothing under the finger takes a touch for.
    bool heard = false;
    /// When covered, what takes the touch in its place: its class, its name if it has one, and its text nearest to the
    /// finger, if any.
    std::string cover;
};

}  // namespace platform

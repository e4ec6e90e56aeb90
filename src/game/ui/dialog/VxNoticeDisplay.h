#pragma once

#include "game/view/ui/FramedWindow.h"
#include "orvel/async/Future.h"

namespace game {

/// A banner that slides in at the top of the screen, stays a while and slides out.
class VxNoticeBanner : public FramedWindow {
public:
    static constexpr int WIDTH = 300;

    Ref<TextField> tfExplain;

protected:
    VxNoticeBanner(double height, const std::string& message, double messageY);

    Ref<TextField> addLine(const std::string& text, double y, double fontSize);
    /// At the start of that line, which makes way. `top` is where an icon of 12 units goes.
    void addIcon(Image* icon, int size, TextField* line, double top);
    Future<> play(double staySeconds);
};

class VxNoticeDisplay : public VxNoticeBanner {
public:
    static Future<> show(const std::string& title, const std::string& message, Image* icon = nullptr,
                         int iconSize = 12);

    VxNoticeDisplay(const std::string& title, const std::string& message);

    Ref<TextField> tfTitle;
};

class VxSimpleNoticeDisplay : public VxNoticeBanner {
public:
    static Future<> show(const std::string& message, Image* icon = nullptr, int iconSize = 12);

    explicit VxSimpleNoticeDisplay(const std::string& message) : VxNoticeBanner(32.5, message, 7) {}
};

}  // namespace game

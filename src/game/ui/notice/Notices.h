#pragma once

#include <string>

#include "game/model/record/RankupResult.h"
#include "game/ui/notice/NoticeManager.h"
#include "platform/display/Image.h"

namespace game {

/// Lets the header's gauge run, and then says what the experience was for. The queue does not wait for that, unless the
/// rank rose: its window would come over them.
class AddExpNotice : public Notice {
public:
    /// The reason may be empty. With `needHide` the rank stayed, and the header may leave again afterwards.
    AddExpNotice(int value, std::string reason, bool needHide)
        : _value(value), _reason(std::move(reason)), _needHide(needHide) {}

    int priority() const override { return 10000; }
    Future<> start() override;

    /// Settles once the latest gain with a reason has filled its gauge and its line has gone, for a window that should
    /// not come over them; at once when none is on the screen. A bare gain's gauge is not waited for.
    static Future<> settled();

private:
    Future<> animate();

    int _value;
    std::string _reason;
    bool _needHide;
};

/// A clip, and then a window with what the new rank brings. It ends with the window's OK.
class RankUpNotice : public Notice {
public:
    explicit RankUpNotice(const RankupResult& result) : _result(result) {}

    int priority() const override { return 9000; }
    Future<> start() override;

    /// A line for each change.
    std::string bonusText() const;

private:
    RankupResult _result;
};

/// A banner that slides in and out.
class VxUiNotice : public Notice {
public:
    explicit VxUiNotice(std::string message, std::string title = {}, Ref<Image> icon = nullptr, int iconSize = 12)
        : _message(std::move(message)), _title(std::move(title)), _icon(std::move(icon)), _iconSize(iconSize) {}

    int priority() const override { return _priority; }
    void setPriority(int priority) { _priority = priority; }
    Future<> start() override;

private:
    std::string _message;
    std::string _title;
    Ref<Image> _icon;
    int _iconSize;
    int _priority = 10000;
};

}  // namespace game

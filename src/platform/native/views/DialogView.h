#pragma once

#include "platform/display/Sprite.h"
#include "platform/native/NativeDialogs.h"

namespace platform {

/// A system dialog: a card in the middle of a dimmed screen, which takes every touch.
class DialogView : public Sprite {
public:
    explicit DialogView(const NativeDialog& dialog);

    /// With the button's index.
    Signal<int> sigAnswer;

protected:
    void passTime(double seconds) override;

private:
    // Each adds its part at `y` of the card and gives the part's bottom edge.
    double addTitle(const std::string& title, double y);
    double addMessage(const std::string& message, double y);
    double addButtons(const std::vector<std::string>& labels, double y);
    void addButton(const std::string& label, int index, const Rectangle& area);

    Ref<Sprite> _card = make<Sprite>();
};

}  // namespace platform

#pragma once

#include "game/ui/message/UiComponent.h"

namespace game {

/// The plate with the talker's name. It is hidden at first, and only `setName` shows it.
class UiTalkerName : public UiComponent {
public:
    UiTalkerName();

    void setName(const std::string& name);
    /// In the device font, for a name that the player has typed.
    void setNativeText(const std::string& name);
    /// Counts the filled slots of the party.
    void setMemberName(int position);
    void setHeroName();

    int uiWidth() const override { return 115; }
    int uiHeight() const override { return 30; }

    Signal<const std::string&> sigChangeName;

private:
    /// Without an image, the name is written in the device font.
    void setNameImage(Image* image, const std::string& name);
    void setContent(DisplayObject* content, const std::string& name);

    Ref<DisplayObject> _content;
};

}  // namespace game

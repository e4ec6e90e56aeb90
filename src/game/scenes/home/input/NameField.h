#pragma once

#include "game/display/Kit.h"
#include "kestrun/native/XStageText.h"

namespace game {

/// The one-line box for a name, which asks for one while it is empty.
class NameField : public XStageText {
public:
    static constexpr int HEIGHT = 35;

    explicit NameField(int width);

    /// As if the player had typed it.
    void fillIn(const std::string& name);

    Ref<Image> please_input;

private:
    void refreshPrompt();
};

}  // namespace game

#include "game/scenes/home/input/NameField.h"

#include "game/assets/Atlases.h"
#include "game/scenes/home/input/NameCheck.h"

namespace game {

NameField::NameField(int width) : XStageText("", 14, width, HEIGHT) {
    setMultiline(false);
    please_input = $t(Atlas_ruzavu_room::text_please_input0000()).adjustPos(0, 0, width, HEIGHT).addTo(this);
    sigKeybordActivating.add(this, [this] { please_input->setVisible(false); });
    sigKeybordDeactive.add(this, &NameField::refreshPrompt);
    sigChangeText.add(this, &NameField::refreshPrompt);
    sigChangeShown.add(this, &NameField::refreshPrompt);
    sigRefuseText.add(this, [] { NameCheck::tell(NameCheck::UNUSABLE_CHARACTER); });
}

void NameField::fillIn(const std::string& name) {
    setText(name);
    refreshPrompt();
}

void NameField::refreshPrompt() {
    // A word being composed is already in the box, as a phone's own field holds it.
    please_input->setVisible(text().empty() && !composing());
}

}  // namespace game

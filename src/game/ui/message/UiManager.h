#pragma once

#include <string>
#include <vector>
#include "game/model/Prelude.h"
#include "game/ui/message/face/FaceId.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"

namespace game {

class UiComponent;
class UiMessageSet;

/// How a scene talks: the message window with its faces, busts and choices, in a container that the scene places.
/// What needs the window makes it, and pushes it onto the stack of components unless it is there.
class UiManager : public Object {
public:
    explicit UiManager(Sprite* uiContainer) : _uiContainer(uiContainer) {}

    /// A first line "[key]" names the talker, and "$hero" is the hero's name. Throws while another message runs.
    /// With `autoHide` the window is popped afterwards, and comes back without talker and face.
    Future<> showMessage(const std::string& text, bool autoHide = true, bool waitTouch = true,
                         bool notAutoRemoveNameImage = false);
    /// One line of a companion: `showFace`, then `showMessage`.
    Future<> showMessageWithFace(int faceId, const std::string& text);
    void removeNameImage();

    void showFace(int faceId);
    void hideFace();
    void showBigChara(int imageIndex, bool isGhost = false, int headImageIndex = -1);
    void hideBigChara();

    /// Completes with the index of the answer. The caller then hides the choice, and pops the window.
    Future<int> select(const std::vector<std::string>& texts);
    void hideSelect();
    /// A choice in balloons beside a bust. With `showAnswerMessage` the hero then says the answer.
    Future<int> fukidashiSelect(std::vector<std::string> texts, int imageIndex, bool showAnswerMessage = true);

    /// Null until something has needed the window.
    UiMessageSet* uiMessageSet() const;

    /// The component that it covers is hidden unless `keepVisible`, and `pop` does not show that again.
    void push(UiComponent* component, bool keepVisible = false);
    /// Gives the component that is current afterwards, or null.
    UiComponent* pop();
    bool contains(const UiComponent* component) const;
    // Null when there is none.
    UiComponent* currentComponent() const;
    UiComponent* prevComponent() const;

private:
    UiMessageSet& window();

    Ref<Sprite> _uiContainer;
    /// The current one is last.
    std::vector<Ref<UiComponent>> _components;
    Ref<UiMessageSet> _uiMessageSet;
};

}  // namespace game

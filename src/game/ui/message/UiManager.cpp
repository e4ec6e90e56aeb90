/*
 * Gives scripts one entry point to the message window and keeps a stack of components in the UI
 * container. Calls that show something go through window(), which makes the window on first use
 * and pushes it if it is not on the stack. Calls that hide something use the window only if it
 * exists, so hiding never brings one up.
 */
#include "game/ui/message/UiManager.h"

#include "game/ui/message/UiMessageSet.h"
#include "game/ui/message/select/UiFukidashiSelect.h"

namespace game {

UiMessageSet* UiManager::uiMessageSet() const {
    return _uiMessageSet;
}

UiMessageSet& UiManager::window() {
    // pop() leaves this reference in place, so a window that was taken off is pushed again rather
    // than rebuilt.
    if (!_uiMessageSet) _uiMessageSet = make<UiMessageSet>();
    if (!contains(_uiMessageSet)) push(_uiMessageSet);
    return *_uiMessageSet;
}

Future<> UiManager::showMessage(const std::string& text, bool autoHide, bool waitTouch, bool notAutoRemoveNameImage) {
    // With autoHide, the component on top when the message completes is the one removed.
    return window().uiMessage->showMessage(text, waitTouch, notAutoRemoveNameImage).chain(this, [this, autoHide] {
        if (autoHide) pop();
    });
}

Future<> UiManager::showMessageWithFace(int faceId, const std::string& text) {
    showFace(faceId);
    return showMessage(text);
}

void UiManager::removeNameImage() {
    window().uiMessage->removeNameImages();
}

void UiManager::showFace(int faceId) {
    window().face->show(faceId);
}

void UiManager::hideFace() {
    if (_uiMessageSet) _uiMessageSet->face->setVisible(false);
}

void UiManager::showBigChara(int imageIndex, bool isGhost, int headImageIndex) {
    window().bigChara->replaceChara(imageIndex, {.isGhost = isGhost, .headImageIndex = headImageIndex});
}

void UiManager::hideBigChara() {
    if (_uiMessageSet) _uiMessageSet->bigChara->removeChara();
}

Future<int> UiManager::select(const std::vector<std::string>& texts) {
    return window().uiSelect->select(texts);
}

void UiManager::hideSelect() {
    if (_uiMessageSet) _uiMessageSet->uiSelect->setVisible(false);
}

Future<int> UiManager::fukidashiSelect(std::vector<std::string> texts, int imageIndex, bool showAnswerMessage) {
    // The choice goes straight into the container and not onto the stack, so pop() does not see it
    // and it has to be removed below.
    const auto choice = _uiContainer->addChild(make<UiFukidashiSelect>());
    const int index = co_await choice->select(texts, imageIndex);
    choice->removeFromParent();

    if (showAnswerMessage) {
        removeNameImage();
        hideFace();
        // The first line is in the form that MessageState reads as the talker's name. With the
        // texts "A" and "B", index 1 gives "[member1]\nB".
        co_await showMessage("[member1]\n" + texts[index]);
    }
    co_return index;
}

void UiManager::push(UiComponent* component, bool keepVisible) {
    // Has to look up the covered component before the new one joins the stack, or it would find
    // the new one.
    if (UiComponent* covered = currentComponent()) covered->setVisible(keepVisible);
    _components.emplace_back(_uiContainer->addChild(component));
}

UiComponent* UiManager::pop() {
    // This reference keeps the component alive between leaving the stack and leaving its parent.
    // On an empty stack nothing happens and the result is null.
    if (const Ref<UiComponent> top = currentComponent()) {
        _components.pop_back();
        top->removeFromParent();
    }
    return currentComponent();
}

bool UiManager::contains(const UiComponent* component) const {
    return std::ranges::find(_components, component, &Ref<UiComponent>::get) != _components.end();
}

UiComponent* UiManager::currentComponent() const {
    return _components.empty() ? nullptr : _components.back().get();
}

UiComponent* UiManager::prevComponent() const {
    // Counting back two from the end needs at least two entries, hence the check.
    return _components.size() < 2 ? nullptr : _components.end()[-2].get();
}

}  // namespace game

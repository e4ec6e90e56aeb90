/*
 * Holds two layers above the game, with the system layer over the app's views, and puts their
 * common root back on top whenever something else has become the stage's last child. That check
 * runs at once, then at each poll and each entered frame.
 */
#include "platform/native/NativeStage.h"

#include "platform/anim/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/native/StageText.h"
#include "platform/native/views/BannerView.h"

namespace platform {

NativeStage::NativeStage() {
    _root->addChild(_views);
    _root->addChild(_systemLayer);
    stayOnTop();
    Runtime::current().sigPoll.add(this, &NativeStage::stayOnTop);
    Runtime::current().sigEnterFrame.add(this, &NativeStage::stayOnTop);
}

Rectangle NativeStage::fromScreen(const Rectangle& pixels) {
    return Stage::current().screenMatrix().inverted().boundsOf(pixels);
}

void NativeStage::showBanner(const std::string& text) {
    Juggler& juggler = Runtime::current().juggler();
    // With the last banner ending at 12 and the juggler at 10, a new one waits 2 seconds and moves
    // the end to 12 + SECONDS. Once that end has passed, the wait is 0.
    const double wait = std::max(_bannersEndAt - juggler.elapsedTime(), 0.0);
    _bannersEndAt = juggler.elapsedTime() + wait + BannerView::SECONDS;
    juggler.delayCall(this, wait, [this, text] { _systemLayer->addChild(make<BannerView>(text)); });
}

StageText* NativeStage::keyboardTarget() const {
    StageText* topmost = nullptr;
    for (DisplayObject* view : _views->children()) {
        auto* field = as<StageText>(view);
        if (!field || !field->editable() || !field->visible()) continue;
        if (field->hasFocus()) return field;
        // Children run from the bottom to the top, so the last candidate wins unless a focused one
        // returns first.
        topmost = field;
    }
    return topmost;
}

void NativeStage::stayOnTop() {
    Stage& stage = Stage::current();
    if (stage.children().empty() || stage.children().back().get() != _root.get()) stage.addChild(_root);
}

}  // namespace platform

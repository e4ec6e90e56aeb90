#pragma once

#include <string>

#include "game/display/anim/AnimHelper.h"
#include "game/task/ModalTask.h"

namespace game {

/// ぺけろん introduces himself in a spotlight. His words are part of the animation bundle.
class OpeningPirukeTalkTask : public ModalTask<> {
public:
    using ModalTask::ModalTask;

private:
    Future<> run() override;
    /// Whether the bundle holds the pages of his words.
    bool hasPages() const;
    Future<> perform(TexturePtr spotlightTexture);
    /// Replaces the companion's clip.
    void play(std::string_view timeline);
    Future<> playMovieAtOnce(std::string timeline);
    Future<> showNextFukidashi();
    void onChangeLabel(const std::string& label, int frame);
    Future<> waitTouch();

    Ref<AnimHelper> _animHelper;
    Ref<ExAnimClip> _pirukeClip;
    Ref<ExAnimClip> _fukidashiClip;
    Ref<ExAnimClip> _touchWaitClip;
    int _serifuId = 0;
    Signal<> _sigPageEnd;
};

}  // namespace game

/*
 * Plays a short act in which a companion speaks page by page under a spotlight. run() loads the
 * assets and skips the act if they fail or lack what it needs; perform() then fades in the stage,
 * steps through TALK_POSES and fades out again. The speech is one long timeline:
 * showNextFukidashi() jumps to a page, onChangeLabel() stops it at the page's end and signals
 * this, and a touch leads to the next.
 */
#include "game/scenes/story/OpeningPirukeTalkTask.h"

#include "game/display/Kit.h"
#include "game/ui/message/UiComponent.h"
#include "orvel/assets/OAssetManager.h"

namespace game {
namespace {

struct TalkPose {
    std::string_view timeline;
    int pages = 1;
    bool loops = true;
};

// The page counts add up to 9, so the speech timeline needs nine pages. A pose with two pages
// keeps playing while both are read.
constexpr TalkPose TALK_POSES[] = {
    {"wait"}, {"hee", 2}, {"tehehe", 1, false}, {"wait"}, {"cry"}, {"gogo"}, {"bikkuri", 1, false}, {"hee"},
};

/// The companion's words, page after page.
constexpr std::string_view WORDS = "serifu";

bool isPageEnd(std::string_view label) {
    return label.starts_with("stop");
}

Ref<Quad> createStageShade() {
    constexpr std::pair<std::uint32_t, double> CORNERS[] = {
        {0x202020, 0.7}, {0x444444, 0.3}, {0x303030, 0.5}, {0x101010, 0.85}};
    const Ref<Quad> shade = ScreenResolutionUtil::createScreenSizeQuad(0x000000);
    for (int corner = 0; corner < std::ssize(CORNERS); ++corner) {
        shade->setVertexColor(corner, CORNERS[corner].first);
        shade->setVertexAlpha(corner, CORNERS[corner].second);
    }
    return shade;
}

}  // namespace

Future<> OpeningPirukeTalkTask::run() {
    _animHelper = make<AnimHelper>("effect/opening_piruke.zip");
    const auto assets = make<OAssetManager>();
    assets->enqueue("img/spotlight.png");
    try {
        co_await Futures::parallel(_animHelper->load(), assets->loadQueueAsync());
    } catch (const Error&) {
        co_return;  // The player has been told, and the story goes on without the act.
    }
    // perform() needs both the texture and the pages; without either, only the bundle is disposed
    // of.
    if (const TexturePtr spotlight = assets->getTexture("spotlight"); spotlight && hasPages())
        co_await perform(spotlight);
    _animHelper->dispose();
}

bool OpeningPirukeTalkTask::hasPages() const {
    // Each page of the balloon ends on a label of its own. A bundle without them has named its file as it was asked,
    // and the story goes on without the act, as it does when the bundle cannot be read.
    const AnimTimelinePtr words = _animHelper->getTimeline(WORDS);
    // An empty timeline gives false. Without a page end _sigPageEnd would not fire, and
    // showNextFukidashi() would wait for good.
    return std::ranges::any_of(words->sequences, [](const AnimSequence& page) { return isPageEnd(page.label); });
}

Future<> OpeningPirukeTalkTask::perform(TexturePtr spotlightTexture) {
    _fukidashiClip = $(_animHelper->createExAnimClip(WORDS)).pos(29, 159).get();
    _fukidashiClip->sigChangeLabel.add(this, &OpeningPirukeTalkTask::onChangeLabel);
    _touchWaitClip = _animHelper->createExAnimClip("touch_wait");

    OJuggler* clock = $o()->juggler();
    const auto shade = show($(createStageShade()).alpha(0).get());
    const auto spotlight = show($t(spotlightTexture).pos(84, -28).alpha(0).get());
    fadeTo(shade, 1, 0.3);
    // The spotlight starts at 0.85 seconds, but the wait below is only 0.5, so it comes up while
    // the entrance is already playing.
    clock->otween(spotlight, 0.3).delay(0.85).alpha(1).play();
    co_await clock->delay(0.5);
    co_await playMovieAtOnce("in");

    for (const TalkPose& pose : TALK_POSES) {
        play(pose.timeline);
        _pirukeClip->setLoop(pose.loops);
        co_await Futures::later();
        for (int page = 0; page < pose.pages; ++page) co_await showNextFukidashi();
    }

    dismiss(_fukidashiClip);
    // Both fades wait 0.6 seconds without being awaited, so they overlap the exit movie.
    clock->otween(spotlight, 0.25).delay(0.6).alpha(0).play();
    clock->otween(shade, 0.25).delay(0.6).alpha(0).play();
    co_await playMovieAtOnce("out");
    co_await clock->delay(0.6);
}

void OpeningPirukeTalkTask::play(std::string_view timeline) {
    if (_pirukeClip) dismiss(_pirukeClip);
    _pirukeClip = show(_animHelper->createExAnimClip(timeline));
    _pirukeClip->play();
}

Future<> OpeningPirukeTalkTask::playMovieAtOnce(std::string timeline) {
    play(timeline);
    co_await _pirukeClip->playOnce();
    // The pointer is cleared along with the clip, so the next play() does not dismiss it a second
    // time.
    dismiss(std::exchange(_pirukeClip, nullptr));
}

Future<> OpeningPirukeTalkTask::showNextFukidashi() {
    constexpr int FRAMES_PER_PAGE = 100;
    if (_serifuId == 0) show(_fukidashiClip);
    // Pages start 100 frames apart, counted from frame 1: _serifuId 0 plays from 1, 1 from 101,
    // and the ninth page, 8, from 801.
    _fukidashiClip->gotoAndPlay(_serifuId++ * FRAMES_PER_PAGE + 1);
    co_await Futures::next(_sigPageEnd);
    co_await waitTouch();
}

void OpeningPirukeTalkTask::onChangeLabel(const std::string& label, int /*frame*/) {
    constexpr double PIXEL_TEXT_HEIGHT = 24;
    // Smoothing is turned off only for direct child images exactly 24 high, so pixel lettering
    // stays sharp and other images keep theirs. It is done at the label, on the children the clip
    // has at that moment.
    if (label.starts_with("dot")) {
        for (const auto& child : _fukidashiClip->children())
            if (auto* image = as<Image>(child); image && image->height() == PIXEL_TEXT_HEIGHT)
                image->setSmoothing(TextureSmoothing::NONE);
    } else if (isPageEnd(label)) {
        _fukidashiClip->stop();
        _sigPageEnd.dispatch();
    }
}

Future<> OpeningPirukeTalkTask::waitTouch() {
    // The touch clip is created once and shown again for each page, so it is stopped and dismissed
    // after the touch.
    show(_touchWaitClip)->play();
    co_await UiComponent::waitForTouch();
    _touchWaitClip->stop();
    dismiss(_touchWaitClip);
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/scenes/home/RuzavuRoomScene.h"

namespace game {

/// One of the scripted visits to the home room. It is started when the room becomes active.
class OpeningBaseTask : public FutureTask<> {
public:
    explicit OpeningBaseTask(RuzavuRoomScene* room) : scene(room) {}

    /// Before the room's first frame: it hides the buttons, and locks the tab bar and the header.
    virtual void initialize();

protected:
    UiManager* uiManager() const { return scene->uiManager; }
    RuzavuUi* ruzavuUi() const { return scene->ruzavuUi; }
    Future<> wait(double seconds) const { return scene->juggler()->delay(seconds); }
    Future<> fade(DisplayObject* object, double alpha, double seconds, Easing easing = Easing::LINEAR) const;
    static void lockFrame();
    static void playMusic();
    static void setFlagAndSave(int flag);
    static void giveLifeBall();

    /// The god's pages, each closed by a tap.
    Future<> talk(std::vector<std::string> pages) const { return ruzavuUi()->talk(std::move(pages)); }
    /// Lets the hero answer. True for the first of the two answers.
    Future<bool> choose(std::string first, std::string second) const;

    /// A quad over the whole room.
    Ref<Quad> addCover(std::uint32_t color, double alpha) const;
    void fadeInBall(Easing easing) const;
    /// Opens the name input, and completes when the result of the new creature has been tapped away.
    Future<MemberPtr> haveCreatureMade(std::string prompt) const;
    /// Dims the result, and brings the god back in front of it. Gives the dimming quad.
    Future<Ref<Quad>> returnOverResult() const;

    WeakRef<RuzavuRoomScene> scene;
};

}  // namespace game

#pragma once

#include "game/ui/guide/RuzavuContainer.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace game {

/// The guide's balloon, which hangs from the top of the screen.
class RuzavuFukidashi : public Sprite {
public:
    RuzavuFukidashi();

    Ref<TextField> tfExplain;
};

/// The jellyfish who guides the player, and its balloon. A tutorial reads:
///     co_await guide->appear();
///     co_await guide->talk({"…", "…"});
///     co_await guide->disappear();
class RuzavuUi : public Object {
public:
    /// The balloon and the mark that asks for a tap go into the scene.
    explicit RuzavuUi(DisplayObjectContainer* scene) : _scene(scene) {}

    /// Fails when the bundle or the atlas cannot be loaded.
    Future<> load();
    /// Removes the balloon and the figure, and releases what was loaded.
    void dispose();

    /// Into the scene unless a container is given; on top unless an index is.
    void createAndAddRuzavu(DisplayObjectContainer* container = nullptr, int index = -1, bool visible = true);

    /// Empties the balloon, and fades it in unless it is there.
    Future<> showFukidashi(bool immediately = false);
    /// Types the text, and then waits for a tap.
    Future<> showFukidashiText(std::string text, bool noWait = false);
    /// One page after the other.
    Future<> talk(std::vector<std::string> pages);
    void hideFukidashi();
    Future<> waitTouch();

    // The header would overlap the balloon's text there.
    static void hideGlobalUiForShortDisplay();
    static void showGlobalUiForShortDisplay();

    /// Darkens the scene, loads, and fades the figure in.
    Future<> appear(bool hidesHeader = true);
    /// Undoes `appear`, and disposes of the guide.
    Future<> disappear(double seconds = 0.4);

    // Each is null until it is first shown.
    Ref<RuzavuContainer> ruzavu;
    Ref<RuzavuFukidashi> fukidashi;
    Ref<Quad> dark;

private:
    WeakRef<DisplayObjectContainer> _scene;
    Ref<AnimHelper> _anim;
    Ref<ExAnimClip> _touchWaitClip;
    bool _hidesHeader = false;
};

}  // namespace game

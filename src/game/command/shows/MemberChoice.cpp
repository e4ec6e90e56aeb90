#include "game/command/shows/MemberChoice.h"

#include "game/assets/Atlases.h"
#include "game/display/DravoniFadeTransition.h"
#include "orvel/core/Orvel.h"

namespace game {

Future<MemberPtr> pickMember(Scenes::Provider (*picker)(StoryPickerData), StoryPickerData data) {
    const auto fade = [](DravoniFadeTransition::WhileCovered whileCovered) {
        return make<DravoniFadeTransition>(0.3, 0.1, 0.2, 0x000000, std::move(whileCovered));
    };
    const auto releaseAtlas = [] {
        Atlas_menu::dispose();
        return Future<>();
    };
    Future<MemberPtr> choice;
    {
        // Only the picker holds the completer, so that this flow ends with it.
        const Completer<MemberPtr> completer;
        choice = completer.future();
        data.onChoiced = [completer](MemberPtr member) { completer.complete(std::move(member)); };
    }

    co_await Atlas_menu::load();
    co_await $o()->container()->pushScene(picker(std::move(data)), fade(nullptr));
    const MemberPtr member = co_await choice;
    if (member) {
        co_await $o()->container()->popScene(fade(releaseAtlas));
    } else {
        releaseAtlas();
        co_await Futures::next($o()->container()->sigSceneActive);
    }
    co_await Futures::later();  // The map becomes active only after the pop has completed.
    co_return member;
}

}  // namespace game

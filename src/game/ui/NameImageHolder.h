#pragma once

#include <string>
#include <vector>
#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace game {

/// Names that the player has typed, drawn once in the device font into one texture. A name that finds no room there is
/// left out. Each lookup gives a new image, or null.
struct NameImageHolder {
    NameImageHolder() = delete;

    /// White names with a dark rim, under the keys "hero", "member1", "member2" and so on through the supporters; the
    /// party's names also as getMarkedImage() gives them.
    static void create(const MemberList& members, const MemberList& supporters);
    /// From the party and the supporters of the player record.
    static void createForParty();
    /// For one who joins that slot of the party after `create`.
    static void addMember(const MemberPtr& member, int index);
    /// Small brown names, each its own key, up to the first that finds no room.
    static void createByName(const std::vector<std::string>& names);
    /// The same, a few names a frame, for a scene that is loading; the names of before stay until it completes.
    static Future<> createByNameOverFrames(std::vector<std::string> names);
    /// A name in the look of `create` at another size, with two pixels to a unit.
    static Ref<TextField> createRimmedName(const std::string& name, int fontSize);
    static void dispose();

    static bool isReady();
    /// The names that found room, without the hero's.
    static const std::vector<std::string>& texts();

    static Ref<Image> getNameImageByKey(const std::string& key);
    static Ref<Image> getHeroNameImage() { return getNameImageByKey("hero"); }
    static Ref<Image> getImage(const MemberPtr& member);
    static Ref<Image> getImageByName(const std::string& name);
    /// The name of a member of the party as getImage() draws it, but in the yellow that marks the member whose command
    /// is being chosen, its emoji in their own colours; null where it found no room.
    static Ref<Image> getMarkedImage(const MemberPtr& member);
    /// How wide the letters of such an image stand: the image takes in a strip of their rim on the right.
    static double lettersWidth(const Image& image);
};

}  // namespace game

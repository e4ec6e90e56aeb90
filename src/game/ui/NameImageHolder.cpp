/*
 * Draws names as text fields, packs them into one texture atlas and hands out images of them by
 * key or by name. All calls share one current NameSheet. A create call starts a fresh sheet,
 * places the names and packs it; a lookup finds nothing until the packing is done. dispose() lets
 * the texture go, after which lookups give null until another create call.
 */
#include "game/ui/NameImageHolder.h"

#include "game/display/packer/NativeTextFieldTexturePacker.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/ui/FontNames.h"
#include "orvel/async/Futures.h"
#include "orvel/util/OsUtil.h"
#include "platform/core/Runtime.h"
#include "platform/text/TextField.h"

namespace game {

namespace {

// The font size is in display units; drawName() multiplies it by NAME_PIXELS_PER_UNIT, so size 14
// is drawn at 28 pixels.
struct NameStyle {
    int fontSize;
    std::uint32_t fontColor;
    bool border;
};

constexpr NameStyle RIMMED_NAME{14, 0xFFFFFF, true};
/// Of the member whose command is being chosen: yellow letters where a tint of the white would turn its emoji yellow.
constexpr NameStyle MARKED_NAME{14, 0xFFFF00, true};
constexpr NameStyle BALLOON_NAME{11, 0x533F28, false};
constexpr int NAME_PIXELS_PER_UNIT = 2;
/// Around each name on the sheet, for its glow.
constexpr int RIM_PIXELS = 2;

Ref<TextField> drawName(const std::string& name, const NameStyle& style) {
    const auto field = make<TextField>(0, 0, name, FontNames::DEFAULT_FONT, style.fontSize * NAME_PIXELS_PER_UNIT,
                                       style.fontColor, true);
    field->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    if (style.border) {
        Filters glows{GlowFilter{0x000000, 1, 5, 5, 12}};
        // On iOS a narrow glow in the colour of the letters goes in the list ahead of the dark
        // rim.
        if (OsUtil::isIos()) glows.insert(glows.begin(), GlowFilter{style.fontColor, 1, 2, 2, 3});
        field->setFilters(std::move(glows));
    }
    return field;
}

/// Each picture has a region of its own, since a newcomer to the party may take over a supporter's key.
struct NameSheet {
    NameStyle style = RIMMED_NAME;
    // Empty before the first create call and after dispose(), so draw() may run only on a sheet
    // that came from fresh().
    std::optional<NativeTextFieldTexturePacker> packer;
    // Null until pack() has run; isReady() goes by this alone.
    TextureAtlasPtr textureAtlas;
    std::map<std::string, std::string> regionOfKey;
    std::map<std::string, std::string> regionOfName;
    /// Of the party's names, in MARKED_NAME.
    std::map<std::string, std::string> regionOfMarkedName;
    // In the order of placing, with a name that occurs twice listed twice.
    std::vector<std::string> texts;

    static NameSheet& current() { return single<NameSheet>(); }

    static NameSheet fresh(NameStyle style) {
        return {style, NativeTextFieldTexturePacker::build(512, 512, RIM_PIXELS, NAME_PIXELS_PER_UNIT)};
    }
    static NameSheet& begin(NameStyle style) { return current() = fresh(style); }

    // The region is named after the packer's count before the add: with a count of 3 it is "3". No
    // value means that the packer found no room.
    std::optional<std::string> draw(const std::string& name, const NameStyle& drawn) {
        std::string region = std::to_string(packer->textureNum());
        if (!packer->add(region, drawName(name, drawn))) return std::nullopt;
        return region;
    }

    // Assigning lets a newcomer take over a key that is already in use; the earlier picture keeps
    // its region but is no longer reached by that key.
    bool place(const std::string& key, const std::string& name) {
        const auto region = draw(name, style);
        if (region) regionOfKey[key] = *region;
        return region.has_value();
    }

    bool placeAndList(const std::string& key, const std::string& name) {
        if (!place(key, name)) return false;
        // emplace keeps the first region of a name. Two members of the same name have a picture
        // each by key, but a lookup by name gives the first one to both.
        regionOfName.emplace(name, regionOfKey[key]);
        texts.push_back(name);
        return true;
    }

    // The index counts from 0 and the key from 1, so index 0 is "member1".
    bool placeMember(const Member& member, int index) {
        return placeAndList("member" + std::to_string(index + 1), member.displayName);
    }

    /// The name also in MARKED_NAME, for the status panel of a battle.
    bool placePartyMember(const Member& member, int index) {
        if (!placeMember(member, index)) return false;
        // A marked name that finds no room does not make the placing fail: the plain name is
        // there, and only the marked lookup gives null.
        if (const auto marked = draw(member.displayName, MARKED_NAME))
            regionOfMarkedName.emplace(member.displayName, *marked);
        return true;
    }

    void pack() { textureAtlas = packer->pack(); }

    // Both tests are needed, since dispose() drops the atlas but leaves the maps filled.
    Ref<Image> imageOf(const std::map<std::string, std::string>& regions, const std::string& entry) const {
        const auto found = regions.find(entry);
        if (!textureAtlas || found == regions.end()) return nullptr;
        return make<Image>(textureAtlas->getTexture(found->second));
    }
};

}  // namespace

void NameImageHolder::create(const MemberList& members, const MemberList& supporters) {
    NameSheet& sheet = NameSheet::begin(RIMMED_NAME);
    sheet.place("hero", UserData::current().heroName);
    // One count runs through both lists: after three members the first supporter is "member4". A
    // name without room still uses up its number, so the later keys stay in line with the lists.
    int index = 0;
    for (const MemberPtr& member : members) sheet.placePartyMember(*member, index++);
    for (const MemberPtr& supporter : supporters) sheet.placeMember(*supporter, index++);
    sheet.pack();
}

void NameImageHolder::createForParty() {
    create(UserData::current().partyMembers(), UserData::current().supporterMembers());
}

void NameImageHolder::addMember(const MemberPtr& member, int index) {
    NameSheet& sheet = NameSheet::current();
    // isReady() comes first because a disposed sheet has no packer to draw with. Packing again is
    // what brings the added pictures into the atlas.
    if (isReady() && sheet.placePartyMember(*member, index)) sheet.pack();
}

void NameImageHolder::createByName(const std::vector<std::string>& names) {
    NameSheet& sheet = NameSheet::begin(BALLOON_NAME);
    for (const std::string& name : names)
        if (!sheet.placeAndList(name, name)) break;
    sheet.pack();
}

// The names are taken by value because the coroutine still reads them after it has been suspended.
Future<> NameImageHolder::createByNameOverFrames(std::vector<std::string> names) {
    // A name costs some 0.4 ms to draw.
    constexpr std::size_t NAMES_PER_FRAME = 6;
    // Built apart from the current sheet, so that lookups in the frames between still find the old
    // names. Only the move at the end replaces them.
    NameSheet sheet = NameSheet::fresh(BALLOON_NAME);
    for (std::size_t index = 0; index < names.size(); ++index) {
        // With 14 names it pauses before indexes 6 and 12. The pause after the loop keeps the
        // packing apart from the last batch of drawing.
        if (index > 0 && index % NAMES_PER_FRAME == 0) co_await Futures::later();
        if (!sheet.placeAndList(names[index], names[index])) break;
    }
    co_await Futures::later();
    sheet.pack();
    NameSheet::current() = std::move(sheet);
}

Ref<TextField> NameImageHolder::createRimmedName(const std::string& name, int fontSize) {
    return drawName(name, {fontSize, RIMMED_NAME.fontColor, RIMMED_NAME.border});
}

// The regions and texts() stay as they were; isReady() turns false, which makes addMember() do
// nothing.
void NameImageHolder::dispose() {
    NameSheet::current().textureAtlas = nullptr;
    NameSheet::current().packer.reset();
}

bool NameImageHolder::isReady() {
    return NameSheet::current().textureAtlas != nullptr;
}

const std::vector<std::string>& NameImageHolder::texts() {
    return NameSheet::current().texts;
}

Ref<Image> NameImageHolder::getNameImageByKey(const std::string& key) {
    const NameSheet& sheet = NameSheet::current();
    return sheet.imageOf(sheet.regionOfKey, key);
}

Ref<Image> NameImageHolder::getImage(const MemberPtr& member) {
    return getImageByName(member->displayName);
}

double NameImageHolder::lettersWidth(const Image& image) {
    // The rim strip is 2 pixels at 2 pixels to a unit, thus 1 unit times the scale: an image 40
    // wide at scale 1 has letters 39 wide. Starting with scaleX keeps the division in floating
    // point.
    return std::max(image.width() - image.scaleX() * RIM_PIXELS / NAME_PIXELS_PER_UNIT, 0.0);
}

Ref<Image> NameImageHolder::getImageByName(const std::string& name) {
    const NameSheet& sheet = NameSheet::current();
    return sheet.imageOf(sheet.regionOfName, name);
}

Ref<Image> NameImageHolder::getMarkedImage(const MemberPtr& member) {
    const NameSheet& sheet = NameSheet::current();
    return sheet.imageOf(sheet.regionOfMarkedName, member->displayName);
}

}  // namespace game

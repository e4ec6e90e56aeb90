/*
 * Chooses pictures from the component atlas for skills, elements, ranges, states, job ranks and
 * items. Fixed tables map ids to frame names, and findIcon() answers null for an id that a table
 * lacks. Each caller settles what that null means: an element throws, a state passes it on, and an
 * item goes on to its next test. The image and row builders at the end of each group work from
 * these textures.
 */
#include "game/ui/IconCreator.h"

#include "game/assets/Atlases.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/StateInfo.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/job/JobRankHolder.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {

namespace {

using IconOfId = std::pair<int, std::string_view>;

// The names are looked up in the atlas exactly as written, so a change of spelling here needs the
// same change there. Two ids may share a picture, as MAXHP and AUTO_HEAL do.
constexpr IconOfId STATE_ICONS[] = {
    {StateId::BURN, "icon_state_burn0000"},
    {StateId::FROSTBITE, "icon_state_frostbite0000"},
    {StateId::BLIND, "icon_state_blind0000"},
    {StateId::SLEEP, "icon_state_sleep0000"},
    {StateId::CONFUSE, "icon_state_confuse0000"},
    {StateId::SILENCE, "icon_state_silence0000"},
    {StateId::TIRED, "icon_state_tired0000"},
    {StateId::ATTENTION, "icon_state_attenntion0000"},
    {StateId::CHARGE, "icon_state_charge0000"},
    {StateId::WEAPON, "icon_state_attack_up0000"},
    {StateId::SHIELD, "icon_state_deffense_up0000"},
    {StateId::SPEED, "icon_state_speed_up0000"},
    {StateId::HIT, "icon_state_hit_up0000"},
    {StateId::MAXHP, "icon_state_hp_up0000"},
    {StateId::AUTO_HEAL, "icon_state_hp_up0000"},
    {StateId::MAGIC_SHIELD, "icon_state_md_up0000"},
    {StateId::MAGIC_BARRIER, "icon_state_magic_barrier0000"},
    {StateId::UPSET, "icon_state_upset0000"},
    {StateId::NEAR_DEATH, "icon_state_near_death0000"},
};

constexpr IconOfId ATTRIBUTE_ICONS[] = {
    {AttributeId::FIRE, "icon_fire0000"},     {AttributeId::ICE, "icon_ice0000"},
    {AttributeId::SPARK, "icon_thunder0000"}, {AttributeId::WIND, "icon_wind0000"},
    {AttributeId::DARK, "icon_dark0000"},     {AttributeId::LIGHT, "icon_light0000"},
};

constexpr IconOfId TREASURE_BOX_ICONS[] = {
    {5000, "icon_treasure10000"}, {5001, "icon_treasure40000"}, {5002, "icon_treasure50000"},
    {5003, "icon_treasure60000"}, {5004, "icon_treasure70000"},
};

// A linear search in which the first entry with the id wins. Null means that the table has no
// entry.
TexturePtr findIcon(std::span<const IconOfId> icons, int id) {
    const auto found = std::ranges::find(icons, id, &IconOfId::first);
    return found == icons.end() ? nullptr : Atlas_component_new::frame(found->second);
}

}  // namespace

// A cast of a null pointer gives null, so a null skill falls through all three tests and ends in
// the throw, with "null" in its message.
TexturePtr IconCreator::createSkillTexutre(AnySkill any) {
    if (dynamic_cast<const SkillMagic*>(any.skill)) return Atlas_component_new::icon_rod0000();
    if (dynamic_cast<const SkillWaza*>(any.skill)) return Atlas_component_new::icon_punch0000();
    if (dynamic_cast<const SkillAbility*>(any.skill)) return Atlas_component_new::icon_ability0000();
    throw IllegalOperationError("illegal skill " + (any.skill ? any.skill->name : "null"));
}

Ref<Image> IconCreator::createSKillIcon(AnySkill skill) {
    return $t(createSkillTexutre(skill)).size(14, 14).get();
}

// Throws where the range and state lookups give null, so a new element needs its entry in
// ATTRIBUTE_ICONS before it is shown anywhere.
TexturePtr IconCreator::createAttributeTexture(Attribute attribute) {
    if (TexturePtr icon = findIcon(ATTRIBUTE_ICONS, attributeId(attribute))) return icon;
    throw IllegalOperationError("illegal attribute " + std::to_string(attributeId(attribute)));
}

// The three fixed ranges are compared first; of the rest, those that isRandom() accepts share one
// icon and the others have none.
TexturePtr IconCreator::createRangeTexture(Range range) {
    if (range == Range::ALL) return Atlas_component_new::icon_target_all0000();
    if (range == Range::SINGLE) return Atlas_component_new::icon_target_single0000();
    if (range == Range::SELF) return Atlas_component_new::icon_target_self0000();
    return isRandom(range) ? Atlas_component_new::icon_target_random0000() : nullptr;
}

TexturePtr IconCreator::createStateTexture(const StateInfo* state) {
    return state ? findIcon(STATE_ICONS, state->id) : nullptr;
}

// An empty frame name from JobRankHolder stands for a rank without an icon.
TexturePtr IconCreator::createJobRankTexture(int jobRank) {
    const std::string frame = JobRankHolder::getTextureName(jobRank);
    return frame.empty() ? nullptr : Atlas_component_new::frame(frame);
}

Ref<Sprite> IconCreator::createSkillIconGroupSprite(AnySkill any, double iconSize, double gap, bool showRange,
                                                    bool showState) {
    const auto row = make<Sprite>();
    // Places an icon by the number already in the row, so a null one is skipped without leaving a
    // hole. With size 14 and gap 2 the icons stand at x 0, 16 and 32.
    const auto append = [&](const TexturePtr& icon) {
        if (icon) $t(icon).rect(row->numChildren() * (iconSize + gap), 0, iconSize, iconSize).addTo(row);
    };

    append(createSkillTexutre(any));
    // A skill that is no SkillUse keeps only the icon of its kind. The order of these lines is the
    // order of the icons from left to right.
    if (const auto* skill = dynamic_cast<const SkillUse*>(any.skill)) {
        if (skill->attribute) append(createAttributeTexture(*skill->attribute));
        if (showState) append(createStateTexture(skill->state));
        if (skill->behaviorType == BehaviorType::HEAL) append(Atlas_component_new::icon_heal0000());
        if (showRange && skill->target.range) append(createRangeTexture(*skill->target.range));
    }
    return row;
}

// The order of the tests decides the picture. A crystal ball is known by its id whatever its
// class, a usable item returns within its own branch, and only the remaining items are compared
// with the treasure box ids and then by class. The item must not be null, as its id is read at
// once.
TexturePtr ItemIconCreator::createTexture(const ItemInfo* item) {
    if (TexturePtr ball = getIconTextureByBallId(CrystalBall::getBallId(item->id))) return ball;
    if (const auto* usable = dynamic_cast<const ItemInfoUse*>(item)) {
        // The frame name is built from the item's data: an icon of "herb" would ask for
        // "icon_item_herb0000". Where the atlas has no such frame, the plain item picture stands
        // in.
        const TexturePtr own = Atlas_component_new::assets()->getTexture("icon_item_" + usable->icon + "0000");
        return own ? own : Atlas_component_new::icon_item0000();
    }
    if (TexturePtr box = findIcon(TREASURE_BOX_ICONS, item->id)) return box;
    if (dynamic_cast<const ItemInfoWeapon*>(item)) return Atlas_component_new::icon_punch0000();
    if (dynamic_cast<const ItemInfoShield*>(item)) return Atlas_component_new::icon_shield0000();
    if (dynamic_cast<const ItemInfoBook*>(item)) return Atlas_component_new::icon_item_book0000();
    if (dynamic_cast<const ItemInfoSeed*>(item)) return Atlas_component_new::icon_item_seed0000();
    return Atlas_component_new::icon_item0000();
}

// CrystalBall gives no frame for an id that is no ball, and createTexture() relies on the null
// that follows to go on to its other tests.
TexturePtr ItemIconCreator::getIconTextureByBallId(int ballId) {
    const auto frame = CrystalBall::getIconFrameByBallId(ballId);
    return frame ? Atlas_component_new::frame(*frame) : nullptr;
}

Ref<Image> ItemIconCreator::createImage(const ItemInfo* item, double size) {
    return $t(createTexture(item)).size(size, size).get();
}

}  // namespace game

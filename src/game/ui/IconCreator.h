#pragma once

#include "game/model/Prelude.h"
#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/Attribute.h"
#include "game/model/behavior/Range.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class ItemInfo;
struct StateInfo;

/// The icons of skills, elements, ranges and states.
struct IconCreator {
    IconCreator() = delete;

    /// A master skill or a learned one.
    struct AnySkill {
        AnySkill(const Skill* master) : skill(master) {}
        AnySkill(const LearnedSkill& learned) : skill(learned.skill) {}

        const Skill* skill;
    };

    /// Of its kind: magic, technique or ability. Any other skill throws.
    static TexturePtr createSkillTexutre(AnySkill skill);
    /// 14 units a side.
    static Ref<Image> createSKillIcon(AnySkill skill);
    static TexturePtr createAttributeTexture(Attribute attribute);
    // Null for one that has no icon.
    static TexturePtr createRangeTexture(Range range);
    static TexturePtr createStateTexture(const StateInfo* state);
    static TexturePtr createJobRankTexture(int jobRank);

    /// A row of those that apply: kind, element, inflicted state, healing mark, range.
    static Ref<Sprite> createSkillIconGroupSprite(AnySkill skill, double iconSize = 14, double gap = 2,
                                                  bool showRange = true, bool showState = true);
};

struct ItemIconCreator {
    ItemIconCreator() = delete;

    /// Never null: an item without a picture of its own gets the plain one.
    static TexturePtr createTexture(const ItemInfo* item);
    static Ref<Image> createImage(const ItemInfo* item, double size);

    /// The small icon of a crystal ball; null for what is no ball.
    static TexturePtr getIconTextureByBallId(int ballId);
};

}  // namespace game

#pragma once

#include "game/model/behavior/Behavior.h"
#include "game/model/item/ItemInfo.h"

namespace game {

/// An item that can be used, or crafted with.
class ItemInfoUse : public ItemInfo, public Behavior {
public:
    std::optional<BehaviorType> behaviorType;
    TargetDefinition targetDefinition;
    std::string displayMessage;
    std::string effectId;
    int mainValue = 0;  ///< the percentage that a healing item restores
    bool isMaterial = false;
    std::string icon;  ///< empty for the common icon

    void parse(const MasterRow& row) override;
    bool isBlankItem() const override { return id == 0; }

    int getId() const override { return id; }
    const std::string& getName() const override { return name; }
    std::optional<BehaviorType> getBehaviorType() const override { return behaviorType; }
    const TargetDefinition& getTargetDefinition() const override { return targetDefinition; }
    const std::string& getDisplayMessage() const override { return displayMessage; }
    const std::string& getEffectId() const override { return effectId; }
    std::optional<Attribute> getAttribute() const override { return std::nullopt; }
    const std::string& getExplain() const override { return explain; }
};

}  // namespace game

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/model/Prelude.h"

namespace game {

/// A family of sub-stages.
struct SubStageType {
    /// A frame of Atlas_component_new, or the image index of a creature.
    using Icon = std::variant<std::string, int>;

    std::string stageTag;
    std::string name;
    int openingStageId = 0;    ///< available once this main stage is cleared
    int firstExplainFlag = 0;  ///< the global flag that says that its help has been shown
    Icon icon;
    std::string explain;
    std::string detailHelp;

    bool isAvailable() const;
};

class SubStageTypeHolder {
public:
    SubStageTypeHolder() = delete;

    static std::span<const SubStageType> DATAS();
    /// Null for a tag that no type has.
    static const SubStageType* getTypeByTag(std::string_view tag);
    static std::vector<const SubStageType*> getAviableStageTypes();
    /// The training road, then the types with a stage to play (the easiest first), the waiting and the cleared ones.
    static std::vector<const SubStageType*> getSortedAviableStageTypes();
};

}  // namespace game

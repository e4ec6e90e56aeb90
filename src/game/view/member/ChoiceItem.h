#pragma once

#include <variant>

#include "game/model/result/GattaiSkillResult.h"
#include "game/ui/widget/CheckBox.h"

namespace game {

/// One entry of a choice list.
using ChoiceData = std::variant<const Skill*, GattaiSkillResultPtr, MemberPtr, LearnedSkill>;
using ChoiceDatas = std::vector<ChoiceData>;

template <class T>
ChoiceDatas toChoiceDatas(const std::vector<T>& entries) {
    return {entries.begin(), entries.end()};
}

/// Throws unless every entry is of that kind.
template <class T>
std::vector<T> fromChoiceDatas(const ChoiceDatas& datas) {
    std::vector<T> entries;
    for (const ChoiceData& data : datas) entries.push_back(std::get<T>(data));
    return entries;
}

/// A row of a choice list: a check box, the entry's name and a button that opens its details. Skills are explained
/// for the current member of `$userData()`.
class ChoiceItem : public Sprite {
public:
    static constexpr double ITEM_WIDTH = 260;
    static constexpr double ITEM_HEIGHT = 18;
    static constexpr double GAP_HEIGHT = 16;

    explicit ChoiceItem(ChoiceData entry);

    const ChoiceData data;
    Ref<CheckBox> checkBox;
    /// The player has ticked or unticked it.
    Signal<const ChoiceData&, bool> sigChange;

private:
    void showDetails();
};

}  // namespace game

#pragma once

#include "game/model/result/LevelupResult.h"
#include "game/view/party/StatusColumn.h"

namespace game {

class StatusComponentView;

/// Fills one member's column of the battle's status panel or of the field's strip.
class StatusHeaderSet : public Object {
public:
    /// Null for an empty slot. Whoever holds this also holds the view of the column.
    StatusHeaderSet(MemberPtr shown, const StatusColumn& controls);

    void refresh();
    /// The present HP and MP, against the maxima of that level.
    void refreshByLevelupResult(const LevelupResult& result) { show(result.currentParameters); }
    /// Marks the member whose command is being chosen, by the yellow of its name.
    void active() { markName(true); }
    void deactive() { markName(false); }

    const MemberPtr member;
    const StatusColumn column;
    /// Null for an empty slot.
    Ref<Image> nameImage;

private:
    void show(const BattlerParameters& maxima);
    /// Shows the name in its marked picture; a tint, where the name sheet had no room for that, turns emoji yellow too.
    void markName(bool marked);

    TexturePtr _plainName;
    TexturePtr _markedName;
};

/// The three columns of the battle's status panel.
class BattleStatusSet : public Object {
public:
    BattleStatusSet(StatusComponentView* panel, const MemberList& members);

    void refresh();
    void refreshByLevelupResult(const LevelupResult& result);
    void active(const MemberPtr& member);
    void deactive(const MemberPtr& member);

    const Ref<StatusComponentView> view;
    std::vector<Ref<StatusHeaderSet>> statusSet;
};

}  // namespace game

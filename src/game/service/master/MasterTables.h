#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/shop/DailySaleInfo.h"
#include "platform/core/Error.h"
#include "platform/core/JsonFwd.h"

namespace game {

class Behavior;
class Skill;
class Stage;
struct EnemyInfo;

/// Records by id, which also remember the order of their table.
template <class Record>
class MasterStore {
public:
    /// False when the id is taken.
    bool add(int id, std::shared_ptr<const Record> record) {
        const bool added = _byId.try_emplace(id, record).second;
        if (added) _inOrder.push_back(record.get());
        return added;
    }
    const Record* find(int id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second.get();
    }
    const std::vector<const Record*>& all() const { return _inOrder; }

private:
    std::unordered_map<int, std::shared_ptr<const Record>> _byId;
    std::vector<const Record*> _inOrder;
};

/// A fault in master.json.
class MasterRowError : public FormatError {
public:
    MasterRowError(const std::string& table, size_t row, const std::string& reason);

    std::string table;
    size_t row;  ///< from 1; 0 when the fault is the whole table's
    std::string reason;
};

/// The records of master.json.
struct MasterTables {
    MasterStore<Skill> skills;
    MasterStore<Behavior> behaviors;
    MasterStore<ItemInfo> items;
    MasterStore<EnemyInfo> enemies;
    std::map<int, std::shared_ptr<Stage>> stages;
    std::map<std::string, std::vector<int>> eventStages;  ///< the stages that begin in each event file
    std::vector<DailySaleInfo> dailySale;

    /// Fills the stores in place, since later rows look earlier ones up. Throws a FormatError that names the table, the
    /// row and the reason.
    void read(const Json& master);
};

}  // namespace game

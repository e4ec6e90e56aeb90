#pragma once

#include <array>
#include <string_view>

#include "game/model/battler/Attribute.h"
#include "game/model/battler/StateId.h"

namespace game {

class DataReader;
class DataWriter;
class MasterRow;

/// How readily bad states, elements and special attacks take effect, in percent: 100 is normal and 0 is immune.
/// A passive ability keeps deltas from 100 in the same record.
struct Tolerance {
    /// By StateId; only the first seven states can be resisted.
    std::array<int, 7> state{100, 100, 100, 100, 100, 100, 100};
    /// By AttributeId.
    std::array<int, AttributeId::COUNT> attribute{100, 100, 100, 100, 100, 100};
    int death = 100;
    int curse = 100;
    int steal = 100;
    int blast = 100;

    /// Reads the columns named by the prefix and an entry, such as "t:burn". An absent column leaves 100.
    static Tolerance parse(const MasterRow& row, std::string_view prefix = "");

    int& burn() { return state[StateId::BURN]; }
    int& frostbite() { return state[StateId::FROSTBITE]; }
    int& blind() { return state[StateId::BLIND]; }
    int& sleep() { return state[StateId::SLEEP]; }
    int& confuse() { return state[StateId::CONFUSE]; }
    int& silence() { return state[StateId::SILENCE]; }
    int& disablePose() { return state[StateId::DISABLE_POSE]; }
    int& fire() { return attribute[AttributeId::FIRE]; }
    int& ice() { return attribute[AttributeId::ICE]; }
    int& spark() { return attribute[AttributeId::SPARK]; }
    int& wind() { return attribute[AttributeId::WIND]; }
    int& dark() { return attribute[AttributeId::DARK]; }
    int& light() { return attribute[AttributeId::LIGHT]; }

    /// Scales each entry by a percent rate, dropping the fraction.
    void multiply(const Tolerance& rates);
    void addByDigit(int amount);
    void multipleByDigit(int factor);
    int getSomeValueNotZero() const;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

    bool operator==(const Tolerance&) const = default;
};

}  // namespace game

#pragma once

#include <string_view>

namespace game {

class DataReader;
class DataWriter;
class MasterRow;
class SkillPose;

/// Fifteen battle numbers. Whoever holds a set decides how it reads: as absolute values, flat additions, percent
/// deltas (10 is +10 %) or percent rates (100 is unchanged).
struct BattlerParameters {
    int maxHp = 0;
    int maxSp = 0;
    int physicalAttack = 0;
    int physicalDefense = 0;
    int magicalAttack = 0;
    int magicalDefense = 0;
    int speed = 0;
    int hit = 0;
    int avoid = 0;
    int reduceFire = 0;
    int reduceIce = 0;
    int reduceSpark = 0;
    int reduceWind = 0;
    int reduceDark = 0;
    int reduceLight = 0;

    /// Reads the columns named by the prefix and a field, such as "bp:maxHp".
    static BattlerParameters parse(const MasterRow& row, std::string_view prefix = "");

    void add(const BattlerParameters& other);
    void dec(const BattlerParameters& other);
    /// Scales each field by a percent rate, dropping the fraction.
    void multiple(const BattlerParameters& rates);
    void addByDigit(int amount);
    void multipleByDigit(int factor);
    /// Scales the seven fighting values by the stance's rates and adds its reductions.
    void applyPose(const SkillPose& pose);

    /// 0 for a number that is no AttributeId.
    int getAttributeReduce(int attributeId) const;
    /// How many fields differ from the base.
    int countValidParams(int base = 0) const;
    int getSomeValueNotZero() const;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

    bool operator==(const BattlerParameters&) const = default;
};

}  // namespace game
